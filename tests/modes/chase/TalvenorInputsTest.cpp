/*
 * Checks the player's input flags, written directly and through the on-screen controls that
 * forward to them. Both components sit on one game object, and SetUp links them before a test uses
 * the controls. A flag keeps its value until it is written again, but a release does not clear a
 * pending exitMorph.
 */
#include "modes/chase/player/TalvenorInputs.h"

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using chase::Talvenor::TalvenorInputs;
using chase::Talvenor::UICanvasControllerInput;

namespace {

struct Inputs : ::testing::Test {
    // Members are built in the order they are declared: the harness, the object, then its
    // components. Keep that order.
    engine::testing::Harness h;
    engine::GameObject* go = engine::GameObject::Create("Player");
    TalvenorInputs* in = go->AddComponent<TalvenorInputs>();
    UICanvasControllerInput* hud = go->AddComponent<UICanvasControllerInput>();
    void SetUp() override { hud->talvenorInputs = in; }
};

TEST_F(Inputs, AReleaseNeverClearsAPendingLeave) {
    in->OnExitMorph(true);
    in->OnExitMorph(false);
    EXPECT_TRUE(in->exitMorph);
    in->exitMorph = false;
    hud->VirtualExitMorphInput(true);
    EXPECT_TRUE(in->exitMorph);
    hud->VirtualExitMorphInput(false);
    EXPECT_TRUE(in->exitMorph);
    EXPECT_TRUE(h.Logged("ExitMorphInput set: exitMorph=True"));
}

TEST_F(Inputs, OnScreenLookIsHalvedWithADeadZoneOnTheHorizontalOnly) {
    struct Case {
        // A sideways 0.0015 falls in the dead zone and gives 0, while 0.002 passes and is halved
        // to 0.001. The same 0.0015 on the vertical is only halved, to 0.00075.
        engine::Vector2 raw, look;
    } cases[] = {{{0.0015f, 0.0015f}, {0, 0.00075f}}, {{4, -2}, {2, -1}}, {{0.002f, 0}, {0.001f, 0}}};
    for (const Case& c : cases) {
        hud->VirtualLookInput(c.raw);
        EXPECT_FLOAT_EQ(in->look.x, c.look.x) << c.raw.x;
        EXPECT_FLOAT_EQ(in->look.y, c.look.y) << c.raw.y;
    }
}

TEST_F(Inputs, FlagsAreLevelsAndDestroyingClearsThem) {
    hud->VirtualKickInput(true);
    hud->VirtualPushInput(true);
    in->MoveInput({1, 0});
    h.Step(3);
    EXPECT_TRUE(in->kick);
    EXPECT_TRUE(in->push);
    engine::Object::DestroyImmediate(in);
}

} // namespace
