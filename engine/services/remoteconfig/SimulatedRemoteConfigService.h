#pragma once
#include "engine/services/ServiceTimers.h"
#include "engine/services/remoteconfig/ConfigValueTable.h"
#include "engine/services/remoteconfig/RemoteConfigService.h"

#include <map>
#include <string>

namespace engine {

// Remote configuration without a server: the defaults, replaced on fetch by the values of an optional
// local JSON file ("remote_config.json" in the data directory: one object of key to value). A missing
// file is a server without values; a malformed one is a failed fetch. Without network the fetch fails.
class SimulatedRemoteConfigService final : public RemoteConfigService {
public:
    static constexpr const char* kFileName = "remote_config.json";

    explicit SimulatedRemoteConfigService(const std::string& dataDir);

    // The file that stands in for the server ("" for none); scripts may point it elsewhere.
    std::string filePath;
    double fetchSeconds = 0.5;

    void SetDefaults(const std::map<std::string, std::string>& defaults,
                     std::function<void(const TaskResult&)> done) override;
    void Fetch(double cacheExpirationSeconds, std::function<void(const TaskResult&)> done) override;
    void Activate(std::function<void(bool activated)> done) override;
    ConfigInfo Info() const override { return info_; }
    ConfigValue GetValue(const std::string& key) const override { return values_.Get(key); }
    std::vector<std::string> Keys() const override { return values_.Keys(); }

private:
    TaskResult FetchNow();

    ConfigValueTable values_;
    bool fetchedOnce_ = false;
    ConfigInfo info_;
    ServiceDelivery delivery_;
};

} // namespace engine
