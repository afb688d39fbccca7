/*
 * Runs panels through showing, hiding and sharing dim backgrounds, frame by frame. Templates build
 * a UI root with its manager and a panel that each test adjusts through g_author. Showing a panel
 * takes a background out of the manager's queue and hiding it puts one back, so the queue length
 * returned by Idle() tells how many are free. Tests at time scale zero show that the animations
 * follow real time. The closing Anim test checks the duration arithmetic without a scene.
 */
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIBackground.h"
#include "framework/ui/UIManagerSingleton.h"
#include "framework/ui/UIPanel.h"

#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <functional>

using namespace framework;
using engine::GameObject;
using engine::Vector3;

namespace {

// Passes itself to the base template, which gives the singleton a concrete component type that can
// be attached to an object.
class TestUIManager : public UIManagerSingleton<TestUIManager> {};

// A panel class as the game writes them: counts the hooks its element's events reach.
class CountingPanel : public BaseUI {
public:
    // Plain counts rather than flags, so that an event raised twice shows up as 2.
    int inStart = 0, inFinish = 0, outStart = 0, outFinish = 0;
    void OnInAnimationStart() override { ++inStart; }
    void OnInAnimationFinish() override { ++inFinish; }
    void OnOutAnimationStart() override { ++outStart; }
    void OnOutAnimationFinish() override { ++outFinish; }
};

// How the next "TestPanel" is authored.
std::function<void(UIPanel&)> g_author;

// Show and Hide are refused with a warning when no animation of their direction is enabled, so the
// templates switch on one for both.
void FadeBoth(UIElement& e) {
    e.inAnimations.fade.enabled = true;
    e.outAnimations.fade.enabled = true;
}

void RegisterTemplates() {
    // The templates are registered once per process, while the objects made from them are new in
    // each test.
    static bool done = false;
    if (done) return;
    done = true;
    engine::Templates::Register("TestDim", [](GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<engine::Canvas>();
        root.AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.8f});
        FadeBoth(*root.AddComponent<UIElement>());
        root.AddComponent<UIBackground>();
    });
    engine::Templates::Register("TestUIRoot", [](GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<engine::Canvas>();
        auto* manager = root.AddComponent<TestUIManager>();
        manager->backgroundTemplate = "TestDim";
        // The authored background comes from the same template as the copies. Together with one
        // copy it makes the two idle backgrounds that the tests start from.
        GameObject* authored = engine::Instantiate("TestDim", root.transform());
        manager->background = authored->GetComponent<UIBackground>();
    });
    engine::Templates::Register("TestPanel", [](GameObject& root) {
        auto* rt = root.AddComponent<engine::RectTransform>();
        // Size, pivot and position feed the off-screen figures in
        // MoveInStartsOffScreenByDirection, so changing them here changes that table.
        rt->SetSizeDelta({200, 100});
        rt->SetPivot({0.25f, 0.75f});
        rt->SetAnchoredPosition3D({30, 40, 5});
        auto* canvas = root.AddComponent<engine::Canvas>();
        canvas->SetOverrideSorting(true);
        // The background of a shown panel is expected one below this, at 9.
        canvas->SetSortingOrder(10);
        root.AddComponent<engine::CanvasGroup>();
        auto* panel = root.AddComponent<UIPanel>();
        FadeBoth(*panel);
        root.AddComponent<CountingPanel>()->BindAnimationEvents();
        // Read when a panel is instantiated, not when the template is registered, so one template
        // serves all tests. It runs last and can therefore override the fades set above.
        if (g_author) g_author(*panel);
    });
}

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTemplates();
        uiRoot = engine::Instantiate("TestUIRoot");
        manager = uiRoot->GetComponent<TestUIManager>();
    }
    // Both are global state. A test that leaves the time scale at zero would otherwise freeze
    // scaled time for the tests after it.
    void TearDown() override {
        g_author = nullptr;
        engine::Time::SetTimeScale(1.f);
    }
    // The author function is set just for the duration of Instantiate, so a later panel does not
    // inherit it. Without a parent the panel goes under the UI root.
    UIPanel* MakePanel(std::function<void(UIPanel&)> author = nullptr, engine::Transform* parent = nullptr) {
        g_author = std::move(author);
        GameObject* go = engine::Instantiate("TestPanel", parent ? parent : uiRoot->transform());
        g_author = nullptr;
        return go->GetComponent<UIPanel>();
    }
    static CountingPanel* Hooks(UIPanel* p) { return p->GetComponent<CountingPanel>(); }
    std::size_t Idle() const { return manager->backgroundQueue.size(); }

    engine::testing::Harness h;
    GameObject* uiRoot = nullptr;
    TestUIManager* manager = nullptr;
};

