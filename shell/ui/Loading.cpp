#include "shell/ui/Loading.h"

#include "shell/datas/BuildConstants.h"
#include "shell/manager/GameManager.h"

#include "framework/ads/AdManager.h"
#include "framework/remoteconfig/RemoteConfigManager.h"
#include "framework/tracking/TrackingManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace shell {

void Loading::Start() {
    StartCoroutine(Boot());
}

void Loading::Update() {
    time_count += engine::Time::deltaTime();
}

engine::IEnumerator Loading::Boot() {
    engine::Application::SetTargetFrameRate(60);

    // The bar fills on its own; nothing waits for it.
    time_count = 0;
    if (slider) slider->SetFillAmount(0);
    engine::Tweens::Float(0, 1, timeProgress, [image = slider](float v) {
        if (image) image->SetFillAmount(v);
    }).SetLink(this);

    // The fetch has ended (well or not), or it gets no more time.
    const engine::Ref<framework::RemoteConfigManager> remoteConfig =
        framework::RemoteConfigManager::Instance();
    if (!remoteConfig) engine::Debug::LogError("RemoteConfigManager.Instance is null");
    time_count = 0;
    engine::WaitUntil fetchEnded(
        [&] { return !remoteConfig || remoteConfig->isFetchSuccess || time_count > kWaitLimit; });
    co_await fetchEnded;

    framework::TrackingManager::TrackUserProperty("is_developer", "false");
    if (const auto manager = GameManager::Instance())
        manager->GameConfig.GetRemoteConfig();
    else
        engine::Debug::LogError("GameManager.Instance is null");

    // An app-open ad that is switched off never loads: waiting for it would only hold the boot.
    const engine::Ref<framework::AdManager> ads = framework::AdManager::Instance();
    if (!ads) engine::Debug::LogError("AdManager.Instance is null");
    const bool appOpenOn = ads && ads->adsConfig.shouldShowAppOpen;
    time_count = 0;
    engine::WaitUntil appOpenLoaded([&] {
        return !appOpenOn || !ads || ads->IsLoaded(framework::AdsType::AppOpen) || time_count > kWaitLimit;
    });
    co_await appOpenLoaded;
    if (ads) ads->ShowAdsOpenFirt();

    co_await engine::WaitForSeconds(kAfterAppOpen);

    engine::SceneManager::LoadScene(BuildConstants::Scenes::home, engine::LoadSceneMode::Single);
    if (ads) ads->InitAdsInGame(true);
}

} // namespace shell
