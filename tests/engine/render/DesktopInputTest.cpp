/*
 * Feeds hand-made SDL events to DesktopInput and checks the touches, keys and button presses that
 * reach the game. Events go in through Send, and the results are read after the world has stepped.
 * Direction keys become a finger dragged from a starting point, action keys press the on-screen
 * button that belongs to them, and the mouse acts as a touch. The window is attached at 540x960
 * while the buttons are laid out for 1080x1920, so window positions are half the canvas ones.
 */
#include "engine/render/window/DesktopInput.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UI.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {
// Placed on a button to record what the pointer does to it: held shows whether a press is still
// down, and presses counts them, so a press repeated on every frame would be noticed.
struct HoldProbe : Behaviour, IPointerDownHandler, IPointerUpHandler {
    bool held = false;
    int presses = 0;
    void OnPointerDown(PointerEventData&) override { held = true, ++presses; }
    void OnPointerUp(PointerEventData&) override { held = false; }
};

SDL_Event KeyEvent(SDL_Scancode sc, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = sc;
    return e;
}

SDL_Event MouseButtonEvent(int x, int y, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

class DesktopInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        desk = std::make_unique<DesktopInput>(InputSystem::Get());
        desk->Attach(540, 960);
        UIFactory::EnsureEventSystem();
        canvas = UIFactory::CreateCanvas("HUD");
    }
    // The screen size is process-wide and outlives the Harness, so it is put back for the tests
    // that follow.
    void TearDown() override { Screen::SetResolution(1080, 1920); }
    Button* MakeButton(const char* name, Vector2 anchoredPosition) {
        Button* b = UIFactory::CreateButton(name, canvas->transform(), name);
        // Anchored to the canvas's bottom left with the pivot in the middle, so anchoredPosition
        // is the centre of a 200x200 button, measured upwards from the bottom.
        static_cast<RectTransform*>(b->transform())
            ->SetLayout({0, 0}, {0, 0}, {0.5f, 0.5f}, anchoredPosition, {200, 200});
        return b;
    }
    // Also requires that DesktopInput reports the event as handled.
    void Send(const SDL_Event& e) { ASSERT_TRUE(desk->Handle(e)); }
    engine::testing::Harness h;
    // Declared after the Harness, so it is destroyed first, while the world it was made for still
    // exists.
    std::unique_ptr<DesktopInput> desk;
    Canvas* canvas = nullptr;
};
} // namespace

TEST_F(DesktopInputTest, DirectionKeysDriveTheStickFinger) {
    // The finger driven by the direction keys has id 2. The pointer leads into the current touch
    // list, so it is looked up again after further steps; null means the finger is up.
    const auto stick = [&]() -> const Touch* {
        for (const Touch& t : InputSystem::Get().touches())
            if (t.fingerId == 2) return &t;
        return nullptr;
    };
    Send(KeyEvent(SDL_SCANCODE_W, true));
    Send(KeyEvent(SDL_SCANCODE_RIGHT, true));
    h.Step(2);
    const Touch* t = stick();
    ASSERT_NE(t, nullptr);
    const Vector2 d = t->position - t->startPosition;
    EXPECT_GT(d.x, 0.f);
    EXPECT_GT(d.y, 0.f);
    EXPECT_NEAR(d.x, d.y, 0.5f); // up and right together: the diagonal
    EXPECT_TRUE(InputSystem::Get().GetKey(KeyCode::W));

    Send(KeyEvent(SDL_SCANCODE_W, false));
    h.Step();
    const Vector2 d2 = stick()->position - stick()->startPosition;
    EXPECT_GT(d2.x, 0.f);
    EXPECT_NEAR(d2.y, 0.f, 0.5f); // right only
    Send(KeyEvent(SDL_SCANCODE_RIGHT, false));
    h.Step(2);
    // With the last direction key released the finger is lifted, not just moved back to its start.
    EXPECT_EQ(stick(), nullptr);
}

TEST_F(DesktopInputTest, HeldKeysHoldTheirButtonsAndClicksAreTouches) {
    auto* jump = MakeButton("BtnJump", {900, 300})->gameObject()->AddComponent<HoldProbe>();
    auto* kick = MakeButton("Kick", {600, 300})->gameObject()->AddComponent<HoldProbe>();
    Button* play = MakeButton("Play", {300, 1500});
    int clicks = 0;
    play->onClick.AddListener([&] { ++clicks; });
    h.Step();

    Send(KeyEvent(SDL_SCANCODE_SPACE, true));
    h.Step(3);
    // Space holds BtnJump and leaves Kick alone; F, further down, presses Kick.
    EXPECT_TRUE(jump->held);
    EXPECT_FALSE(kick->held);
    EXPECT_TRUE(InputSystem::Get().GetKey(KeyCode::Space)); // the key itself reads too, for input actions
    Send(KeyEvent(SDL_SCANCODE_SPACE, false));
    h.Step(2);
    EXPECT_FALSE(jump->held);
    // Three steps with the key down still count as one press.
    EXPECT_EQ(jump->presses, 1);

    Send(KeyEvent(SDL_SCANCODE_F, true));
    h.Step();
    Send(KeyEvent(SDL_SCANCODE_F, false));
    h.Step(2);
    EXPECT_EQ(kick->presses, 1);
    EXPECT_FALSE(kick->held);

    // The window is half the reference size: the Play button's centre is at (150, 960 - 750) from the top.
    Send(MouseButtonEvent(150, 210, true));
    h.Step();
    Send(MouseButtonEvent(150, 210, false));
    h.Step(2);
    EXPECT_EQ(clicks, 1);
}

TEST(DesktopInputKeys, ScancodesMapToKeyCodes) {
    // SDL numbers the digit keys 1 to 9 and then 0, so 0 is checked apart from 1. A key without a
    // mapping, here the keypad 5, gives None.
    const std::pair<SDL_Scancode, KeyCode> cases[] = {
        {SDL_SCANCODE_A, KeyCode::A},         {SDL_SCANCODE_Z, KeyCode::Z},          {SDL_SCANCODE_1, KeyCode::Alpha1},
        {SDL_SCANCODE_0, KeyCode::Alpha0},    {SDL_SCANCODE_F12, KeyCode::F12},      {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
        {SDL_SCANCODE_UP, KeyCode::UpArrow},  {SDL_SCANCODE_SPACE, KeyCode::Space},  {SDL_SCANCODE_KP_5, KeyCode::None},
    };
    for (const auto& [sc, key] : cases) EXPECT_EQ(DesktopInput::KeyFromScancode(sc), key) << SDL_GetScancodeName(sc);
}