auto StartHidden = [](UIPanel& p) { p.startHidden = true; };

TEST_F(PanelTest, ShowOnAVisiblePanelAndHideOnAHiddenOneDoNothing) {
    EXPECT_EQ(Idle(), 2u); // one copy and the authored background
    UIPanel* p = MakePanel(StartHidden);
    // startHidden takes effect in the panel's first frame.
    h.Step(1);
    EXPECT_FALSE(p->isVisible);
    EXPECT_FALSE(p->canvas->enabled());
    EXPECT_EQ(Hooks(p)->outStart, 0); // an instant hide raises no out-events

    // The panel is hidden already and holds no background, so the queue must not grow to 3.
    p->Hide(false);
    EXPECT_EQ(Idle(), 2u);
    Hooks(p)->Show();
    // A second Show must not take another background: the queue goes from 2 to 1, not to 0.
    Hooks(p)->Show();
    EXPECT_EQ(Idle(), 1u);
    h.StepSeconds(0.5);
    EXPECT_TRUE(p->canvas->enabled());
    EXPECT_EQ(Hooks(p)->inStart, 1);
    EXPECT_EQ(Hooks(p)->inFinish, 1);

    Hooks(p)->Hide();
    // The repeated Hide must not hand the background back twice, which would leave 3 in the queue.
    Hooks(p)->Hide();
    EXPECT_EQ(Idle(), 2u);
    h.StepSeconds(0.5);
    EXPECT_FALSE(p->canvas->enabled());
    EXPECT_EQ(Hooks(p)->outStart, 1);
    EXPECT_EQ(Hooks(p)->outFinish, 1);
}

TEST_F(PanelTest, HideInTheFrameOfShowEndsHiddenWithTheBackgroundBack) {
    UIPanel* p = MakePanel(StartHidden);
    h.Step(1);
    p->Show(false);
    EXPECT_EQ(Idle(), 1u);
    p->Hide(false); // same frame: the show routine is stopped before the layer comes on
    h.Step(1);
    EXPECT_FALSE(p->canvas->enabled());
    // The extra second would expose a show routine that survived the Hide and switched the canvas
    // on later.
    h.StepSeconds(1);
    EXPECT_FALSE(p->isVisible);
    EXPECT_FALSE(p->canvas->enabled());
    EXPECT_EQ(Idle(), 2u);
}

TEST_F(PanelTest, ThreeVisiblePanelsGrowTheBackgroundQueue) {
    UIPanel* panels[] = {MakePanel(), MakePanel(), MakePanel()};
    h.Step(1); // each starts visible and takes a background at its first frame
    // Two idle backgrounds serve three panels, so the manager has to make a third, and none is
    // left over.
    EXPECT_EQ(Idle(), 0u);
    EXPECT_NE(panels[0]->bg, panels[1]->bg);
    EXPECT_NE(panels[1]->bg, panels[2]->bg);
    EXPECT_NE(panels[0]->bg, panels[2]->bg);
    EXPECT_EQ(uiRoot->GetComponentsInChildren<UIBackground>(true).size(), 3u);
    // The panel sorts at 10, so 9 places its background directly beneath it.
    EXPECT_EQ(panels[2]->bg->canvas->sortingOrder(), 9);
    for (UIPanel* p : panels)
        p->Hide(false);
    h.StepSeconds(1);
    // The background made on demand stays in the queue, which grows from 2 to 3 for good in this
    // test.
    EXPECT_EQ(Idle(), 3u);
    for (const auto& bg : manager->backgroundQueue)
        EXPECT_FALSE(bg->canvas->enabled());
}

