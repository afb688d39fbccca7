#include "shell/content/SceneTable.h"

#include "shell/content/ShellAudio.h"

#include "shell/manager/AttributionSDK.h"
#include "shell/manager/AudioManager.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/ui/Loading.h"

#include "framework/ads/AdManager.h"
#include "framework/core/TickManager.h"
#include "framework/extend/AppReviewManager.h"
#include "framework/extend/NotificationManager.h"
#include "framework/remoteconfig/RemoteConfigManager.h"
#include "framework/tracking/TrackingManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

namespace shell {
namespace {

template <class T> T* Manager(const char* name) {
    return engine::GameObject::Create(name)->AddComponent<T>();
}

// The loading screen: a backdrop, the title and the progress bar that Loading fills.
void BuildLoadingScreen() {
    engine::Canvas* canvas = engine::UIFactory::CreateCanvas("LoadingCanvas", 100);
    engine::Transform* root = canvas->transform();

    engine::Image* backdrop =
        engine::UIFactory::CreateImage("Background", root, "White", engine::Color::FromHex(0x2B3A67FF));
    backdrop->gameObject()->GetComponent<engine::RectTransform>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f},
                                                                             {0, 0}, {0, 0});

    engine::Text* title = engine::UIFactory::CreateText("Title", root, "NINEFOLD", 120);
    title->alignment = engine::TextAnchor::MiddleCenter;
    title->SetColor(engine::Color::white()); // the default dark text vanishes on the backdrop
    title->gameObject()->GetComponent<engine::RectTransform>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f},
                                                                          {0.5f, 0.5f}, {0, 200}, {900, 200});

    engine::Image* track =
        engine::UIFactory::CreateImage("ProgressBack", root, "UISprite", engine::Color::FromHex(0x1A2444FF));
    track->SetType(engine::Image::Type::Sliced);
    track->gameObject()->GetComponent<engine::RectTransform>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f},
                                                                          {0.5f, 0.5f}, {0, -500}, {800, 60});

    engine::Image* fill = engine::UIFactory::CreateImage("Progress", track->transform(), "White",
                                                         engine::Color::FromHex(0xFFC53DFF));
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill->SetFillOrigin(static_cast<int>(engine::Image::OriginHorizontal::Left));
    fill->SetFillAmount(0);
    fill->gameObject()->GetComponent<engine::RectTransform>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0},
                                                                         {-12, -12});

    auto* loading = engine::GameObject::Create("Loading")->AddComponent<Loading>();
    loading->slider = fill;
}

} // namespace

// Scene 0: one persistent instance of each manager, then the loading screen that leads to the hub. The
// managers wake in their own order (tracking first, then remote configuration, then the tick manager).
void BuildBootScene(engine::Scene) {
    engine::Instantiate(framework::TrackingManager::kTemplateName);
    engine::Instantiate(framework::RemoteConfigManager::kTemplateName);
    Manager<framework::TickManager>("UpdateManager");
    engine::Instantiate(framework::AdManager::kTemplateName);
    engine::Instantiate(framework::AppReviewManager::kTemplateName);
    engine::Instantiate(framework::NotificationManager::kTemplateName);
    Manager<GameManager>("GameManager");
    Manager<GameController>("GameController");
    BuildAudioManager(AudioData::Load());
    // The second attribution service's key is a secret of the release build; the simulated service takes any.
    Manager<AttributionSDK>("AttributionSDK")->AppKey = "ninefold-attribution";
    BuildLoadingScreen();
}

} // namespace shell
