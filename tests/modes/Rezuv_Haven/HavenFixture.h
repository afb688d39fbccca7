#pragma once
// The haven as its card opens it: the hub as the boot leaves it, over fake services and a store on disk
// (as tests/shell/ui/HubWorld.h makes it), then the card's launch, the loading overlay and scene 18 with
// its controller, HUD, hot bar and shop.
#include "tests/shell/ShellTestWorld.h"

#include "modes/Rezuv_Haven/HavenParts.h"
#include "modes/Rezuv_Haven/MapSetUp.h"
#include "modes/Rezuv_Haven/PlayerBuildItem.h"
#include "modes/Rezuv_Haven/RezuvHavenController.h"
#include "modes/Rezuv_Haven/items/ItemBag.h"
#include "modes/Rezuv_Haven/ui/IGRezuvHavenPanel.h"
#include "modes/Rezuv_Haven/ui/Item.h"
#include "modes/Rezuv_Haven/ui/ItemSelectController.h"
#include "modes/Rezuv_Haven/ui/ItemShopController.h"
#include "modes/Rezuv_Haven/ui/ShopItemRezuvHavenPanel.h"

#include "shell/content/ShellInstall.h"
#include "shell/datas/AudioData.h"
#include "shell/datas/BuildConstants.h"
#include "shell/manager/AudioManager.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/UIManager.h"
#include "shell/ui/HomeItem.h"
#include "shell/ui/HomePanel.h"
#include "shell/ui/SettingPanel.h"

#include "framework/ads/AdManager.h"
#include "framework/ads/AdRequestLog.h"
#include "framework/core/TickManager.h"
#include "framework/lib/PrefsUtils.h"
#include "framework/tracking/TrackingManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsSystem.h"
#include "engine/services/Services.h"
#include "engine/services/ads/FakeAdsService.h"
#include "engine/services/analytics/FakeAnalyticsService.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace haventest {

using namespace Rezuv_Haven;
using shell::Interior;

class HavenWorld : public ::testing::Test {
protected:
    engine::testing::TempDir dir;
    engine::testing::Harness h{shelltest::OnDisk(dir)};
    engine::FakeAnalyticsService& analytics =
        engine::Services::Install(std::make_unique<engine::FakeAnalyticsService>());
    engine::FakeAdsService& ads = engine::Services::Install(std::make_unique<engine::FakeAdsService>());
    engine::testing::UiDriver ui{h};
    shell::GameManager* gm = nullptr;
    shell::GameController* controller = nullptr;

    void SetUp() override {
        shell::SetUpWorld(h.world());
        Persist(engine::Instantiate(framework::TrackingManager::kTemplateName));
        Persist(engine::GameObject::Create("UpdateManager"))->AddComponent<framework::TickManager>();
        Persist(engine::Instantiate(framework::AdManager::kTemplateName));
        gm = shelltest::MakeGameManager();
        Persist(gm->gameObject());
        controller =
            Persist(engine::GameObject::Create("GameController"))->AddComponent<shell::GameController>();
        Persist(shell::BuildAudioManager(shell::AudioData::Load())->gameObject());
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
                if (const auto* v = std::get_if<std::string>(&p.value)) line += *v;
            }
            out.push_back(line);
        }
        return out;
    }
    // A second reader of the save file: what a kill would leave.
    int OnFile(const std::string& key) const {
        engine::PrefsStore file(engine::PrefsSystem::PathFor(dir.path()));
        return file.GetInt(key, -999);
    }
    std::string TextOnFile(const std::string& key) const {
        engine::PrefsStore file(engine::PrefsSystem::PathFor(dir.path()));
        return file.GetString(key, "");
    }

    // The card's launch, then frames until the town's set-up has run (a quarter second after its start).
    void EnterHaven() {
        for (const engine::Ref<shell::HomeItem>& card : Ui().HomePanel->_homeItems)
            if (card->_homeInfo.gameType == shell::GameType::RezuvHaven) card->OnSelect();
        ASSERT_TRUE(h.StepUntil(
            [] {
                const auto c = RezuvHavenController::Instance();
                return c && c->mapSetUp;
            },
            600));
    }
    // The settings panel's way home; frames until scene 18 is gone.
    void LeaveHaven() {
        Ui().SettingPanel->OnHome();
        ASSERT_TRUE(h.StepUntil([] { return !RezuvHavenController::Instance(); }, 600));
        h.Step(2);
    }

    RezuvHavenController& Controller() const { return *RezuvHavenController::Instance(); }
    IGRezuvHavenPanel& Hud() const { return *Rezuv_Haven::Hud(); }
    ItemSelectController& Bar() const { return *HotBar(); }
    ItemShopController& List() const { return *ShopList(); }
    ShopItemRezuvHavenPanel& Shop() const { return *ShopPanel(); }
    PlayerBuildItem& Build() const { return *BuildPart(); }
    Item& Slot(int position) const { return *Bar().SlotAt(position); }
    Item& Entry(Interior kind) const { return *List().itemShop[static_cast<int>(kind)]; }

    // A placement ray that always meets `mask`'s surface at `point` (and nothing else).
    void FakeGround(int mask, engine::Vector3 point) {
        Build().cast = [mask, point](const engine::Ray&, engine::RaycastHit& hit, float, int m) {
            if ((m & mask) == 0) return false;
            hit.point = point;
            return true;
        };
    }
    // Chooses a slot and lets the ray carry the ghost onto buildable ground.
    void ChooseOnGround(int position, engine::Vector3 point) {
        FakeGround(Build().layercanBuild, point);
        Slot(position).GetItemIndex();
        h.Step(1);
    }

    static int Stored(const std::string& key, int fallback = -999) {
        return framework::PrefsUtils::GetInt(key, fallback);
    }
    static std::string StoredText(const std::string& key) {
        return framework::PrefsUtils::GetString(key, "");
    }
    int Cups() const { return gm->PlayerProfile->CupPoint; }
};

} // namespace haventest
