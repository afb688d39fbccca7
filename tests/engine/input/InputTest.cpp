/*
 * Feeds scripted and window events into the input system and reads them back through Input,
 * InputAction and PlayerInput. Events are queued first and become visible when the harness steps a
 * frame, so the number of steps between an event and its check matters. Edge states such as key
 * down or a touch's Ended phase last one frame. The tests share the fixture's harness and the
 * scripted source of the global InputSystem.
 */
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PlayerInput.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/WindowInput.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The harness is declared before the input reference, so it is built first. The window test
// changes the global screen size, so TearDown puts 1080 x 1920 back for whichever test runs next.
struct Devices : ::testing::Test {
    engine::testing::Harness h;
    ScriptedInput& in = InputSystem::Get().scripted();
    void TearDown() override { Screen::SetResolution(1080, 1920); }
};

TEST_F(Devices, KeysDownHeldUpOneFrameEach) {
    in.KeyDown(KeyCode::W);
    h.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    // With no new event in this frame the press edge is gone, but the key still counts as held.
    h.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    in.KeyUp(KeyCode::W);
    h.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_FALSE(Input::GetKey(KeyCode::W));

    // A tap within one frame still shows its press for a frame, then its release.
    in.Tap(KeyCode::Space);
    h.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
    h.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    // In the release frame the key no longer counts as held, and W was let go earlier.
    EXPECT_FALSE(Input::anyKey());
}

TEST_F(Devices, TouchPhasesAndScheduledSteps) {
    in.TouchDown(4, {100, 200});
    in.TouchMove(4, {130, 200}); // moves wait until the press has been seen
    h.Step();
    // GetTouch takes an index from 0 to touchCount - 1, not a finger id, so finger 4 is found at
    // index 0.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 200));
    h.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is measured from the previous frame's position: 130 - 100 = 30.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, 0));
    h.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    // The release has to land in the last frame of the 0.1 s that follow, because Ended shows for
    // one frame and the next step drops the touch.
    in.After(0.1, [](ScriptedInput& s) { s.TouchUp(4); });
    h.StepSeconds(0.1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    h.Step();
    EXPECT_EQ(Input::touchCount(), 0);
    // No touches are left, so the index is out of range and the call logs an error.
    Input::GetTouch(3);
    EXPECT_TRUE(h.Logged("Index out of bounds", LogLevel::Error));
}

TEST_F(Devices, AxesSmoothTowardsTheKeys) {
    in.KeyDown(KeyCode::D);
    h.Step();
    // The raw axis jumps to 1 in the first frame, while the smoothed one is still strictly between
    // 0 and 1.
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.f);
    EXPECT_GT(Input::GetAxis("Horizontal"), 0.f);
    EXPECT_LT(Input::GetAxis("Horizontal"), 1.f);
    h.StepSeconds(0.5);
    // An exact comparison: the smoothed value must reach 1 and stop there, not just creep towards
    // it.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.f);
    Input::GetAxis("Nope");
    EXPECT_TRUE(h.Logged("Input Axis Nope is not setup.", LogLevel::Error));
}

