#pragma once
#include "engine/services/remoteconfig/RemoteConfigService.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

// The three layers of remote values every implementation keeps: defaults, fetched (waiting for
// activation) and active.
class ConfigValueTable {
public:
    void SetDefaults(const std::map<std::string, std::string>& defaults) { defaults_ = defaults; }
    void SetFetched(std::map<std::string, std::string> values);
    // Makes the fetched values active; true when there were any waiting.
    bool Activate();
    ConfigValue Get(const std::string& key) const;
    std::vector<std::string> Keys() const;

private:
    std::map<std::string, std::string> defaults_, fetched_, active_;
    bool fetchedPending_ = false;
};

} // namespace engine
