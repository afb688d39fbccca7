/*
 * Lets the manager start a provider through Init and read typed values by key without knowing the
 * service behind it.
 */
#pragma once
#include <string>

namespace framework {

// A provider of remote values.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;
    virtual void Init() = 0;
    virtual int GetIntValue(const std::string& key) = 0;
    virtual std::string GetStringValue(const std::string& key) = 0;
    virtual bool GetBoolValue(const std::string& key) = 0;
};

} // namespace framework
