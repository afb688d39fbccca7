#include "UiFixture.h"

using namespace engine;
using uitest::RT;

namespace {

class HitTest : public uitest::UiTest {
protected:
    std::string TopAt(Vector2 p) {
        RaycastResult r;
        if (!UISystem::Get().RaycastTop(p, r)) return "";
        return r.gameObject->name;
    }
    const Vector2 centre{540, 960};
};

TEST_F(HitTest, TopmostBySortingOrderThenHierarchy) {
    Box("Under", root(), {0, 0}, {300, 300});
    Box("Over", root(), {0, 0}, {300, 300}); // later sibling: drawn above
    EXPECT_EQ(TopAt(centre), "Over");

    // A second root canvas with a lower sorting order stays below whatever its hierarchy position.
    Canvas* low = UIFactory::CreateCanvas("Low", -5);
    Box("LowBox", low->transform(), {0, 0}, {300, 300});
    EXPECT_EQ(TopAt(centre), "Over");
    low->SetSortingOrder(5);
    EXPECT_EQ(TopAt(centre), "LowBox");

    // A nested canvas sorts on its own only with overrideSorting, and needs its own raycaster.
    GameObject* popup = UIFactory::CreateObject("Popup", root());
    auto* nested = popup->AddComponent<Canvas>();
    Box("PopupBox", popup->transform(), {0, 0}, {300, 300});
    EXPECT_EQ(TopAt(centre), "LowBox");
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(10);
    EXPECT_EQ(TopAt(centre), "LowBox"); // no raycaster on the popup yet
    popup->AddComponent<GraphicRaycaster>();
    EXPECT_EQ(TopAt(centre), "PopupBox");

    // Bringing a sibling to the front changes the order.
    RT(Box("Front", root(), {0, 0}, {300, 300}))->SetAsFirstSibling();
    low->gameObject()->SetActive(false);
    nested->SetEnabled(false);
    EXPECT_EQ(TopAt(centre), "Over");
    RT(root()->Find("Under"))->SetAsLastSibling();
    EXPECT_EQ(TopAt(centre), "Under");
}

TEST_F(HitTest, SkipsWhatDoesNotTakePointers) {
    Box("Back", root(), {0, 0}, {600, 600});
    Image* label = Box("Label", root(), {0, 0}, {600, 600});
    label->raycastTarget = false;
    EXPECT_EQ(TopAt(centre), "Back");

    // A canvas group that lets pointers through skips everything below it.
    GameObject* group = UIFactory::CreateObject("Group", root());
    RT(group)->Stretch();
    auto* cg = group->AddComponent<CanvasGroup>();
    Box("Inside", group->transform(), {0, 0}, {600, 600});
    EXPECT_EQ(TopAt(centre), "Inside");
    cg->SetBlocksRaycasts(false);
    EXPECT_EQ(TopAt(centre), "Back");
    cg->SetBlocksRaycasts(true);

    // A mask cuts off its children outside its rectangle.
    GameObject* view = UIFactory::CreateObject("View", root());
    RT(view)->SetSizeDelta({100, 100});
    view->AddComponent<RectMask2D>();
    Box("Row", view->transform(), {0, 0}, {800, 800});
    EXPECT_EQ(TopAt(centre), "Row");
    EXPECT_EQ(TopAt(centre + Vector2(200, 0)), "Inside");

    // Inactive objects, disabled graphics and points outside hit nothing.
    view->SetActive(false);
    group->SetActive(false);
    EXPECT_EQ(TopAt(centre), "Back");
    root()->Find("Back")->gameObject()->GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(TopAt(centre), "");
}

TEST_F(HitTest, RotatedScaledAndFlippedGraphics) {
    Image* img = Box("Bar", root(), {0, 0}, {400, 40});
    RT(img)->SetLocalEulerAngles({0, 0, 90}); // now 40 wide and 400 tall on screen
    EXPECT_EQ(TopAt(centre + Vector2(0, 150)), "Bar");
    EXPECT_EQ(TopAt(centre + Vector2(150, 0)), "");
    RT(img)->SetLocalEulerAngles({0, 0, 0});
    RT(img)->SetLocalScale({2, 2, 1});
    EXPECT_EQ(TopAt(centre + Vector2(350, 0)), "Bar");
    RT(img)->SetLocalEulerAngles({0, 180, 0}); // card turned away
    EXPECT_EQ(TopAt(centre), "");
}

TEST_F(HitTest, NonInteractableButtonStillCoversButIgnoresClicks) {
    int below = 0, above = 0;
    Button* under = UIFactory::CreateButton("Under", root());
    under->onClick.AddListener([&] { ++below; });
    Button* over = UIFactory::CreateButton("Over", root());
    over->onClick.AddListener([&] { ++above; });
    over->SetInteractable(false);
    engine::testing::UiDriver ui(h);
    EXPECT_EQ(TopAt(centre), "Over");
    EXPECT_TRUE(ui.Click("Canvas/Over")); // the finger lands, nothing runs
    EXPECT_EQ(above, 0);
    EXPECT_EQ(below, 0);
    EXPECT_EQ(ui.VisibleButtons(), std::vector<std::string>{});
    EXPECT_EQ(over->targetGraphic->tint(), over->colors.disabledColor);

    // Locked by a canvas group above it: the same, and it looks disabled at once.
    over->SetInteractable(true);
    auto* cg = root()->gameObject()->AddComponent<CanvasGroup>();
    cg->SetInteractable(false);
    EXPECT_EQ(over->targetGraphic->tint(), over->colors.disabledColor);
    EXPECT_TRUE(ui.Click("Canvas/Over"));
    EXPECT_EQ(above, 0);
    cg->SetInteractable(true);
    EXPECT_TRUE(ui.Click("Canvas/Over"));
    EXPECT_EQ(above, 1);
    EXPECT_EQ(ui.VisibleButtons(), std::vector<std::string>{"Canvas/Over"});
}

} // namespace