TEST_F(PanelTest, FullShowAndHideAtTimeScaleZero) {
    UIPanel* p = MakePanel([](UIPanel& p) {
        p.startHidden = true;
        p.inAnimations.move.enabled = true;
        p.inAnimations.move.moveDirection = MoveDirection::Bottom;
        p.outAnimations.scale.enabled = true;
    });
    h.Step(1);
    // Set after the first frame and kept at zero for the whole show and hide, so an animation on
    // scaled time would stand still.
    engine::Time::SetTimeScale(0.f);
    p->Show(false);
    h.Step(2);
    EXPECT_NE(p->rectTransform->anchoredPosition3D(), Vector3(30, 40, 5)); // on its way in
    h.StepSeconds(0.5);
    EXPECT_FALSE(p->isShowing());
    // Compared exactly, not approximately: the move must end on the authored position and not
    // merely close to it.
    EXPECT_EQ(p->rectTransform->anchoredPosition3D(), Vector3(30, 40, 5));
    EXPECT_FLOAT_EQ(p->canvasGroup->alpha(), 1.f);
    EXPECT_TRUE(p->canvas->enabled());
    EXPECT_TRUE(p->bg->canvas->enabled());
    EXPECT_EQ(Hooks(p)->inFinish, 1);

    p->Hide(false);
    h.StepSeconds(0.5);
    EXPECT_FALSE(p->isHiding());
    EXPECT_FALSE(p->canvas->enabled());
    EXPECT_FLOAT_EQ(p->canvasGroup->alpha(), 0.f);
    // The scale-out leaves the panel at 0.4 of its size; hiding does not reset it.
    EXPECT_NEAR(p->transform()->localScale().x, 0.4f, 1e-5f);
    EXPECT_EQ(Hooks(p)->outFinish, 1);
    for (const auto& bg : manager->backgroundQueue)
        EXPECT_FALSE(bg->canvas->enabled());
}

TEST_F(PanelTest, MoveInStartsOffScreenByDirection) {
    // Root 1080 x 1920; panel 200 x 100 with pivot (0.25, 0.75) resting at (30, 40, 5):
    // X = 540 + 200 * 0.25 = 590, Y = 960 + 100 * 0.75 = 1035.
    const std::pair<MoveDirection, Vector3> table[] = {
        {MoveDirection::Left, {-590, 40, 5}},          {MoveDirection::Right, {590, 40, 5}},
        {MoveDirection::Top, {30, 1035, 5}},           {MoveDirection::Bottom, {30, -1035, 5}},
        {MoveDirection::TopLeft, {-590, 1035, 5}},     {MoveDirection::TopCenter, {0, 1035, 5}},
        {MoveDirection::TopRight, {590, 1035, 5}},     {MoveDirection::MiddleLeft, {-590, 0, 5}},
        {MoveDirection::MiddleCenter, {0, 0, 5}},      {MoveDirection::MiddleRight, {590, 0, 5}},
        {MoveDirection::BottomLeft, {-590, -1035, 5}}, {MoveDirection::BottomCenter, {0, -1035, 5}},
        {MoveDirection::BottomRight, {590, -1035, 5}}, {MoveDirection::CustomPosition, {7, 8, 9}},
    };
    // Left and Right keep the resting y of 40, while MiddleLeft and MiddleRight set it to 0; in
    // the same way Top keeps x = 30 and TopCenter uses 0. The z of 5 stays, except for the custom
    // position, which replaces all three coordinates.
    for (const auto& [direction, start] : table) {
        UIPanel* p = MakePanel([direction](UIPanel& p) {
            p.startHidden = true;
            p.inAnimations.move.enabled = true;
            p.inAnimations.move.moveDirection = direction;
            p.inAnimations.move.customPosition = {7, 8, 9};
            p.inAnimations.move.startDelay = 1.f; // holds the start position
        });
        h.Step(1);
        p->Show(false);
        h.Step(1);
        EXPECT_EQ(p->rectTransform->anchoredPosition3D(), start) << static_cast<int>(direction);
        // Covers the 1 s delay plus the default move time of 0.3 s, which the Anim test shows as
        // 0.4 to 0.7.
        h.StepSeconds(1.4);
        EXPECT_EQ(p->rectTransform->anchoredPosition3D(), Vector3(30, 40, 5));
        // Removes the panel before the next direction is tried, so the panels do not pile up under
        // the root.
        engine::Object::DestroyImmediate(p->gameObject());
    }
}

