/*
 * Drives the floating stick and the touch field with simulated fingers on a bare canvas. A press
 * puts the ring under the finger, and moving from there gives an input measured in ring radii,
 * which the dead zone, the axis choice and snapping then shape. Table tests release the finger
 * after each case, so the next press starts a new drag from a new centre.
 */
#include "shell/Camera/TouchField.h"
#include "shell/content/ControlsUi.h"
#include "shell/manager/GameController.h"
#include "shell/ui/FloatingJoystick.h"

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"

#include <gtest/gtest.h>

#include <cmath>

using shell::AxisOptions;
using shell::GameType;

namespace {

// The hub's stick (ring radius 160 px on the 1080 x 1920 screen) and touch field on a bare canvas.
class Joystick : public ::testing::Test {
protected:
    void SetUp() override {
        // The release test changes the mode on this controller, and the stick's notice depends on
        // it.
        controller = engine::GameObject::Create("GameController")->AddComponent<shell::GameController>();
        engine::Canvas* canvas = engine::UIFactory::CreateCanvas("Canvas");
        engine::UIFactory::EnsureEventSystem();
        stick = shell::BuildFloatingJoystick(canvas->transform());
        touch = shell::BuildTouchField(canvas->transform());
        h.Step();
    }
    // Measured from the ring's centre, so a knob at rest reads {0, 0}.
    engine::Vector2 Knob() const { return stick->handle->anchoredPosition(); }
    // Down at `at`, then moved by `offset` (px).
    void Press(engine::Vector2 offset, engine::Vector2 at = kAt) {
        ui.PressAt(at);
        // The ring centres itself on the press, so only the offset counts as input, not the place
        // of the press.
        ui.MoveTo(at + offset);
    }

    static constexpr engine::Vector2 kAt{300, 400}; // inside the lower-left area
    static constexpr float kRadius = 160;
    // The harness must stay declared before the driver, which is built from it; members are built
    // in order of declaration.
    engine::testing::Harness h;
    engine::testing::UiDriver ui{h};
    shell::GameController* controller = nullptr;
    shell::FloatingJoystick* stick = nullptr;
    shell::TouchField* touch = nullptr;
};

// A point at an angle measured clockwise from straight up, hence sine for x and cosine for y: 90
// gives {length, 0}, and a negative angle points left.
engine::Vector2 Degrees(float angleFromUp, float length) {
    const float a = angleFromUp * 3.14159265f / 180.f;
    return {std::sin(a) * length, std::cos(a) * length};
}

} // namespace

