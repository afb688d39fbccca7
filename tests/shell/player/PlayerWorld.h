/*
 * Builds the world that player tests run in, in stages. SetUp brings up the world, the tracking
 * and tick objects, the game manager, the controller and the audio, but no player and no ground. A
 * test then calls MakePlayer for the player and Arena if it needs surfaces to move on. Helpers
 * that steer or read the player dereference its pointer, so they work only after MakePlayer.
 */
#pragma once
// The shared player in a small world: the shell's managers over fake services, the pool's "Player"
// template, and an arena of real physics (floor, wall, a low step, a ladder).
#include "tests/shell/ShellTestWorld.h"

#include "shell/content/HomeUi.h"
#include "shell/content/ShellAudio.h"
#include "shell/content/ShellInstall.h"
#include "shell/datas/BuildConstants.h"
#include "shell/manager/AudioManager.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/UIManager.h"
#include "shell/player/Damageable.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerAnimator.h"
#include "shell/player/PlayerBooster.h"
#include "shell/player/PlayerDamageable.h"
#include "shell/player/PlayerHealth.h"
#include "shell/player/PlayerJetpack.h"
#include "shell/player/PlayerMove.h"
#include "shell/player/PlayerOutFit.h"
#include "shell/ui/Joystick.h"

#include "framework/core/EventManager.h"
#include "framework/core/TickManager.h"
#include "framework/tracking/TrackingManager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/Services.h"
#include "engine/services/ads/FakeAdsService.h"
#include "engine/services/analytics/FakeAnalyticsService.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>

namespace playertest {

using namespace shell;
using namespace shell::Fennick_reskin;
namespace Layers = BuildConstants::Layers;
namespace Tags = BuildConstants::Tags;

class PlayerWorld : public ::testing::Test {
protected:
    // Declared first, so it is constructed before the fake services are installed and destroyed
    // after the other members.
    engine::testing::Harness h;
    // Installed while members are initialised, before SetUp, so the managers created there already
    // find the fakes. Install takes the object over, and the fixture keeps only a reference for
    // inspecting it.
    engine::FakeAnalyticsService& analytics =
        engine::Services::Install(std::make_unique<engine::FakeAnalyticsService>());
    engine::FakeAdsService& ads = engine::Services::Install(std::make_unique<engine::FakeAdsService>());
    // Plain observers that the fixture never deletes. SetUp fills the first three, and player
    // stays null until MakePlayer.
    GameManager* manager = nullptr;
    GameController* controller = nullptr;
    AudioManager* audio = nullptr;
    Player* player = nullptr;

    // A derived fixture that overrides this must call it before MakePlayer, which dereferences
    // manager and controller.
    void SetUp() override {
        shell::SetUpWorld(h.world());
        engine::Instantiate(framework::TrackingManager::kTemplateName);
        engine::GameObject::Create("UpdateManager")->AddComponent<framework::TickManager>();
        manager = shelltest::MakeGameManager();
        controller = engine::GameObject::Create("GameController")->AddComponent<GameController>();
        audio = BuildAudioManager(AudioData::Load());
        // Gives the new managers one frame before a test touches them.
        h.Step();
    }

    // The shared player from the pool's template, standing at `at`, tuned for `mode`.
    Player* MakePlayer(engine::Vector3 at = {0, 0, 0}, GameType mode = GameType::None) {
        // Set before the player is created, so code that runs during its creation already sees the
        // right mode.
        controller->GameType = mode;
        engine::GameObject* go = engine::Instantiate(manager->Pool.player);
        go->transform()->SetPosition(at);
        player = go->GetComponent<Player>();
        controller->player = player;
        // Position, controller link and mode settings are all in place before the step, so the
        // player's first frame runs with them.
        manager->GameConfig.playerConfigCollection.SetPlayerConfig(mode, player);
        h.Step();
        return player;
    }

    // A solid (or trigger) box.
    static engine::GameObject* Box(const char* name, engine::Vector3 centre, engine::Vector3 size, int layer,
                                   std::string_view tag = Tags::Untagged, bool trigger = false) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(centre);
        go->layer = layer;
        go->tag = std::string(tag);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return go;
    }

    // Floor top at 0 (20 x 20); a wall across z 5; a 0.25 m stair step across x 3..5; a ladder at x -3.
    void Arena() {
        // Sizes are full extents around the centre: -0.1 + 0.2 / 2 puts the floor's top at 0.
        Box("Floor", {0, -0.1f, 0}, {20, 0.2f, 20}, Layers::Ground, Tags::Ground);
        // The near face is at 5.25 - 0.25 = 5, and the wall spans x -2 to 2, so a player can pass
        // beside it.
        Box("Wall", {0, 1, 5.25f}, {4, 2, 0.5f}, Layers::Default);
        // Reaches from z -5 to -1 with its top at 0.125 + 0.125 = 0.25.
        Box("Step", {4, 0.125f, -3}, {2, 0.25f, 4}, Layers::Stair);
        // The near face is at z 0.4, with the top at 3.
        Box("Ladder", {-3, 1.5f, 0.45f}, {1, 3, 0.1f}, Layers::Ladder, Tags::Ladder);
    }

    // A stick standing in for the on-screen one, steering the player.
    Joystick* Stick() {
        auto* stick = engine::GameObject::Create("Stick")->AddComponent<Joystick>();
        player->Joystick = stick;
        return stick;
    }

    // Goes through the event manager, so whatever listens for booster events reacts as it would in
    // play.
    static void Raise(BoosterType type, bool use) {
        BoosterEvent e(type, use);
        framework::EventManager::Instance().Raise(e);
    }
    // Compares clip names with the enum's name, and sees only the one-shots the audio system still
    // lists as recent.
    int Sounds(SoundName name) const {
        int n = 0;
        for (const auto& shot : engine::World::Current().Get<engine::AudioSystem>().recentOneShots())
            n += shot.clip == EnumName(name) ? 1 : 0;
        return n;
    }
    engine::Rigidbody* Body() const { return player->rb.get(); }
    float Y() const { return player->transform()->position().y; }
};

} // namespace playertest