TEST_F(PanelTest, InEventsFollowTheirDelayInRealTime) {
    UIPanel* p = MakePanel([](UIPanel& p) {
        p.startHidden = true;
        // The fade runs from 0.2 s to 0.2 + 0.3 = 0.5 s. The checks fall at about 0.15 s, 0.25 s
        // and 0.55 s: before the start, during the fade and after the end.
        p.inAnimations.fade.startDelay = 0.2f;
        p.inAnimations.fade.duration = 0.3f;
    });
    h.Step(1);
    engine::Time::SetTimeScale(0.f);
    Hooks(p)->Show();
    h.StepSeconds(0.15);
    EXPECT_EQ(Hooks(p)->inStart, 0);
    h.StepSeconds(0.1);
    EXPECT_EQ(Hooks(p)->inStart, 1);
    EXPECT_EQ(Hooks(p)->inFinish, 0);
    h.StepSeconds(0.3);
    EXPECT_EQ(Hooks(p)->inFinish, 1);
    EXPECT_FLOAT_EQ(p->canvasGroup->alpha(), 1.f);
}

TEST_F(PanelTest, ShowInTheFrameOfCreationRunsItsEventsAndStays) {
    UIPanel* p = MakePanel([](UIPanel& p) {
        p.startHidden = true;
        // Show does nothing on a panel that counts as visible, so this must be false already,
        // before the first frame would hide the panel.
        p.isVisible = false;
    });
    p->Show(false); // before the panel's first frame
    EXPECT_EQ(Idle(), 1u);
    h.StepSeconds(0.5);
    EXPECT_TRUE(p->isVisible);
    EXPECT_TRUE(p->canvas->enabled());
    EXPECT_EQ(Hooks(p)->inStart, 1);
    EXPECT_EQ(Hooks(p)->inFinish, 1);
    // Still 1: the panel's first frame neither takes a second background nor returns the one that
    // Show took.
    EXPECT_EQ(Idle(), 1u);
}

TEST_F(PanelTest, MissingAnimationSetsKeepTheBackgroundWithTheVisibleState) {
    UIPanel* noIn = MakePanel([](UIPanel& p) {
        p.startHidden = true;
        p.inAnimations.fade.enabled = false;
    });
    UIPanel* noOut = MakePanel([](UIPanel& p) { p.outAnimations.fade.enabled = false; });
    h.Step(1);
    EXPECT_EQ(Idle(), 1u); // noOut starts visible with a background
    h.ClearLogs();
    noIn->Show(false);
    EXPECT_TRUE(h.Logged("You are trying to SHOW the  UIElement, but you didn't enable any IN animations.",
                         engine::LogLevel::Warning));
    EXPECT_FALSE(noIn->isVisible);
    // A refused show must not take a background, or the screen would be dimmed with no panel in
    // front.
    EXPECT_EQ(noIn->bg, nullptr);
    EXPECT_EQ(Idle(), 1u);

    noOut->Hide(false);
    EXPECT_TRUE(h.Logged("You are trying to HIDE the UIElement, but you didn't enable any OUT animations.",
                         engine::LogLevel::Warning));
    h.StepSeconds(0.5);
    EXPECT_TRUE(noOut->isVisible);
    // The refused hide keeps its background too, because the panel is still on screen.
    EXPECT_NE(noOut->bg, nullptr);
    EXPECT_TRUE(noOut->bg->canvas->enabled());
    EXPECT_EQ(Idle(), 1u);
}

