#pragma once
#include "engine/services/FakeScript.h"
#include "engine/services/remoteconfig/ConfigValueTable.h"
#include "engine/services/remoteconfig/RemoteConfigService.h"

#include <map>
#include <string>

namespace engine {

// Remote configuration for tests; every call is recorded in `script` and answered as scripted.
// - SetDefaults: success completes the task, failure faults it (the defaults are taken either way).
// - Fetch: success takes `remoteValues` as fetched and `fetchInfo` as the info record (a fetch time of 0
//   becomes now) and completes; failure sets `failureInfo` and faults the task with the reply's error.
//   Scripting a throttled fetch: set failureInfo's reason and end time, then script a failure.
// - Activate: success reports whether fetched values were waiting (and makes them current); failure false.
class FakeRemoteConfigService final : public RemoteConfigService {
public:
    FakeScript script;
    std::map<std::string, std::string> remoteValues;
    ConfigInfo fetchInfo{LastFetchStatus::Success, FetchFailureReason::Invalid, 0, 0};
    ConfigInfo failureInfo{LastFetchStatus::Failure, FetchFailureReason::Error, 0, 0};

    void SetDefaults(const std::map<std::string, std::string>& defaults,
                     std::function<void(const TaskResult&)> done) override;
    void Fetch(double cacheExpirationSeconds, std::function<void(const TaskResult&)> done) override;
    void Activate(std::function<void(bool activated)> done) override;
    ConfigInfo Info() const override { return info_; }
    ConfigValue GetValue(const std::string& key) const override { return values_.Get(key); }
    std::vector<std::string> Keys() const override { return values_.Keys(); }

private:
    ConfigValueTable values_;
    ConfigInfo info_;
};

} // namespace engine
