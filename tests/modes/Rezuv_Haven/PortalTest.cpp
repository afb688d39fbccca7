// The town's portals: a player walking in leaves the haven (saved, unloaded) and launches the mode.
#include "HavenFixture.h"

#include "tests/shell/ui/RecordingLinks.h"

#include "modes/Rezuv_Haven/content/HavenLayout.h"
#include "modes/Rezuv_Haven/props/PortalTele.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace {

using namespace haventest;

// The other modes' links record what the portals ask of them; the base links come back after.
class HavenPortal : public HavenWorld {
protected:
    // The list of calls is shared between tests, so it is emptied first; a call left from an
    // earlier case could otherwise satisfy the search in the launch test.
    void SetUp() override {
        HavenWorld::SetUp();
        hubtest::Calls().clear();
        shell::ModeLinks::Register(std::make_unique<hubtest::RecordingLava>());
        shell::ModeLinks::Register(std::make_unique<hubtest::RecordingColorRun>());
        shell::ModeLinks::Register(std::make_unique<hubtest::RecordingToiletWar>());
    }
    // Registering a plain link replaces the recording one, so later tests do not find the
    // recorders still in place.
    void TearDown() override {
        shell::ModeLinks::Register(std::make_unique<shell::LavaLink>());
        shell::ModeLinks::Register(std::make_unique<shell::ColorRunLink>());
        shell::ModeLinks::Register(std::make_unique<shell::ToiletWarLink>());
        HavenWorld::TearDown();
    }
    // The mode's name appears twice in the path: "Skarrow" gives "Town/PortalSkarrow/Skarrow". The
    // result is dereferenced unchecked, so the haven must be entered and the name must exist.
    PortalTele& Portal(const char* mode) const {
        return *ui.Find(std::string("Town/Portal") + mode + "/" + mode)->GetComponent<PortalTele>();
    }
    engine::Collider* PlayerCollider() const { return controller->player->GetComponent<engine::Collider>(); }
    static bool Loaded(const char* scene) { return engine::SceneManager::GetSceneByName(scene).isLoaded(); }
};

struct LaunchCase {
    const char* mode;
    const char* scene; // loaded after, or null
    const char* call;  // asked of the mode's link, or null
};

class HavenPortalLaunch : public HavenPortal, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(HavenPortalLaunch, LeavesTheHavenSavedAndLaunchesItsMode) {
    const LaunchCase c = GetParam();
    EnterHaven();
    // One piece is built so that leaving has something to save; its record has key 0, hence the
    // "0" expected in CHKey below.
    ChooseOnGround(1, layout::kTownAt + engine::Vector3(0, 0, 3));
    Hud().BuildItem();
    PortalTele& portal = Portal(c.mode);
    portal.OnTriggerEnter(PlayerCollider());
    // The portal turns itself off within the trigger call, before any frame. It is not touched
    // after the next step, because it goes away with the haven's scene.
    EXPECT_FALSE(portal.gameObject()->activeSelf());
    h.StepSeconds(3);
    EXPECT_FALSE(Loaded("RezuvHaven"));
    EXPECT_FALSE(RezuvHavenController::Instance());
    EXPECT_FALSE(Hud().IsVisible());
    EXPECT_EQ(StoredText("CHKey"), "0");
    if (c.scene) {
        EXPECT_TRUE(Loaded(c.scene)) << c.scene;
    }
    // A search is enough, as the link may have been asked for other things too.
    if (c.call) {
        EXPECT_NE(std::find(hubtest::Calls().begin(), hubtest::Calls().end(), c.call),
                  hubtest::Calls().end());
    }
}

// Modes differ in how they start: Skarrow and WuzzleRezuv are checked by the scene they load,
// LavaMode and ColorRun by the call their link receives, and ToiletWar by both.
INSTANTIATE_TEST_SUITE_P(
    Cases, HavenPortalLaunch,
    ::testing::Values(LaunchCase{"Skarrow", "Skarrow", nullptr},
                      LaunchCase{"WuzzleRezuv", "RezuvPrison", nullptr},
                      LaunchCase{"LavaMode", nullptr, "Lava.LMMapRandomSetInfo"},
                      LaunchCase{"ToiletWar", "ToiletWarLV2", "ToiletWar.GetSceneByLevel"},
                      LaunchCase{"ColorRun", nullptr, "ColorRun.RandomMapColorPanelSetInfo(none)"}),
    [](const auto& info) { return std::string(info.param.mode); });

TEST_F(HavenPortal, OnlyThePlayerGoesThroughAndNotOnIos) {
    EnterHaven();
    PortalTele& portal = Portal("Skarrow");
    // A plain box with a collider stands for anything that is not the player.
    engine::GameObject* box = engine::GameObject::Create("box");
    auto* other = box->AddComponent<engine::BoxCollider>();
    portal.OnTriggerEnter(other);
    EXPECT_TRUE(portal.gameObject()->activeSelf());
    // The flag is set just around this call and put back at once. The player's own collider must
    // leave the portal on while it is set.
    gm->GameConfig.IsIos = true;
    portal.OnTriggerEnter(PlayerCollider());
    gm->GameConfig.IsIos = false;
    EXPECT_TRUE(portal.gameObject()->activeSelf());
    // Leaving takes some frames, so the controller is checked after two seconds to catch a
    // departure that started late.
    h.StepSeconds(2);
    EXPECT_TRUE(RezuvHavenController::Instance());
}

// A portal of a mode that launches nothing brings the home screen back.
TEST_F(HavenPortal, APortalWithNothingToLaunchShowsTheHomeScreen) {
    EnterHaven();
    PortalTele& portal = Portal("Skarrow");
    // The type decides the launch, not the object's name, so Skarrow's portal can serve for this
    // case.
    portal.gameType = shell::GameType::BikeMaster;
    portal.OnTriggerEnter(PlayerCollider());
    h.StepSeconds(2);
    EXPECT_TRUE(Ui().HomePanel->IsVisible());
    EXPECT_FALSE(RezuvHavenController::Instance());
}

} // namespace
