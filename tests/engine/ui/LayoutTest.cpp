/*
 * Checks the rectangles that layout groups, content size fitters and the canvas scaler produce on
 * a 1080 x 1920 canvas. The tests build a small tree under the fixture's root, let layout run
 * through a stepped frame or Canvas::ForceUpdateCanvases, and then compare sizes and positions
 * with sums worked out by hand. Layout group results are read after such a pass, because the
 * setters alone are not relied on to move the children.
 */
#include "UiFixture.h"

using namespace engine;
using uitest::RT;

namespace {

class Layouts : public uitest::UiTest {
protected:
    // The LayoutElement only states a wish: the returned rect has its final size and place once
    // the parent's group has run.
    RectTransform* Row(Transform* parent, float w, float h) {
        Image* img = UIFactory::CreateImage("Row", parent);
        auto* le = img->gameObject()->AddComponent<LayoutElement>();
        le->SetPreferredWidth(w);
        le->SetPreferredHeight(h);
        return RT(img);
    }
};

TEST_F(Layouts, VerticalListWithPaddingAndSpacing) {
    GameObject* list = UIFactory::CreateObject("List", root());
    // Anchored across the top edge with the pivot at the top, so the width follows the 1080 canvas
    // and the fitted height grows downwards.
    RT(list)->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto* v = list->AddComponent<VerticalLayoutGroup>();
    v->SetPadding({10, 10, 20, 30});
    v->SetSpacing(5);
    v->SetChildForceExpandHeight(false);
    list->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 3; ++i)
        rows.push_back(Row(list->transform(), 100, 80));
    h.Step();

    // Height: top 20 + 3 rows of 80 + 2 gaps of 5 + bottom 30.
    EXPECT_FLOAT_EQ(RT(list)->rect().height, 20 + 240 + 10 + 30);
    for (int i = 0; i < 3; ++i) {
        // The position is the row's centre, hence the extra 40, half of 80. For i = 1: -(20 + 85)
        // - 40 = -145.
        EXPECT_FLOAT_EQ(rows[i]->anchoredPosition().y, -(20 + i * 85.f) - 40) << i;
        EXPECT_FLOAT_EQ(rows[i]->rect().width, 1080 - 20) << i; // force-expanded across
    }

    // Only what changed reruns: a clean frame does no layout.
    const int passes = UISystem::Get().layoutPasses();
    h.Step(3);
    EXPECT_EQ(UISystem::Get().layoutPasses(), passes);
    // Hiding a row must cost one pass, not one per affected object: the list shrinks to 215 and
    // the last row moves up into the second slot, at -145.
    rows[1]->gameObject()->SetActive(false);
    h.Step();
    EXPECT_EQ(UISystem::Get().layoutPasses(), passes + 1);
    EXPECT_FLOAT_EQ(RT(list)->rect().height, 20 + 160 + 5 + 30);
    EXPECT_FLOAT_EQ(rows[2]->anchoredPosition().y, -(20 + 85.f) - 40);
}

TEST_F(Layouts, HorizontalStripSharesSpareRoomByFlexibility) {
    GameObject* strip = UIFactory::CreateObject("Strip", root());
    RT(strip)->SetSizeDelta({600, 100});
    auto* hl = strip->AddComponent<HorizontalLayoutGroup>();
    hl->SetChildForceExpandWidth(false);
    RectTransform* a = Row(strip->transform(), 100, 50);
    RectTransform* b = Row(strip->transform(), 100, 50);
    // The preferred widths use 200 of 600. Only b is flexible, so it takes all 400 spare units and
    // becomes 500 wide.
    b->gameObject()->GetComponent<LayoutElement>()->SetFlexibleWidth(1);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(a->rect().width, 100);
    EXPECT_FLOAT_EQ(b->rect().width, 500);
    EXPECT_FLOAT_EQ(b->localPosition().x, -300 + 100 + 250);
    EXPECT_FLOAT_EQ(a->rect().height, 100); // force-expanded height
}

TEST_F(Layouts, GridFillsRowsFromTheStartCorner) {
    GameObject* grid = UIFactory::CreateObject("Grid", root());
    // Three columns need 3 x 100 + 2 x 10 = 320; a fourth would need 430.
    RT(grid)->SetSizeDelta({330, 400});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->SetCellSize({100, 50});
    g->SetSpacing({10, 10});
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(RT(UIFactory::CreateObject("Cell", grid->transform())));
    Canvas::ForceUpdateCanvases();
    // Three columns fit in 330: (0,0) (1,0) (2,0) / (0,1) (1,1).
    auto topLeft = [](RectTransform* c) {
        // Corner 1 is the top-left. Local corners are relative to the cell's own pivot, so adding
        // localPosition gives the point in the grid's space.
        Vector3 k[4];
        c->GetLocalCorners(k);
        return Vector2(c->localPosition()) + Vector2(k[1]);
    };
    EXPECT_EQ(topLeft(cells[0]), Vector2(-165, 200));
    EXPECT_EQ(topLeft(cells[2]), Vector2(-165 + 220, 200));
    // The second row starts one cell plus one gap lower: 200 - 60 = 140.
    EXPECT_EQ(topLeft(cells[3]), Vector2(-165, 140));
    EXPECT_EQ(cells[4]->rect().width, 100.f);

    g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    g->SetConstraintCount(1);
    g->SetStartCorner(GridLayoutGroup::Corner::LowerLeft);
    Canvas::ForceUpdateCanvases();
    // Five rows take 5 x 50 + 4 x 10 = 290 of the 400 units, yet the top is still at 200: the
    // block stays at the upper edge and only the order inside it is reversed.
    EXPECT_EQ(topLeft(cells[4]), Vector2(-165, 200)); // the last cell on top when filling from the bottom

    // Zero-sized cells do not divide by zero.
    g->SetConstraint(GridLayoutGroup::Constraint::Flexible);
    g->SetCellSize({0, 0});
    g->SetSpacing({0, 0});
    Canvas::ForceUpdateCanvases();
    EXPECT_FALSE(std::isnan(cells[4]->localPosition().x));
}

TEST_F(Layouts, FitterSizesATextToItsContent) {
    Text* t = UIFactory::CreateText("Label", root(), "Hello", 40);
    auto* f = t->gameObject()->AddComponent<ContentSizeFitter>();
    f->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    h.Step();
    const float w = RT(t)->rect().width;
    EXPECT_NEAR(w, t->preferredWidth(), 0.01f);
    t->SetText("Hello, world");
    h.Step();
    EXPECT_GT(RT(t)->rect().width, w);
}

TEST_F(Layouts, ScreenChangeRescalesTheCanvas) {
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    scaler->SetMatchWidthOrHeight(1);
    Screen::SetResolution(1080, 3840);
    h.Step();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.f);
    EXPECT_FLOAT_EQ(RT(canvas)->rect().height, 1920.f);
    scaler->SetMatchWidthOrHeight(0.5f);
    // The width ratio is 1 and the height ratio 2, so an even match gives their geometric mean,
    // about 1.414, and not 1.5. It is read without stepping a frame.
    EXPECT_NEAR(canvas->scaleFactor(), std::sqrt(2.f), 1e-5f);
    EXPECT_EQ(canvas->pixelRect().height, 3840.f);
}

} // namespace
