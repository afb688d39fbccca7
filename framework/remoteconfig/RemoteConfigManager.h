#pragma once
#include "framework/core/Singleton.h"
#include "framework/remoteconfig/IRemoteConfig.h"
#include "framework/remoteconfig/RemoteConfigData.h"
#include "framework/remoteconfig/RemoteConfigFetched.h"
#include "framework/remoteconfig/RemoteFetchStatus.h"

#include "engine/routine/Routine.h"

#include <memory>
#include <string>

namespace framework {

// The table of remote parameters. At start it waits for the tracking facade's analytics flag, loads the
// authored defaults and, when the asset asks for it, lets the remote-configuration service replace them.
// isFetchSuccess says that the fetch has ended (successfully or not); the boot waits on it.
class RemoteConfigManager : public Singleton<RemoteConfigManager> {
public:
    static constexpr SingletonAttribute singletonAttribute{"RemoteConfigManager", true};
    static constexpr const char* kTemplateName = "RemoteConfigManager";
    // Registers the template under kTemplateName. Every program that includes this header runs it, so the
    // template exists before any scene asks for it by name.
    static bool RegisterTemplate();
    static inline const bool templateRegistered = RegisterTemplate();

    RemoteConfigManager();
    ~RemoteConfigManager() override;

    RemoteFetchStatus FetchStatus = RemoteFetchStatus::NotFetch;
    bool isFetchSuccess = false;
    RemoteConfigData remoteConfigData; // authored
    RemoteConfigFetched _remoteConfigFetchedEvent;
    std::unique_ptr<IRemoteConfig> remoteConfigModule;

    // Called by the provider when the fetch has ended.
    void OnRemoteConfigFetched(bool isSuccess);

    // The value under the key; a missing key (or one of another type) logs an error and gives 0, false, "".
    int GetInt(const std::string& remoteParam) const;
    bool GetBool(const std::string& remoteParam) const;
    std::string GetString(const std::string& remoteParam) const;

protected:
    void Init() override;

private:
    engine::IEnumerator StartUp();
    template <class T> T Get(const std::string& remoteParam) const;
    bool GetAndTrackBool(const std::string& remoteParam);
    int GetAndTrackInt(const std::string& remoteParam);
    std::string GetAndTrackString(const std::string& remoteParam);
};

} // namespace framework
