/*
 * Drives the remote-configuration service through a chain of callbacks: set the defaults, fetch if
 * the manager's data asks for it, activate, then report to the manager. Init starts the chain and
 * returns without a result; the outcome arrives through Finish. The value getters read straight
 * from the service and do not wait for the chain, so what they return depends on how far it has
 * come.
 */
#include "framework/remoteconfig/CloudRemoteConfig.h"

#include "framework/remoteconfig/RemoteConfigManager.h"

#include "engine/core/Log.h"
#include "engine/services/Services.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>

namespace framework {

namespace {
engine::RemoteConfigService& Service() {
    return engine::Services::RemoteConfig();
}

std::string DateTimeText(double epochSeconds) {
    using namespace std::chrono;
    // The wall clock reaches the year 9999; system_clock's nanoseconds end in 2262 and would overflow.
    const double limit = duration<double>(system_clock::duration::max()).count() - 86400.0;
    // The year 9999 is about 2.5e11 seconds, while a nanosecond clock ends near 9.2e9; the limit
    // stays a day below that end, so rounding in the double cannot push the conversion over it.
    const double clamped = std::clamp(epochSeconds, -limit, limit);
    const auto t = system_clock::time_point(duration_cast<system_clock::duration>(duration<double>(clamped)));
    return engine::Services::Device().FormatDateTime(t);
}
} // namespace

CloudRemoteConfig::CloudRemoteConfig(RemoteConfigManager* manager) : remoteConfigManager(manager) {}

// The service gets the defaults the manager keeps (trimmed, parsed and written back as text), so a key
// without a remote value reads back the same value the table holds.
void CloudRemoteConfig::InitializeService() {
    engine::Debug::Log("RemoteConfig: fetching the remote values");
    std::map<std::string, std::string> defaults;
    // Entries whose key is not in RemoteConfigDict are left out, so the dictionary has to be
    // filled, as SetDefaultValue does, before Init runs. Without a manager the service gets an
    // empty map.
    if (RemoteConfigManager* manager = remoteConfigManager.get())
        for (const RemoteConfigEntry& entry : manager->remoteConfigData.RemoteConfigList)
            if (manager->remoteConfigData.RemoteConfigDict.count(entry.key))
                defaults.try_emplace(entry.key, entry.value);
    // The task result is not examined: the ready flag is set either way. With isGetRemoteConfig
    // off the chain ends here and Finish is not called. The callback holds a raw this, so keep it
    // wrapped in lifetime_.Guard.
    Service().SetDefaults(defaults, lifetime_.Guard([this](const engine::TaskResult&) {
        engine::Debug::Log("RemoteConfig configured and ready!");
        isServiceInitialized = true;
        if (RemoteConfigManager* manager = remoteConfigManager.get();
            manager && manager->remoteConfigData.isGetRemoteConfig)
            GetRemoteConfig();
    }));
}

void CloudRemoteConfig::GetRemoteConfig() {
    Service().Fetch(0, lifetime_.Guard([this](const engine::TaskResult& task) { FetchComplete(task); }));
}

// The task's status just picks a log line. A canceled task whose information record says Success
// still goes on to Activate.
void CloudRemoteConfig::FetchComplete(const engine::TaskResult& fetchTask) {
    if (fetchTask.status == engine::TaskStatus::Canceled)
        engine::Debug::Log("Fetch canceled.");
    else if (fetchTask.status == engine::TaskStatus::Faulted)
        engine::Debug::Log("Fetch encountered an error.");
    else
        engine::Debug::Log("Fetch completed successfully!");

    const engine::ConfigInfo info = Service().Info();
    engine::Debug::Log(engine::LastFetchStatusName(info.lastFetchStatus));
    switch (info.lastFetchStatus) {
    case engine::LastFetchStatus::Success:
        // Success is reported from inside the callback, so the manager hears of it after
        // activation has ended. The bool handed over is ignored.
        Service().Activate(lifetime_.Guard([this](bool) {
            engine::Debug::Log("Remote data loaded and ready (last fetch time {0}).",
                               DateTimeText(Service().Info().fetchTime));
            Finish(true);
        }));
        return;
    case engine::LastFetchStatus::Failure:
        if (info.lastFetchFailureReason == engine::FetchFailureReason::Throttled)
            engine::Debug::Log("Fetch throttled until " + DateTimeText(info.throttledEndTime));
        else if (info.lastFetchFailureReason == engine::FetchFailureReason::Error)
            engine::Debug::Log("Fetch failed for unknown reason");
        Finish(false);
        return;
    // A fetch still pending is reported to the manager as unsuccessful at once.
    case engine::LastFetchStatus::Pending:
        engine::Debug::Log("Latest Fetch call still pending.");
        Finish(false);
        return;
    }
}

// FetchFinish is set for failures as well, and before the notification, so code run by
// OnRemoteConfigFetched already sees it; success is told by the argument alone.
void CloudRemoteConfig::Finish(bool isSuccess) {
    RemoteConfigManager* manager = remoteConfigManager.get();
    if (!manager) return;
    manager->FetchStatus = RemoteFetchStatus::FetchFinish;
    manager->OnRemoteConfigFetched(isSuccess);
}

// Narrowed to 32 bits by keeping the low ones: 4294967297 comes back as 1.
int CloudRemoteConfig::GetIntValue(const std::string& key) {
    return static_cast<std::int32_t>(Service().GetValue(key).LongValue());
}

std::string CloudRemoteConfig::GetStringValue(const std::string& key) {
    return Service().GetValue(key).StringValue();
}

bool CloudRemoteConfig::GetBoolValue(const std::string& key) {
    return Service().GetValue(key).BooleanValue();
}

} // namespace framework