TEST_F(Joystick, ReadsTheFingerInRingRadii) {
    // Input is the offset over the radius, held to length 1: 80 / 160 = 0.5, and 320 px still
    // gives 1. A push of 0.08 radius falls in the dead zone and leaves the knob centred. In the
    // last case only the 4 px upward count, 4 / 160 = 0.025, so it reads zero although the finger
    // is two radii away.
    struct Case {
        const char* name;
        engine::Vector2 offset;
        AxisOptions axes;
        engine::Vector2 input, knob;
    } cases[] = {
        {"centre", {0, 0}, AxisOptions::Both, {0, 0}, {0, 0}},
        {"twice the radius", {2 * kRadius, 0}, AxisOptions::Both, {1, 0}, {kRadius, 0}},
        {"half up", {0, kRadius / 2}, AxisOptions::Both, {0, 0.5f}, {0, kRadius / 2}},
        {"inside the dead zone", {kRadius * 0.08f, 0}, AxisOptions::Both, {0, 0}, {0, 0}},
        {"horizontal only", {80, 80}, AxisOptions::Horizontal, {0.5f, 0}, {80, 0}},
        {"vertical only", {80, 80}, AxisOptions::Vertical, {0, 0.5f}, {0, 80}},
        {"vertical only, sideways", {2 * kRadius, 4}, AxisOptions::Vertical, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        stick->axisOptions = c.axes;
        Press(c.offset);
        EXPECT_NEAR(stick->Horizontal(), c.input.x, 1e-4f) << c.name;
        EXPECT_NEAR(stick->Vertical(), c.input.y, 1e-4f) << c.name;
        EXPECT_NEAR(Knob().x, c.knob.x, 1e-3f) << c.name;
        EXPECT_NEAR(Knob().y, c.knob.y, 1e-3f) << c.name;
        ui.ReleaseFinger();
    }
}

TEST_F(Joystick, SnapsByTheSectorOfTheDirection) {
    // Snapping gives -1, 0 or 1 on each axis whatever the length, here half a radius. The cases
    // bracket the sector edges: horizontal switches on between 20 and 30 degrees from up, vertical
    // switches off between 60 and 80.
    stick->snapX = stick->snapY = true;
    struct Case {
        float angleFromUp;
        float horizontal, vertical;
    } cases[] = {{30, 1, 1}, {20, 0, 1}, {80, 1, 0}, {-60, -1, 1}, {170, 0, -1}};
    for (const Case& c : cases) {
        Press(Degrees(c.angleFromUp, kRadius / 2));
        EXPECT_EQ(stick->Horizontal(), c.horizontal) << c.angleFromUp;
        EXPECT_EQ(stick->Vertical(), c.vertical) << c.angleFromUp;
        ui.ReleaseFinger();
    }
}

TEST_F(Joystick, TheFloatingRingAppearsUnderTheFingerAndGoesOnRelease) {
    EXPECT_FALSE(stick->background->gameObject()->activeSelf());
    ui.PressAt(kAt);
    EXPECT_TRUE(stick->background->gameObject()->activeSelf());
    EXPECT_EQ(stick->background->anchoredPosition(), kAt) << "the area starts at the screen's corner";
    ui.MoveTo(kAt + engine::Vector2(0, kRadius));
    EXPECT_NEAR(stick->Vertical(), 1, 1e-4f);
    ui.ReleaseFinger();
    EXPECT_FALSE(stick->background->gameObject()->activeSelf());
    EXPECT_EQ(stick->Direction(), engine::Vector2(0, 0));
    // The knob goes back too, so the next press does not start with an old offset.
    EXPECT_EQ(Knob(), engine::Vector2(0, 0));
}

TEST_F(Joystick, TheReleaseNoticeComesOnTheBikeCourseOnly) {
    int released = 0;
    stick->onJoystickReleased.AddListener([&] { ++released; });
    // The same stick is released once in each mode, so a count of 1 means the mode is looked up
    // during each use, not once at the start.
    for (GameType mode : {GameType::None, GameType::WuzzleRezuv, GameType::BikeMaster}) {
        controller->GameType = mode;
        Press({40, 0});
        ui.ReleaseFinger();
    }
    EXPECT_EQ(released, 1);
}

TEST_F(Joystick, StickAndTouchFieldTakeTwoFingersAtOnce) {
    const engine::Vector2 look = ui.CenterOf(touch->gameObject()) + engine::Vector2(0, 400);
    // Each finger has its own id, and the stick and the field must each follow only the one that
    // pressed them.
    ui.PressAt(kAt, 1);
    ui.PressAt(look, 2);
    ui.MoveTo(kAt + engine::Vector2(2 * kRadius, 0), 1);
    EXPECT_NEAR(stick->Horizontal(), 1, 1e-4f);
    EXPECT_EQ(touch->TouchDist, engine::Vector2(0, 0));
    ui.MoveTo(look + engine::Vector2(-15, 0), 2);
    // The field reports the finger's move in pixels, unlike the stick, which reports radii.
    EXPECT_EQ(touch->TouchDist, engine::Vector2(-15, 0));
    EXPECT_NEAR(stick->Horizontal(), 1, 1e-4f) << "the stick keeps its finger";
    ui.ReleaseFinger(1);
    EXPECT_EQ(stick->Direction(), engine::Vector2(0, 0));
    EXPECT_TRUE(touch->Pressed);
    ui.ReleaseFinger(2);
}

TEST_F(Joystick, ARingOfNoSizeOrAStickOutsideACanvasReadsNothing) {
    // A ring of no size has radius 0, and dividing the offset by it would give no usable number,
    // so the input must stay zero.
    stick->background->SetSizeDelta({0, 0});
    Press({100, 100});
    EXPECT_EQ(stick->Direction(), engine::Vector2(0, 0));
    ui.ReleaseFinger();

    // Made without a canvas above it; the stick reports this within its first frame.
    auto* loose = engine::GameObject::Create("loose")->AddComponent<shell::FloatingJoystick>();
    h.Step();
    EXPECT_TRUE(h.Logged("The Joystick is not placed inside a canvas", engine::LogLevel::Error));
    engine::PointerEventData finger;
    finger.position = {500, 500};
    // The handlers are called directly with a hand-made finger, and must cope with having no
    // canvas.
    loose->OnPointerDown(finger);
    loose->OnDrag(finger);
    EXPECT_EQ(loose->Direction(), engine::Vector2(0, 0));
}
