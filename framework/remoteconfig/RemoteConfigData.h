#pragma once
#include "framework/remoteconfig/RemoteConfigEntry.h"

#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace framework {

// The authored table of remote parameters with their defaults, as a JSON data asset
// (assets/framework/RemoteConfigData.json):
//
//     {"isGetRemoteConfig": true,
//      "RemoteConfigList": [{"key": "is_ios", "type": "BOOL", "defaultValue": "false"}]}
class RemoteConfigData {
public:
    using Value = std::variant<bool, int, std::string>;

    static constexpr const char* defaultAssetFolder = "QXPackages/RemoteConfig";

    // Use the service at all; when false the defaults are the values and the fetch ends at once.
    bool isGetRemoteConfig = false;
    std::vector<RemoteConfigEntry> RemoteConfigList;
    // Key to typed value, built from the defaults and refilled by a successful fetch.
    std::unordered_map<std::string, Value> RemoteConfigDict;

    // Builds RemoteConfigDict from the defaults; a BOOL or INT default that does not parse leaves its key
    // out.
    void SetDefaultValue();

    // The authoring check of a list; `defaulMess` receives the complaint ("" when the list is valid, left
    // alone for an empty list).
    static bool IsValidRemoteConfigList(const std::vector<RemoteConfigEntry>& list, std::string& defaulMess);

    static std::string DefaultPath();
    // Reads the asset; a missing or malformed file or entry logs an error naming it. A file that cannot be
    // read gives an empty table that does not use the service.
    static RemoteConfigData Load(const std::string& path);
};

} // namespace framework
