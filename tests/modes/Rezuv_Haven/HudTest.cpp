// The haven's HUD: camera modes, the use button, wings for an ad, and what it shows and hides.
#include "HavenFixture.h"

#include "modes/Rezuv_Haven/content/HavenLayout.h"

#include "shell/Camera/FollowPlayer.h"
#include "shell/manager/ModeLinks.h"
#include "shell/player/PlayerMove.h"

#include "engine/core/GameObject.h"

namespace {

using namespace haventest;
using shell::CameraType;

// Drives the haven's HUD through its calls and checks what it shows and hides and what it passes
// on to the camera, the player and the mode links. Two parameterised suites cover the camera
// presses and the use button; the other tests cover wings for an ad, a whole visit, and flight.
// Each test starts with EnterHaven, which waits until the town's set-up has run.
class HavenHud : public HavenWorld {
protected:
    bool Joystick() const { return controller->player->playerMove->useJoystick; }
    bool MoveAndSelect() const { return Ui().MoveAndSelect->activeSelf(); }
};

enum class Press { FirstThird, TopDown };
struct CamStep {
    Press press;
    CameraType type;
    bool controls; // joystick and move-and-select
};
struct CamCase {
    const char* name;
    std::vector<CamStep> steps;
};

class HavenCamera : public HavenHud, public ::testing::WithParamInterface<CamCase> {};

TEST_P(HavenCamera, EachPressSetsTheModeAndTheControls) {
    EnterHaven();
    // The steps share one visit with no reset between them, so each press starts from the mode the
    // last one left. In ThirdTopThird the second TopDown press therefore goes from TopView back to
    // ThirdView.
    for (const CamStep& s : GetParam().steps) {
        if (s.press == Press::FirstThird)
            Hud().SetCamForT();
        else
            Hud().SetCamTopDown();
        EXPECT_EQ(Hud().camType, s.type);
        // The HUD and the follow camera each hold the mode, and both must change on the same
        // press.
        EXPECT_EQ(shell::FollowPlayer::Instance()->CamType, s.type);
        EXPECT_EQ(Joystick(), s.controls);
        EXPECT_EQ(MoveAndSelect(), s.controls);
    }
}

// FirstThird swaps the first and third views, but from the top view it goes to the first view and
// brings the controls back. The top view is the one mode here that takes the joystick and
// move-and-select away.
INSTANTIATE_TEST_SUITE_P(Cases, HavenCamera,
                         ::testing::Values(CamCase{"ThirdFirstThird",
                                                   {{Press::FirstThird, CameraType::FirstView, true},
                                                    {Press::FirstThird, CameraType::ThirdView, true}}},
                                           CamCase{"ThirdTopThird",
                                                   {{Press::TopDown, CameraType::TopView, false},
                                                    {Press::TopDown, CameraType::ThirdView, true}}},
                                           CamCase{"TopFirst",
                                                   {{Press::TopDown, CameraType::TopView, false},
                                                    {Press::FirstThird, CameraType::FirstView, true}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// One press of the use button: what the crosshair rests on, whether a ball is already held, and
// which handler must answer. An empty string means that neither handler may run.
struct UseCase {
    const char* name;
    ObjectCanUseType usable;
    bool ballHeld;
    const char* used; // "car", "ball" or ""
};

class HavenUse : public HavenHud, public ::testing::WithParamInterface<UseCase> {};

TEST_P(HavenUse, TheUseButtonActsOnWhatTheCrosshairRestsOn) {
    const UseCase c = GetParam();
    EnterHaven();
    std::string used;
    // Both handlers write to the same local string, so it names the one that ran, or stays empty
    // if none did.
    Hud().onUseCar = [&used] { used = "car"; };
    Hud().onUseBasketball = [&used] { used = "ball"; };
    Hud().objectCanUse = c.usable;
    // The held ball is state of the mode link, not of the HUD. With it set, a press on the car
    // must do nothing, as the carWithABallHeld case expects.
    shell::ModeLinks::RezuvHaven().SetHasBasketball(c.ballHeld);
    Hud().ClickItem();
    EXPECT_EQ(used, c.used);
    // The handlers hold a reference to the local string, which ends with this body while the HUD
    // lives on until tear-down, so they are cleared here along with the link's flag and the
    // target.
    shell::ModeLinks::RezuvHaven().SetHasBasketball(false);
    Hud().onUseCar = Hud().onUseBasketball = nullptr;
    Hud().objectCanUse = ObjectCanUseType::None;
}

INSTANTIATE_TEST_SUITE_P(Cases, HavenUse,
                         ::testing::Values(UseCase{"nothing", ObjectCanUseType::None, false, ""},
                                           UseCase{"car", ObjectCanUseType::Car, false, "car"},
                                           UseCase{"ball", ObjectCanUseType::Basketball, false, "ball"},
                                           UseCase{"carWithABallHeld", ObjectCanUseType::Car, true, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HavenHud, WingsForAnAdAreTrackedBeforeAnyAdAnswers) {
    EnterHaven();
    Hud().UseWing();
    // Read before any frame runs, so the event must be sent by the press itself and not by an ad's
    // answer.
    EXPECT_EQ(Tracked("wing_reward"), (std::vector<std::string>{"game=RezuvHaven"}));
    h.StepSeconds(1);
    // The fake service never pays: the wings stay to be won.
    EXPECT_TRUE(Hud().btnWingReward->activeSelf());
    EXPECT_FALSE(Hud().btnWingMove->activeSelf());
}

TEST_F(HavenHud, TheHudAndItsCompanionsComeAndGoWithTheVisit) {
    EnterHaven();
    h.Step(2);
    EXPECT_TRUE(Hud().IsVisible());
    EXPECT_TRUE(Ui().itemSelectController->gameObject()->activeSelf());
    EXPECT_TRUE(Ui().RaycastTarget->activeSelf());
    EXPECT_TRUE(MoveAndSelect());
    // Choosing a slot and finding buildable ground gives the player a ghost, which is what brings
    // the build button up.
    ChooseOnGround(1, layout::kTownAt + engine::Vector3(0, 0, 3));
    EXPECT_TRUE(Hud().buildItem->activeSelf());
    // The furniture shop hides the build button and the HUD's controls.
    Bar().OpenShopItem();
    h.Step(1);
    EXPECT_FALSE(Hud().buildItem->activeSelf());
    EXPECT_FALSE(Hud().btnJump->activeSelf());
    Shop().BackShop();
    h.Step(1);
    EXPECT_TRUE(Hud().btnJump->activeSelf());
    // No slot is chosen again after the shop closes: the ghost from before is still held, so the
    // build button returns by itself.
    EXPECT_TRUE(Hud().buildItem->activeSelf());

    LeaveHaven();
    EXPECT_FALSE(Hud().IsVisible());
    EXPECT_FALSE(Ui().itemSelectController->gameObject()->activeSelf());
    EXPECT_FALSE(Ui().RaycastTarget->activeSelf());
    EXPECT_FALSE(Build().itembag); // the ghost went back to the pool
    EXPECT_EQ(Build().selectedItem, 0);
    // The way home puts the player back on the hub's floor.
    EXPECT_LT(engine::Magnitude(controller->player->transform()->position()), 15.f);
}

} // namespace

namespace {

using namespace haventest;

// Flight toggles the player's gravity and the HUD's jump and move buttons; SetInfo ends it.
TEST_F(HavenHud, WingsFlyWithoutGravityUntilSetInfoEndsTheFlight) {
    EnterHaven();
    PlayerWing& wing = *WingPart();
    // The first pair is read by index below, so an empty list must end the test here.
    ASSERT_FALSE(wing.listWings.empty());
    // A moving player makes the zero speed checked after TurnOnWing meaningful; from rest that
    // check would pass even if the flight left the velocity alone.
    controller->player->rb->SetVelocity({1, 2, 3});
    Hud().TurnOnWing();
    EXPECT_TRUE(wing.isUseWing);
    EXPECT_TRUE(shell::ModeLinks::RezuvHaven().IsUseWing());
    EXPECT_FALSE(controller->player->rb->useGravity());
    EXPECT_EQ(engine::Magnitude(controller->player->rb->velocity()), 0.f);
    EXPECT_FALSE(Hud().btnJump->activeSelf());
    EXPECT_TRUE(Hud().btnWingMove->activeSelf());
    EXPECT_FALSE(Hud().btnWingReward->activeSelf());
    h.Step(5);
    EXPECT_FALSE(controller->player->rb->useGravity()); // the player's own step keeps it off
    // The premium outfit's pair alone shows.
    wing.OnChangeWings(0);
    EXPECT_TRUE(wing.listWings[0]->activeSelf());
    // The second pair is looked at just when there is one, as the list is only known to hold at
    // least one.
    if (wing.listWings.size() > 1) {
        EXPECT_FALSE(wing.listWings[1]->activeSelf());
    }

    // The flight is ended through the mode link rather than the HUD, so this also checks that the
    // HUD's buttons follow: jump and the wing offer come back and the wing move button goes.
    shell::ModeLinks::RezuvHaven().PlayerWingSetInfo();
    EXPECT_FALSE(wing.isUseWing);
    EXPECT_TRUE(controller->player->rb->useGravity());
    for (const auto& model : wing.listWings)
        EXPECT_FALSE(model->activeSelf());
    EXPECT_TRUE(Hud().btnJump->activeSelf());
    EXPECT_TRUE(Hud().btnWingReward->activeSelf());
    EXPECT_FALSE(Hud().btnWingMove->activeSelf());
}

} // namespace
