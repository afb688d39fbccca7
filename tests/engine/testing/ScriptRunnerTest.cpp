/*
 * Plays short scripts on a live canvas and checks what they did through click counts, pointer
 * events, frame counts and error texts. A test that needs objects builds them, steps one frame and
 * then calls Play, which makes a new runner and steps the world until the script finishes or
 * fails. The world, probe and canvas last for the whole test, so a later Play sees what an earlier
 * one changed. Pointer positions are in screen pixels from the bottom left, so the centre of the
 * 1080 x 1920 screen is (540, 960).
 */
#include "ScriptFixture.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/WindowInput.h"
#include "engine/render/window/DesktopInput.h"
#include "engine/routine/DelayedCall.h"
#include "engine/services/Services.h"
#include "engine/services/ads/SimulatedAdsService.h"
#include "engine/services/network/SimulatedNetworkService.h"

using namespace engine;
using scripttest::RT;

namespace {

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class ScriptRunnerTest : public scripttest::ScriptTest {};

// Records what pointers do on its object.
class PointerLog : public Behaviour,
                   public IPointerDownHandler,
                   public IDragHandler,
                   public IPointerUpHandler {
public:
    // One event in the order it arrived. The position is copied at that moment, so a whole gesture
    // can be checked after the script has ended.
    struct Entry {
        char what; // 'd'own, 'm'ove (drag), 'u'p
        int id;
        Vector2 at;
    };
    std::vector<Entry> entries;
    void OnPointerDown(PointerEventData& e) override { entries.push_back({'d', e.pointerId, e.position}); }
    void OnDrag(PointerEventData& e) override { entries.push_back({'m', e.pointerId, e.position}); }
    void OnPointerUp(PointerEventData& e) override { entries.push_back({'u', e.pointerId, e.position}); }
};

TEST_F(ScriptRunnerTest, TapRunsTheListenerOnceAndTheRunEndsAFrameLater) {
    int clicks = 0;
    MakeButton("Play", canvas->transform(), {0, 0}, &clicks);
    h.Step();
    // Read after the setup step, so that only frames stepped by Play are counted.
    const int start = h.world().time().frameCount;
    ASSERT_TRUE(Play("tap Canvas/Play")) << error();
    EXPECT_EQ(clicks, 1);
    // Down in the first frame, up (and the click) in the second, one closing frame.
    EXPECT_EQ(h.world().time().frameCount - start, 3);
    // The status goes on naming the last action once the run is over.
    EXPECT_EQ(runner->status().line, 1);
    EXPECT_EQ(runner->status().action, "tap Canvas/Play");
}

// Each object breaks one condition for a tap, and the buttons share one counter that has to stay
// at 0. The error must therefore name the right cause, and no click may slip through on the way.
TEST_F(ScriptRunnerTest, TapsThatCannotReachSayWhy) {
    int clicks = 0;
    MakeButton("Hidden", canvas->transform(), {0, 600}, &clicks)->gameObject()->SetActive(false);
    MakeButton("Locked", canvas->transform(), {0, 400}, &clicks)->SetInteractable(false);
    MakeButton("Dup", canvas->transform(), {-300, 200}, &clicks);
    MakeButton("Dup", canvas->transform(), {300, 200}, &clicks);
    MakeButton("Under", canvas->transform(), {0, -200}, &clicks);
    // Created after "Under", so it is drawn on top. At 400 x 300 around the same centre it hides
    // the 200 x 100 button entirely.
    Image* cover = UIFactory::CreateImage("Cover", canvas->transform());
    RT(cover)->SetSizeDelta({400, 300});
    RT(cover)->SetAnchoredPosition({0, -200});
    auto* faded = UIFactory::CreateObject("Faded", canvas->transform())->AddComponent<CanvasGroup>();
    faded->SetAlpha(0);
    MakeButton("Ghost", faded->transform(), {0, -600}, &clicks);
    Canvas* off = UIFactory::CreateCanvas("Off", 5);
    MakeButton("Btn", off->transform(), {0, 0}, &clicks);
    // Disables the canvas component only. The object stays active, so the error has to be about
    // the canvas and not about "not active".
    off->SetEnabled(false);
    // Its centre lies at x = 540 + 2000 = 2540, well past the screen width of 1080.
    MakeButton("Far", canvas->transform(), {2000, 0}, &clicks);
    h.Step();

    struct Case {
        const char* path;
        const char* error;
    };
    // The two "Dup" buttons have indices 0 and 1, so the bare name is ambiguous and [2] fits
    // nothing. The texts are compared whole, including the file name that Play gives the script.
    const Case cases[] = {
        {"Canvas/Hidden", "test.play:1: 'Canvas/Hidden' is not active"},
        {"Canvas/Locked", "test.play:1: 'Canvas/Locked' is not interactable"},
        {"Canvas/Nope", "test.play:1: no object at 'Canvas/Nope'"},
        {"Nope/Play", "test.play:1: no object at 'Nope/Play'"},
        {"Canvas/Dup", "test.play:1: 'Canvas/Dup' fits 2 objects: Canvas/Dup[0], Canvas/Dup[1]"},
        {"Canvas/Dup[2]", "test.play:1: no object at 'Canvas/Dup[2]'"},
        {"Canvas/Under", "test.play:1: 'Canvas/Under' is covered by 'Canvas/Cover'"},
        {"Canvas/Faded/Ghost", "test.play:1: 'Canvas/Faded/Ghost' is under a canvas group at alpha 0"},
        {"Off/Btn", "test.play:1: 'Off/Btn' is on a canvas that is not drawn ('Off')"},
        {"Canvas/Far", "test.play:1: the centre of 'Canvas/Far' is off the screen"},
        {"EventSystem", "test.play:1: 'EventSystem' is not on a canvas"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_FALSE(Play(std::string("tap ") + c.path));
        EXPECT_EQ(error(), c.error);
        EXPECT_FALSE(runner->status().ok);
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScriptRunnerTest, AnIndexPicksOneOfSameNamedSiblings) {
    int left = 0, right = 0;
    MakeButton("Dup", canvas->transform(), {-300, 0}, &left);
    MakeButton("Dup", canvas->transform(), {300, 0}, &right);
    h.Step();
    // Indices start at 0 and follow the order of creation here. Tapping one button twice and the
    // other once makes a swap of the two show up in the counts.
    ASSERT_TRUE(Play("tap Canvas/Dup[1]\ntap Canvas/Dup[1]\ntap Canvas/Dup[0]")) << error();
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 2);
}

TEST_F(ScriptRunnerTest, DragAndStickUseOneFingerFromDownToUp) {
    Image* pad = UIFactory::CreateImage("Pad", canvas->transform());
    // The pad covers x 240 to 840 and y 660 to 1260, so both gestures below start and end on it.
    RT(pad)->SetSizeDelta({600, 600});
    auto* log = pad->gameObject()->AddComponent<PointerLog>();
    h.Step();

    ASSERT_TRUE(Play("drag Canvas/Pad 200 -100 0.25")) << error();
    ASSERT_GE(log->entries.size(), 3u);
    EXPECT_EQ(log->entries.front().what, 'd');
    EXPECT_EQ(log->entries.front().at, Vector2(540, 960));
    EXPECT_EQ(log->entries.back().what, 'u');
    for (const auto& e : log->entries)
        EXPECT_EQ(e.id, engine::testing::ScriptRunner::kFinger);
    // The last move reaches the end point before the finger lifts: 540 + 200 = 740 and 960 - 100 =
    // 860.
    EXPECT_EQ(log->entries[log->entries.size() - 2].what, 'm');
    EXPECT_EQ(log->entries[log->entries.size() - 2].at, Vector2(740, 860));
    // A quarter of a second is 15 frames at 60 a second, so 10 entries is a loose lower limit.
    EXPECT_GE(log->entries.size(), 10u); // moved over many frames, not in one jump

    // Cleared so that the indices below count from the stick. The refused stick that follows must
    // add nothing, or the count of three would be wrong.
    log->entries.clear();
    EXPECT_FALSE(Play("stick 1 0 0.5"));
    EXPECT_EQ(error(), "test.play:1: no stick to hold: the game has no on-screen stick");

    // The runner asks the probe where the stick is, so this is set before Play. 150 is the travel
    // at full tilt: 0.5 and -1 move the finger by 75 and -150 pixels.
    probe.stick = [&](std::string&) { return engine::testing::StickTarget{pad->gameObject(), 150.f}; };
    const int start = h.world().time().frameCount;
    ASSERT_TRUE(Play("stick 0.5 -1 0.5")) << error();
    // Unlike a drag, the stick jumps to its place in one move and then rests, so the held frames
    // add no entries.
    ASSERT_EQ(log->entries.size(), 3u);
    EXPECT_EQ(log->entries[0].what, 'd');
    EXPECT_EQ(log->entries[1].what, 'm');
    EXPECT_EQ(log->entries[1].at, Vector2(540 + 75, 960 - 150));
    EXPECT_EQ(log->entries[2].what, 'u');
    for (const auto& e : log->entries)
        EXPECT_EQ(e.id, engine::testing::ScriptRunner::kStickFinger);
    // Down, moved, held half a second (30 frames), up, a closing frame.
    EXPECT_EQ(h.world().time().frameCount - start, 1 + 1 + 30 + 1);
}

TEST_F(ScriptRunnerTest, KeysGoThroughTheKeyMapAndAreHeld) {
    Image* jump = UIFactory::CreateImage("JumpButton", canvas->transform());
    RT(jump)->SetSizeDelta({200, 200});
    auto* log = jump->gameObject()->AddComponent<PointerLog>();
    h.Step();
    int heldFrames = 0;
    // Adds 1 in each frame where Space is down, so the sum is the length of the hold in frames.
    // The hook stays in the world and goes on counting during the second script.
    h.world().AddHook(FramePhase::PreUpdate, 0, [&] { heldFrames += Input::GetKey(KeyCode::Space); });

    ASSERT_TRUE(Play("key space 0.5")) << error(); // no key map: the key alone
    EXPECT_EQ(heldFrames, 30);
    EXPECT_TRUE(log->entries.empty());

    // From here on key presses also reach the on-screen button; before it existed the log stayed
    // empty.
    DesktopInput keyMap(InputSystem::Get()); // the window's, as the binary makes it headless
    heldFrames = 0;
    ASSERT_TRUE(Play("key \"space\" 0.25\nkey w")) << error();
    // 0.25 s is 15 frames. "key w" adds neither to this count nor to the button's log.
    EXPECT_EQ(heldFrames, 15);
    ASSERT_EQ(log->entries.size(), 2u); // held its on-screen button
    EXPECT_EQ(log->entries[0].what, 'd');
    EXPECT_EQ(log->entries[1].what, 'u');
}

TEST_F(ScriptRunnerTest, WaitsForObjectsAndScenesWithTimeouts) {
    int clicks = 0;
    Button* late = MakeButton("Late", canvas->transform(), {0, 0}, &clicks);
    late->gameObject()->SetActive(false);
    h.Step();
    Ref<GameObject> lateObject = late->gameObject();
    // Shows the object once the clock has passed 1 s, which is within the script's timeout of 2 s.
    h.world().AddHook(FramePhase::PreUpdate, 0, [&] {
        if (h.world().time().unscaledTime > 1.0 && lateObject) lateObject->SetActive(true);
    });
    ASSERT_TRUE(Play("wait-for Canvas/Late 2\ntap Canvas/Late")) << error();
    EXPECT_EQ(clicks, 1);

    lateObject->SetActive(false);
    const double t0 = h.world().time().unscaledTime;
    // Disarms the hook. The clock is already past 1 s, so the hook would otherwise show the object
    // again in the next frame and the wait would succeed.
    lateObject = nullptr;
    EXPECT_FALSE(Play("# waits\nwait-for Canvas/Late 0.5"));
    EXPECT_EQ(error(), "test.play:2: 'Canvas/Late' is not on after 0.5 s: 'Canvas/Late' is not active");
    // The tolerance is two frames of 1/60 s.
    EXPECT_NEAR(h.world().time().unscaledTime - t0, 0.5, 1.0 / 30);

    // Both names have to be in the table: "home" is known but not loaded and so times out, while
    // "shop" is not known and gets an error about the name instead.
    h.SetBuildTable({{0, "boot", [](Scene) {}}, {1, "home", [](Scene) {}}});
    h.LoadScene("boot");
    EXPECT_FALSE(Play("wait-scene home 0.25"));
    EXPECT_EQ(error(), "test.play:1: scene 'home' is not loaded after 0.25 s (loaded: boot)");
    EXPECT_FALSE(Play("wait-scene shop"));
    EXPECT_EQ(error(), "test.play:1: no scene named 'shop'");
    // Scheduled before Play but run by the frames that Play steps, so the scene arrives halfway
    // through the 1 s wait.
    DelayedCall::After(nullptr, 0.5, [] { SceneManager::LoadScene("home"); });
    ASSERT_TRUE(Play("wait-scene home 1")) << error();
}

TEST_F(ScriptRunnerTest, WaitsCountTheFrameClock) {
    const int f0 = h.world().time().frameCount;
    // "wait 0" has no share in the sum below: it ends in the frame it starts in.
    ASSERT_TRUE(Play("wait 1\nwait-frames 5\nwait 0")) << error();
    // The first frame starts the wait, 60 more make the second, five more, then the closing frame.
    EXPECT_EQ(h.world().time().frameCount - f0, 1 + 60 + 5 + 1);
}

TEST_F(ScriptRunnerTest, ServicesAndClockFollowTheScript) {
    const double now = h.world().wallClock().NowSeconds();
    ASSERT_TRUE(Play("network off\nads next no-reward\nclock -3600")) << error();
    EXPECT_FALSE(Services::Network().isReachable());
    EXPECT_EQ(Services::As<SimulatedAdsService>()->nextShowOutcome(), AdShowOutcome::NoReward);
    // The clock went back 3600 s; the 100 s of slack leaves room for the time that passes during
    // the run.
    EXPECT_LT(h.world().wallClock().NowSeconds(), now - 3500);
    // Settings outlive the script that made them, so this one has to turn the network back on and
    // replace the pending ad outcome.
    ASSERT_TRUE(Play("network on\nads next fail")) << error();
    EXPECT_TRUE(Services::Network().isReachable());
    EXPECT_EQ(Services::As<SimulatedAdsService>()->nextShowOutcome(), AdShowOutcome::Fail);
}

TEST_F(ScriptRunnerTest, QuitEndsTheRunAndSkipsTheRest) {
    int clicks = 0;
    MakeButton("Play", canvas->transform(), {0, 0}, &clicks);
    h.Step();
    // Quitting counts as finishing, not as a failure, so Play returns true although the second
    // line never ran.
    ASSERT_TRUE(Play("quit\ntap Canvas/Play")) << error();
    EXPECT_TRUE(h.world().quitRequested());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(runner->status().line, 1);
}

TEST_F(ScriptRunnerTest, ListUiShowsInteractiveObjectsSortedWithState) {
    MakeButton("Play", canvas->transform(), {0, 0}, nullptr);
    MakeButton("Locked", canvas->transform(), {0, 400}, nullptr)->SetInteractable(false);
    MakeButton("Hidden", canvas->transform(), {0, 600}, nullptr)->gameObject()->SetActive(false);
    auto* toggle = UIFactory::CreateImage("Sound", canvas->transform());
    RT(toggle)->SetSizeDelta({100, 100});
    RT(toggle)->SetAnchoredPosition({-400, -800});
    toggle->gameObject()->AddComponent<Toggle>();
    Image* pad = UIFactory::CreateImage("Pad", canvas->transform());
    RT(pad)->SetSizeDelta({1080, 600});
    // Spans y 0 to 600 over the full width. Being created after "Sound", it lies on top of it.
    RT(pad)->SetAnchoredPosition({0, -660});
    // The pointer handlers are what get a plain image listed, as a "pointer-area".
    pad->gameObject()->AddComponent<PointerLog>();
    h.Step();
    ASSERT_TRUE(Play("list-ui")) << error();
    // Rows are sorted by path, not by creation, and the inactive "Hidden" is left out. A rectangle
    // is left, bottom, width, height: "Locked" starts at 540 - 100 = 440 and 960 + 400 - 50 =
    // 1310.
    EXPECT_EQ(printed, "Canvas/Locked\tbutton\toff\t440,1310,200,100\n"
                       "Canvas/Pad\tpointer-area\ton\t0,0,1080,600\n"
                       "Canvas/Play\tbutton\ton\t440,910,200,100\n"
                       "Canvas/Sound\ttoggle\toff\t90,110,100,100\n"); // under the pad, drawn later
}

} // namespace
