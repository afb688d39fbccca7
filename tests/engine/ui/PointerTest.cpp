/*
 * Checks how fingers and the mouse turn into press, click, drag and hover events on UI objects.
 * UiDriver finds objects by hierarchy path and plays whole gestures, while the scripted input is
 * used directly where several moves must share a frame or the mouse is involved. Recorder sits on
 * a target and logs what reaches it, so the tests can compare the exact order of events; other
 * tests count button or trigger callbacks instead.
 */
#include "UiFixture.h"

using namespace engine;
using uitest::RT;

namespace {

// Records the pointer events it hears.
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
public:
    // Drag moves are not logged here, only summed in `dragged`, so the expected sequences do not
    // depend on how many frames a drag takes.
    std::vector<std::string> log;
    Vector2 dragged{0, 0};
    // Starts at a value that no pointer in these tests has: fingers use 0, 3 and 7, and the mouse
    // uses -1.
    int lastPointer = -100;
    void OnPointerDown(PointerEventData& e) override { Add("down", e); }
    void OnPointerUp(PointerEventData& e) override { Add("up", e); }
    void OnPointerClick(PointerEventData& e) override { Add("click", e); }
    void OnBeginDrag(PointerEventData& e) override { Add("begin", e); }
    void OnDrag(PointerEventData& e) override {
        // Summing the deltas gives the net movement, so a finger that returns to its start brings
        // the total back to zero.
        dragged += e.delta;
        lastPointer = e.pointerId;
    }
    void OnEndDrag(PointerEventData& e) override { Add("end", e); }
    void OnPointerEnter(PointerEventData& e) override { Add("enter", e); }
    void OnPointerExit(PointerEventData& e) override { Add("exit", e); }

private:
    void Add(const char* what, const PointerEventData& e) {
        log.push_back(what);
        lastPointer = e.pointerId;
    }
};

class Pointers : public uitest::UiTest {};

