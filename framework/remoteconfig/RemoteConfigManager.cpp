/*
 * Carries the remote parameters from authored defaults to fetched values. The template's lambda
 * loads the asset into the new manager, and Init starts a coroutine that waits for analytics,
 * builds the defaults and then either finishes or hands over to the provider. The provider's
 * result comes back through OnRemoteConfigFetched, which updates the list and the dictionary
 * together. The public getters read only the dictionary and never ask the provider.
 */
#include "framework/remoteconfig/RemoteConfigManager.h"

#include "framework/remoteconfig/CloudRemoteConfig.h"
#include "framework/tracking/TrackingManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"

namespace framework {

namespace {

bool AnalyticsReady() {
    // No tracking manager counts as not ready, so the caller goes on waiting until one exists.
    auto tracking = TrackingManager::Instance();
    return tracking && tracking->analytics_init;
}
} // namespace

bool RemoteConfigManager::RegisterTemplate() {
    engine::Templates::Register(RemoteConfigManager::kTemplateName, [](engine::GameObject& root) {
        root.AddComponent<RemoteConfigManager>()->remoteConfigData =
            RemoteConfigData::Load(RemoteConfigData::DefaultPath());
    });
    return true;
}

RemoteConfigManager::RemoteConfigManager() {
    // One above TrackingManager's -5000, so this manager wakes after it.
    SetExecutionOrder(-4999);
}
RemoteConfigManager::~RemoteConfigManager() = default;

void RemoteConfigManager::Init() {
    StartCoroutine(StartUp());
}

engine::IEnumerator RemoteConfigManager::StartUp() {
    // Checks once a frame. While the flag stays false nothing below runs: no defaults are built
    // and isFetchSuccess stays false.
    while (!AnalyticsReady())
        co_await engine::NextFrame;
    remoteConfigData.SetDefaultValue();
    if (remoteConfigData.isGetRemoteConfig) {
        FetchStatus = RemoteFetchStatus::Fetching;
        // The module is stored before its Init runs, because OnRemoteConfigFetched reads values
        // through this pointer and would get only false, 0 and "" without it.
        remoteConfigModule = std::make_unique<CloudRemoteConfig>(this);
        remoteConfigModule->Init();
    } else {
        FetchStatus = RemoteFetchStatus::FetchFinish;
        isFetchSuccess = true;
    }
}

void RemoteConfigManager::OnRemoteConfigFetched(bool isSuccess) {
    // A failed fetch skips the loop, so the defaults stay in the dictionary.
    if (isSuccess) {
        for (RemoteConfigEntry& entry : remoteConfigData.RemoteConfigList) {
            // operator[] adds a key whose default did not parse, so a fetched value still gets its
            // place. Entries with the same key share one slot and the last one wins.
            auto& slot = remoteConfigData.RemoteConfigDict[entry.key];
            switch (entry.type) {
            case RemoteConfigType::BOOL: {
                // A fetched true ends up as the text "True" in the entry and as a bool in the
                // dictionary. The stored type must follow entry.type, or Get refuses the key.
                const bool b = GetAndTrackBool(entry.key);
                entry.SetValue(b);
                slot = b;
                break;
            }
            case RemoteConfigType::INT: {
                const int i = GetAndTrackInt(entry.key);
                entry.SetValue(i);
                slot = i;
                break;
            }
            case RemoteConfigType::STRING:
                entry.value = GetAndTrackString(entry.key);
                slot = entry.value;
                break;
            }
        }
    }
    isFetchSuccess = true;
    engine::Debug::Log("RemoteConfig Fetched {0}", isFetchSuccess ? "True" : "False");
}

template <class T> T RemoteConfigManager::Get(const std::string& remoteParam) const {
    auto it = remoteConfigData.RemoteConfigDict.find(remoteParam);
    if (it == remoteConfigData.RemoteConfigDict.end()) {
        engine::Debug::LogError("REMOTE CONFIG : cannot find parameter : {0}", remoteParam);
        return T{};
    }
    // The held type must match exactly, with no conversion: GetInt on a key holding the bool true
    // logs an error and returns 0, not 1.
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    engine::Debug::LogError("REMOTE CONFIG : parameter {0} is of another type", remoteParam);
    return T{};
}

int RemoteConfigManager::GetInt(const std::string& remoteParam) const {
    return Get<int>(remoteParam);
}
bool RemoteConfigManager::GetBool(const std::string& remoteParam) const {
    return Get<bool>(remoteParam);
}
std::string RemoteConfigManager::GetString(const std::string& remoteParam) const {
    return Get<std::string>(remoteParam);
}

bool RemoteConfigManager::GetAndTrackBool(const std::string& remoteParam) {
    const bool value = remoteConfigModule && remoteConfigModule->GetBoolValue(remoteParam);
    // Plain text: nothing draws the log as rich text.
    engine::Debug::Log("{0} = {1}", remoteParam, value ? "True" : "False");
    return value;
}

int RemoteConfigManager::GetAndTrackInt(const std::string& remoteParam) {
    const int value = remoteConfigModule ? remoteConfigModule->GetIntValue(remoteParam) : 0;
    engine::Debug::Log("{0} = {1}", remoteParam, value);
    return value;
}

std::string RemoteConfigManager::GetAndTrackString(const std::string& remoteParam) {
    std::string value = remoteConfigModule ? remoteConfigModule->GetStringValue(remoteParam) : std::string();
    engine::Debug::Log("{0} = {1}", remoteParam, value);
    return value;
}

} // namespace framework