TEST_F(PanelTest, InstantHideWithDisableDeactivatesAfterTheBuffer) {
    UIPanel* p = MakePanel([](UIPanel& p) { p.disableWhenHidden = true; });
    h.Step(1);
    // An instant hide skips the animation, so the out-event counts below stay at 0.
    Hooks(p)->UiElement()->Hide(true);
    h.Step(2); // 0.033 s
    EXPECT_TRUE(p->gameObject()->activeSelf());
    // The object is still active at 0.033 s and inactive by about 0.083 s, so deactivation waits
    // for a short buffer between those times.
    h.StepSeconds(0.05);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_EQ(Hooks(p)->outStart, 0);
    EXPECT_EQ(Hooks(p)->outFinish, 0);
    EXPECT_EQ(Idle(), 2u);

    p->ShowUiElement(); // the activating entry point
    EXPECT_TRUE(p->gameObject()->activeSelf());
    h.StepSeconds(0.5);
    EXPECT_TRUE(p->canvas->enabled());
}

TEST_F(PanelTest, MisconfiguredManagersAndPanelsReport) {
    GameObject* loose = GameObject::Create("Loose");
    // The parent lies outside the UI root, so the panel has no manager above it.
    MakePanel(nullptr, loose->transform());
    h.Step(1);
    EXPECT_TRUE(h.Logged("Cannot find UiManager", engine::LogLevel::Error));

    // The first manager goes before a second one is made. uiRoot and manager point to destroyed
    // objects from here on, and TearDown does not use them.
    engine::Object::DestroyImmediate(uiRoot);
    GameObject* bare = GameObject::Create("Bare");
    // The component is added with no background assigned, and the error is expected at once,
    // without stepping a frame.
    bare->AddComponent<TestUIManager>();
    EXPECT_TRUE(h.Logged("No background attached", engine::LogLevel::Error));
    EXPECT_EQ(bare->GetComponent<TestUIManager>()->GetBackgroundPanel(), nullptr);
}

} // namespace

namespace {

TEST(Anim, DurationsCountOnlyEnabledParts) {
    framework::Anim a(AnimationType::In);
    EXPECT_FALSE(a.Enabled());
    EXPECT_FLOAT_EQ(a.TotalDuration(), 0.f);
    EXPECT_FLOAT_EQ(a.StartDelay(), 0.f);
    a.move.enabled = true;
    a.move.startDelay = 0.4f; // ends at 0.7
    a.fade.enabled = true;
    a.fade.startDelay = 0.1f;
    a.fade.duration = 0.5f;   // ends at 0.6
    a.scale.startDelay = 5.f; // disabled: ignored
    EXPECT_TRUE(a.Enabled());
    // The total is the latest end and not a sum: move ends at 0.4 + 0.3 = 0.7 and fade at 0.1 +
    // 0.5 = 0.6. The start delay is the smallest among the enabled parts, here the 0.1 of the
    // fade.
    EXPECT_FLOAT_EQ(a.TotalDuration(), 0.7f);
    EXPECT_FLOAT_EQ(a.StartDelay(), 0.1f);
    // The type given to the constructor is passed on to the parts, including one that was not
    // enabled.
    EXPECT_EQ(a.rotate.animationType, AnimationType::In);
}

} // namespace