TEST_F(Devices, ActionCallbacksInOrderForAPressAndRelease) {
    InputAction jump("Jump", InputActionType::Button);
    jump.AddBinding("<Keyboard>/space").AddBinding("<Touchscreen>/press");
    std::vector<std::string> log;
    jump.started.AddListener([&](const InputActionContext& c) {
        // std::to_string prints a float with six decimals, hence "1.000000" below. The bool in the
        // canceled listener is promoted to int and prints as "0".
        log.push_back("started " + std::to_string(c.ReadValue<float>()));
    });
    jump.performed.AddListener([&](const InputActionContext&) { log.push_back("performed"); });
    jump.canceled.AddListener([&](const InputActionContext& c) {
        log.push_back("canceled " + std::to_string(c.ReadValueAsButton()));
    });
    jump.Enable();
    in.KeyDown(KeyCode::Space);
    h.Step();
    EXPECT_TRUE(jump.WasPressedThisFrame());
    EXPECT_EQ(log, (std::vector<std::string>{"started 1.000000", "performed"}));
    // Holding the key for three more frames must not fire started or performed again.
    h.Step(3);
    EXPECT_EQ(log.size(), 2u);
    in.KeyUp(KeyCode::Space);
    h.Step();
    EXPECT_TRUE(jump.WasReleasedThisFrame());
    EXPECT_EQ(log.back(), "canceled 0");
    jump.Disable();
    in.Tap(KeyCode::Space);
    // A tap needs one frame for its press and one for its release. The log stays at started,
    // performed and canceled, since a disabled action reports neither.
    h.Step(2);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(Devices, ValueActionFromAKeyCompositeAndTheControlScheme) {
    auto asset = std::make_shared<InputActionAsset>();
    asset->AddControlScheme("KeyboardMouse", {InputDevice::Keyboard, InputDevice::Mouse});
    asset->AddControlScheme("Touch", {InputDevice::Touchscreen});
    asset->AddAction("Move", InputActionType::Value)
        .AddCompositeBinding2D("<Keyboard>/w", "<Keyboard>/s", "<Keyboard>/a", "<Keyboard>/d");
    asset->AddAction("Fire").AddBinding("<Touchscreen>/press");
    GameObject* player = GameObject::Create("Player");
    auto* pi = player->AddComponent<PlayerInput>();
    pi->SetActions(asset);
    // A scheme is already chosen before any device has been used.
    EXPECT_EQ(pi->currentControlScheme(), "KeyboardMouse");
    std::vector<Vector2> moves;
    pi->SetMessageHandler("Move", player, [&](const InputValue& v) { moves.push_back(v.Get<Vector2>()); });
    int changes = 0;
    // Attached after SetActions, so the initial choice of scheme is not counted and only the
    // switch to touch is.
    pi->onControlsChanged.AddListener([&](PlayerInput&) { ++changes; });

    // Both keys go down before one step, so the composite reports a single value. Up and right add
    // to (1, 1), which is scaled to length 1, giving 0.7071 on both axes.
    in.KeyDown(KeyCode::W);
    in.KeyDown(KeyCode::D);
    h.Step();
    in.KeyUp(KeyCode::W);
    in.KeyUp(KeyCode::D);
    h.Step();
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_NEAR(moves[0].x, 0.7071f, 1e-4f);
    EXPECT_NEAR(moves[0].y, 0.7071f, 1e-4f);
    EXPECT_EQ(moves[1], Vector2(0, 0)); // cancelled: back to rest

    in.TouchDown(0, {10, 10});
    h.Step();
    EXPECT_EQ(pi->currentControlScheme(), "Touch");
    EXPECT_EQ(changes, 1);
    Object::DestroyImmediate(player); // the asset outlives it without calling into it
    // The finger lifts after the player is gone, while the asset still has Fire bound to that
    // press.
    in.TouchUp(0);
    h.Step(2);
}

TEST_F(Devices, WindowKeysAndMouseStandInForFingers) {
    WindowInput& win = InputSystem::Get().window();
    win.Attach(1000, 2000);
    EXPECT_EQ(Screen::width(), 1000);
    // Touch is reported as unsupported even though the mouse produces touches below.
    EXPECT_FALSE(Input::touchSupported());
    win.OnMouseMove(300, 500); // from the top
    win.OnMouseButton(0, true);
    h.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // Window coordinates count from the top and touch positions from the bottom, so y is 2000 -
    // 500 = 1500.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(300, 1500));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    win.OnMouseButton(0, false);
    // One frame shows the touch ending and the next removes it.
    h.Step(2);
    EXPECT_EQ(Input::touchCount(), 0);

    // W and D: a finger on the stick, pushed up and right.
    win.OnKey(KeyCode::W, true);
    win.OnKey(KeyCode::D, true);
    h.Step(2);
    // The stick finger has id 2, apart from the mouse's finger 0, so it is looked up by id rather
    // than by index.
    const Touch* stick = InputSystem::Get().FindTouch(2);
    ASSERT_NE(stick, nullptr);
    // The finger is held 80 pixels from this point. On the diagonal that is about 56.6 on both
    // axes, or roughly (256.6, 416.6).
    const Vector2 anchor{200, 360};
    const Vector2 d = Normalized(Vector3(stick->position - anchor, 0));
    EXPECT_NEAR(d.x, 0.7071f, 1e-3f);
    EXPECT_NEAR(glm::length(stick->position - anchor), 80.f, 0.01f);
    // The window key drives the stick and still reads as an ordinary key.
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    win.OnKey(KeyCode::W, false);
    win.OnKey(KeyCode::D, false);
    h.Step(2);
    EXPECT_EQ(InputSystem::Get().FindTouch(2), nullptr);
    EXPECT_EQ(KeyCodeFromName("Left Shift"), KeyCode::LeftShift);
    // A name that is also the start of a longer one must resolve to its own key.
    EXPECT_EQ(KeyCodeFromName("Left"), KeyCode::LeftArrow);
}

} // namespace
