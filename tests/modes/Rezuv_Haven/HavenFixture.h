#pragma once
// The haven as its card opens it: the hub as the boot leaves it, over fake services and a store on disk,
// then the card's launch, the loading overlay and scene 18 with its controller, HUD, hot bar and shop.
#include "tests/shell/ui/HubWorld.h"

#include "modes/Rezuv_Haven/HavenParts.h"
#include "modes/Rezuv_Haven/MapSetUp.h"
#include "modes/Rezuv_Haven/PlayerBuildItem.h"
#include "modes/Rezuv_Haven/PlayerWing.h"
#include "modes/Rezuv_Haven/RezuvHavenController.h"
#include "modes/Rezuv_Haven/items/ItemBag.h"
#include "modes/Rezuv_Haven/ui/IGRezuvHavenPanel.h"
#include "modes/Rezuv_Haven/ui/Item.h"
#include "modes/Rezuv_Haven/ui/ItemSelectController.h"
#include "modes/Rezuv_Haven/ui/ItemShopController.h"
#include "modes/Rezuv_Haven/ui/ShopItemRezuvHavenPanel.h"

#include "shell/datas/BuildConstants.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/UIManager.h"
#include "shell/ui/HomeItem.h"
#include "shell/ui/HomePanel.h"
#include "shell/ui/SettingPanel.h"

#include "framework/lib/PrefsUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsSystem.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace haventest {

using namespace Rezuv_Haven;
using shell::Interior;

// Made first, so that the hub's store can live in it.
struct DataDir {
    engine::testing::TempDir dir;
};

class HavenWorld : private DataDir, public hubtest::HubWorld {
protected:
    HavenWorld() : HubWorld(shelltest::OnDisk(dir)) {}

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
