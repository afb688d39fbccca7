#pragma once
// The hub as the boot leaves it: the persistent managers (tracking, ticks, ads, game, controller, audio)
// over fake services, then the home scene with its interface, ground, player and rig.
#include "../ShellTestWorld.h"

#include "shell/content/ShellAudio.h"
#include "shell/content/ShellInstall.h"
#include "shell/datas/AudioData.h"
#include "shell/datas/BuildConstants.h"
#include "shell/manager/AudioManager.h"
#include "shell/manager/GameController.h"
#include "shell/manager/UIManager.h"

#include "framework/ads/AdManager.h"
#include "framework/ads/AdRequestLog.h"
#include "framework/core/TickManager.h"
#include "framework/tracking/TrackingManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/services/Services.h"
#include "engine/services/ads/FakeAdsService.h"
#include "engine/services/analytics/FakeAnalyticsService.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace hubtest {

class HubWorld : public ::testing::Test {
protected:
    // The store in memory unless `options` name a data directory.
    explicit HubWorld(engine::testing::HarnessOptions options = {}) : h(std::move(options)) {}

    engine::testing::Harness h;
    engine::FakeAnalyticsService& analytics =
        engine::Services::Install(std::make_unique<engine::FakeAnalyticsService>());
    engine::FakeAdsService& ads = engine::Services::Install(std::make_unique<engine::FakeAdsService>());
    engine::testing::UiDriver ui{h};
    shell::GameManager* gm = nullptr;
    shell::GameController* controller = nullptr;
    shell::AudioManager* audio = nullptr;

    void SetUp() override {
        shell::SetUpWorld(h.world());
        Persist(engine::Instantiate(framework::TrackingManager::kTemplateName));
        Persist(engine::GameObject::Create("UpdateManager"))->AddComponent<framework::TickManager>();
        Persist(engine::Instantiate(framework::AdManager::kTemplateName));
        gm = shelltest::MakeGameManager();
        Persist(gm->gameObject());
        controller =
            Persist(engine::GameObject::Create("GameController"))->AddComponent<shell::GameController>();
        audio = shell::BuildAudioManager(shell::AudioData::Load());
        Persist(audio->gameObject());
        h.LoadScene(shell::BuildConstants::Scenes::home);
        h.Step(1);
    }

    static engine::GameObject* Persist(engine::GameObject* go) {
        engine::Object::DontDestroyOnLoad(go);
        return go;
    }
    shell::UIManager& Ui() const { return *shell::UIManager::Instance(); }

    // The placements of the ads facade's requests of one format, in order.
    static std::vector<std::string> Placements(framework::AdsType format) {
        std::vector<std::string> out;
        for (const framework::AdRequestLog::Entry& e : framework::AdRequestLog::Entries())
            if (e.format == format && e.op == "Show") out.push_back(e.placement);
        return out;
    }
    // Each tracked event of that name as "param=value" pairs joined by ", ".
    std::vector<std::string> Tracked(std::string_view name) const {
        std::vector<std::string> out;
        for (const engine::AnalyticsRecord& r : analytics.Events(name)) {
            std::string line;
            for (const engine::AnalyticsParameter& p : r.parameters) {
                if (!line.empty()) line += ", ";
                line += p.name + "=";
                if (const auto* s = std::get_if<std::string>(&p.value)) line += *s;
            }
            out.push_back(line);
        }
        return out;
    }
};

} // namespace hubtest
