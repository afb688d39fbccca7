#pragma once
#include "framework/remoteconfig/IRemoteConfig.h"
#include "framework/tracking/LifetimeToken.h"

#include "engine/core/Object.h"
#include "engine/services/analytics/AnalyticsService.h"
#include "engine/services/remoteconfig/RemoteConfigService.h"

namespace framework {

class RemoteConfigManager;

// The provider over the remote-configuration service: hands it the manager's defaults, fetches without a
// cache, activates, and tells the manager when the fetch has ended. The information record of the last
// fetch decides the outcome, not the task's own status.
class CloudRemoteConfig final : public IRemoteConfig {
public:
    explicit CloudRemoteConfig(RemoteConfigManager* _remoteConfigManager);

    engine::DependencyStatus dependencyStatus =
        engine::DependencyStatus::UnavailableOther; // nothing updates it
    bool isServiceInitialized = false;
    engine::Ref<RemoteConfigManager> remoteConfigManager;

    void Init() override { InitializeService(); }
    int GetIntValue(const std::string& key) override;
    std::string GetStringValue(const std::string& key) override;
    bool GetBoolValue(const std::string& key) override;

private:
    void InitializeService();
    void GetRemoteConfig();
    void FetchComplete(const engine::TaskResult& fetchTask);
    void Finish(bool isSuccess);

    LifetimeToken lifetime_;
};

} // namespace framework
