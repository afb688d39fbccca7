#include "RigFixture.h"

#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"

namespace {

class TouchField : public shelltest::RigFixture {};

} // namespace

TEST_F(TouchField, ReportsEachFramesDragWithTheVerticalNegatedWhilePressed) {
    const engine::Vector2 at = FieldCentre();
    ui.PressAt(at);
    EXPECT_TRUE(touch->Pressed);
    ui.MoveTo(at + engine::Vector2(12, 5));
    EXPECT_EQ(touch->TouchDist, engine::Vector2(12, -5));
    ui.MoveTo(at + engine::Vector2(2, 25));
    EXPECT_EQ(touch->TouchDist, engine::Vector2(-10, -20));
    h.Step();
    EXPECT_EQ(touch->TouchDist, engine::Vector2(0, 0));
    ui.ReleaseFinger();
    EXPECT_FALSE(touch->Pressed);
    EXPECT_EQ(touch->TouchDist, engine::Vector2(0, 0));
}

// The pointer id doubles as a touch index; a finger whose id lies past the touch count is found by id.
TEST_F(TouchField, AFingerWhoseIdIsNoTouchIndexStillDrags) {
    const engine::Vector2 at = FieldCentre();
    ui.PressAt(at, 30);
    EXPECT_EQ(touch->PointerId, 30);
    ui.MoveTo(at + engine::Vector2(7, 0), 30);
    EXPECT_EQ(touch->TouchDist, engine::Vector2(7, 0));
    ui.ReleaseFinger(30);
}