TEST_F(Pointers, ClickByPathRunsTheListenerOnce) {
    GameObject* panel = UIFactory::CreateObject("WinPanel", root());
    RT(panel)->Stretch();
    int clicks = 0;
    Button* next = UIFactory::CreateButton("BtnNext", panel->transform(), "Next");
    next->onClick.AddListener([&] { ++clicks; });
    engine::testing::UiDriver ui(h);
    ASSERT_TRUE(ui.Click("Canvas/WinPanel/BtnNext"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ui.Text("Canvas/WinPanel/BtnNext"), "Next");

    // Failures say why and do nothing.
    EXPECT_EQ(ui.Click("Canvas/WinPanel/BtnMissing").error, "no object at 'Canvas/WinPanel/BtnMissing'");
    // Added after the panel and larger than the whole canvas, so it lies above the button
    // everywhere.
    Box("Dim", root(), {0, 0}, {2000, 3000});
    const engine::testing::UiResult covered = ui.Click("Canvas/WinPanel/BtnNext");
    EXPECT_FALSE(covered);
    EXPECT_EQ(covered.error, "'Canvas/WinPanel/BtnNext' is covered by 'Canvas/Dim'");
    panel->SetActive(false);
    // Dim still covers the button here, so this also fixes which reason is reported first:
    // inactive wins over covered.
    EXPECT_EQ(ui.Click("Canvas/WinPanel/BtnNext").error, "'Canvas/WinPanel/BtnNext' is inactive");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointers, SameNamedSiblingsByIndex) {
    std::vector<int> hits;
    for (int i = 0; i < 3; ++i) {
        Button* b = UIFactory::CreateButton("Item", root());
        RT(b)->SetAnchoredPosition({0, 200.f * static_cast<float>(i)});
        // `i` is captured by value, since the listener runs after the loop has ended; `hits` is
        // shared by reference.
        b->onClick.AddListener([&hits, i] { hits.push_back(i); });
    }
    engine::testing::UiDriver ui(h);
    // Indices count from zero among siblings of the same name, and a bare name means the first
    // one. PathOf writes the index back, so its result can be used to find the same object.
    ASSERT_TRUE(ui.Click("Canvas/Item[2]"));
    ASSERT_TRUE(ui.Click("Canvas/Item"));
    EXPECT_EQ(hits, (std::vector<int>{2, 0}));
    EXPECT_EQ(engine::testing::UiDriver::PathOf(ui.Find("Canvas/Item[1]")), "Canvas/Item[1]");
}

TEST_F(Pointers, PressReleaseClickAndHoverOrder) {
    auto* rec = Box("Target", root(), {0, 0}, {200, 200})->gameObject()->AddComponent<Recorder>();
    engine::testing::UiDriver ui(h);
    ASSERT_TRUE(ui.Press("Canvas/Target"));
    EXPECT_EQ(rec->log, (std::vector<std::string>{"enter", "down"}));
    ASSERT_TRUE(ui.Release());
    // The exit comes last because a lifted finger no longer points at anything.
    EXPECT_EQ(rec->log, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
    EXPECT_EQ(rec->lastPointer, 0);

    // Released off the object: up without a click.
    rec->log.clear();
    ui.PressAt({540, 960});
    // The box covers x 440 to 640 and y 860 to 1060, so this point is well outside. The move both
    // ends the hover and starts a drag, and the drag's end is reported after the up.
    ui.MoveTo({100, 100});
    ui.ReleaseFinger();
    EXPECT_EQ(rec->log, (std::vector<std::string>{"enter", "down", "exit", "begin", "up", "end"}));
}

TEST_F(Pointers, TwoFingersDragTwoElementsIndependently) {
    auto* stick = Box("Stick", root(), {-300, -600}, {300, 300})->gameObject()->AddComponent<Recorder>();
    auto* look = Box("Look", root(), {200, 300}, {500, 500})->gameObject()->AddComponent<Recorder>();
    engine::testing::UiDriver ui(h);
    const Vector2 a = ui.CenterOf(stick->gameObject()), b = ui.CenterOf(look->gameObject());
    // Ids 3 and 7 show that a pointer is tracked by its id and not by its position in a list of
    // touches.
    ui.PressAt(a, 3);
    ui.PressAt(b, 7);
    for (int i = 1; i <= 5; ++i) {
        // Both moves are scripted before the single Step, so the two fingers move in the same
        // frame. Five moves of 10 and of -20 add up to 50 and -100.
        auto& in = InputSystem::Get().scripted();
        in.TouchMove(3, a + Vector2(10.f * static_cast<float>(i), 0));
        in.TouchMove(7, b + Vector2(0, -20.f * static_cast<float>(i)));
        h.Step();
    }
    EXPECT_EQ(stick->dragged, Vector2(50, 0));
    EXPECT_EQ(look->dragged, Vector2(0, -100));
    EXPECT_EQ(stick->lastPointer, 3);
    EXPECT_EQ(look->lastPointer, 7);

    auto ended = [](const Recorder* r) { return std::count(r->log.begin(), r->log.end(), "end"); };
    ui.ReleaseFinger(3);
    EXPECT_EQ(ended(stick), 1);
    EXPECT_EQ(ended(look), 0); // the other finger is still dragging
    // Going back to the starting point adds +100 to the -100 so far, which shows that this
    // finger's drag survived the release of the other one.
    InputSystem::Get().scripted().TouchMove(7, b);
    h.Step();
    EXPECT_EQ(look->dragged, Vector2(0, 0));
    ui.ReleaseFinger(7);
    EXPECT_EQ(ended(look), 1);
}

TEST_F(Pointers, DraggingAListUnderAButtonCancelsTheClick) {
    GameObject* view = UIFactory::CreateImage("List", root())->gameObject();
    RT(view)->SetSizeDelta({600, 800});
    auto* scroll = view->AddComponent<ScrollRect>();
    view->AddComponent<RectMask2D>();
    GameObject* content = UIFactory::CreateObject("Content", view->transform());
    // The content hangs from the top of the view, so scrolling down the list raises its anchored y
    // from 0.
    RT(content)->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 2000});
    scroll->content = RT(content);
    scroll->horizontal = false;
    int clicks = 0;
    Button* row = UIFactory::CreateButton("Row", content->transform(), "Row");
    RT(row)->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200});
    row->onClick.AddListener([&] { ++clicks; });

    engine::testing::UiDriver ui(h);
    // The finger goes down on the button, but the movement is taken by the ScrollRect further up
    // the hierarchy, and the button must give up its press.
    ASSERT_TRUE(ui.Drag("Canvas/List/Content/Row", {0, 150}, 5));
    EXPECT_EQ(clicks, 0);
    // The row's centre lies 100 below the content's top, so a scroll of more than 100 takes it
    // past the view's upper edge. The masked click further down depends on this.
    EXPECT_GT(RT(content)->anchoredPosition().y, 100.f);
    EXPECT_FALSE(row->isPointerDown());

    // Scrolled half out of the view, the row's centre is masked off.
    EXPECT_FALSE(ui.Click("Canvas/List/Content/Row"));
    // Back at the top, a press without movement clicks.
    scroll->SetVerticalNormalizedPosition(1);
    ASSERT_TRUE(ui.Click("Canvas/List/Content/Row"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointers, EventTriggerAndHoldButtons) {
    Image* btn = Box("BtnJetpackUp", root(), {0, 0}, {200, 200});
    auto* trigger = btn->gameObject()->AddComponent<EventTrigger>();
    bool holding = false;
    int downs = 0;
    trigger->AddListener(EventTriggerType::PointerDown, [&](PointerEventData&) {
        holding = true;
        ++downs;
    });
    trigger->AddListener(EventTriggerType::PointerUp, [&](PointerEventData&) { holding = false; });
    engine::testing::UiDriver ui(h);
    ASSERT_TRUE(ui.Press("Canvas/BtnJetpackUp"));
    // Time passing with the finger down must not repeat the down event: the later total of 2 is
    // one for Press and one for Hold.
    h.StepSeconds(0.5);
    EXPECT_TRUE(holding);
    ui.Release();
    EXPECT_FALSE(holding);
    ASSERT_TRUE(ui.Hold("Canvas/BtnJetpackUp", 1.0));
    EXPECT_EQ(downs, 2);
    EXPECT_FALSE(holding);
}

TEST_F(Pointers, MouseStandsInWhenNoFingerIsDown) {
    auto* rec = Box("Target", root(), {0, 0}, {200, 200})->gameObject()->AddComponent<Recorder>();
    auto& in = InputSystem::Get().scripted();
    in.MouseMove({540, 960});
    h.Step();
    EXPECT_EQ(rec->log, (std::vector<std::string>{"enter"})); // hover
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(-1));
    // Down and up are both scripted before a frame runs, so a very quick click must still give the
    // full sequence. No exit follows, because the mouse stays over the target after its button is
    // released.
    in.MouseDown(0);
    in.MouseUp(0);
    h.Step(2);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"enter", "down", "up", "click"}));
    EXPECT_EQ(rec->lastPointer, -1);
}

TEST_F(Pointers, DestroyingThePressedObjectMidPressIsSafe) {
    Button* b = UIFactory::CreateButton("Btn", root());
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    engine::testing::UiDriver ui(h);
    ASSERT_TRUE(ui.Press("Canvas/Btn"));
    Object::Destroy(b->gameObject());
    // The frame between Destroy and Release lets the destruction go through while the finger is
    // still down, so the release has to cope with a target that is gone.
    h.Step();
    ui.Release();
    EXPECT_EQ(clicks, 0);
}

} // namespace
