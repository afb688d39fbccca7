/*
 * Checks how a RectTransform turns anchors, pivot, offsets and size into a rectangle, and which of
 * those values survive when the screen, the parent's size or the parent itself changes. One
 * parameterised test compares screen pixels on two screen shapes; the others work in canvas units
 * at scale 1. Expected numbers come from the fixture's 1080 x 1920 canvas, with y growing upwards.
 */
#include "UiFixture.h"

using namespace engine;
using uitest::RT;

namespace {

struct ScreenCase {
    int width, height;
    float scale;      // canvas scale with the width matched
    Rect panelPixels; // screen rectangle of a panel anchored to the top, 100 units in from the sides
};

class RectLayout : public uitest::UiTest {};
class AnchoredLayout : public uitest::UiTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(AnchoredLayout, PanelFollowsTheScreen) {
    const ScreenCase c = GetParam();
    Screen::SetResolution(c.width, c.height);
    // The frame lets the canvas take up the new resolution before its scale is read.
    h.Step();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale);

    // Stretched across the top: 100 in from the left and right, 300 high, 50 below the top edge.
    GameObject* panel = UIFactory::CreateObject("Panel", root());
    RectTransform* rt = RT(panel);
    // On the 540 x 1200 screen the canvas is 1080 x 2400 units, so the panel's lower edge is at
    // 2400 - 50 - 300 = 2050 units, or 1025 pixels, and its width is (1080 - 200) x 0.5 = 440.
    rt->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, -50}, {-200, 300});
    const Rect px = RectTransformUtility::ScreenRect(rt);
    EXPECT_NEAR(px.x, c.panelPixels.x, 0.01f);
    EXPECT_NEAR(px.y, c.panelPixels.y, 0.01f);
    EXPECT_NEAR(px.width, c.panelPixels.width, 0.01f);
    EXPECT_NEAR(px.height, c.panelPixels.height, 0.01f);
    EXPECT_EQ(rt->anchoredPosition(), Vector2(0, -50));
}

INSTANTIATE_TEST_SUITE_P(TwoScreens, AnchoredLayout,
                         ::testing::Values(ScreenCase{1080, 1920, 1.f, {100, 1570, 880, 300}},
                                           ScreenCase{540, 1200, 0.5f, {50, 1025, 440, 150}}));

TEST_F(RectLayout, ResizingTheParentKeepsAnchoredValues) {
    GameObject* panel = UIFactory::CreateObject("Panel", root());
    RT(panel)->SetSizeDelta({400, 400});
    GameObject* corner = UIFactory::CreateObject("Corner", panel->transform());
    RectTransform* c = RT(corner);
    // Anchors and pivot are all at the top-right corner, so the anchored position is simply the
    // inset from that corner, whatever the parent's size.
    c->SetLayout({1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50});
    GameObject* fill = UIFactory::CreateObject("Fill", panel->transform());
    RT(fill)->Stretch({5, 5}, {5, 5});

    RT(panel)->SetSizeDelta({600, 200});
    EXPECT_EQ(c->anchoredPosition(), Vector2(-10, -10));
    EXPECT_EQ(c->localPosition(), Vector3(290, 90, 0)); // top-right corner of a 600 x 200 rect, 10 in
    EXPECT_EQ(RT(fill)->rect().width, 590.f);
    EXPECT_EQ(RT(fill)->rect().height, 190.f);

    // Moving through the Transform moves the anchored position with it.
    c->SetLocalPosition({0, 0, 0});
    // The parent's corner is at (300, 100) from its centre, so a pivot moved to the centre lies
    // (-300, -100) from its anchor.
    EXPECT_EQ(c->anchoredPosition(), Vector2(-300, -100));
}

TEST_F(RectLayout, OffsetsAndParentEdges) {
    GameObject* a = UIFactory::CreateObject("A", root());
    RectTransform* rt = RT(a);
    rt->SetAnchors({0, 0}, {1, 1});
    // Offsets are measured from the matching anchor corner, so insets on the right and top are
    // negative: the width is 1080 - 10 - 30.
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    EXPECT_EQ(rt->rect().width, 1080.f - 40);
    EXPECT_EQ(rt->rect().height, 1920.f - 60);
    EXPECT_EQ(rt->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(rt->offsetMax(), Vector2(-30, -40));

    // This replaces the stretched vertical layout with a fixed height: 100 below the top edge and
    // 200 tall, so from 1820 down to 1620.
    rt->SetInsetAndSizeFromParentEdge(RectEdge::Top, 100, 200);
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    EXPECT_FLOAT_EQ(corners[1].y, 1920 - 100); // top-left
    EXPECT_FLOAT_EQ(corners[0].y, 1920 - 300); // bottom-left
}

TEST_F(RectLayout, ReparentingKeepsLocalValuesOrTheWorldPose) {
    GameObject* left = UIFactory::CreateObject("Left", root());
    RT(left)->SetLayout({0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 200});
    GameObject* item = UIFactory::CreateObject("Item", root());
    RectTransform* rt = RT(item);
    rt->SetAnchoredPosition({300, 400});

    rt->SetParent(left->transform(), false);
    EXPECT_EQ(rt->anchoredPosition(), Vector2(300, 400)); // now from the centre of Left

    // Back under the root first, so the world position is taken from the original place. With
    // `true` the local values must change to hold it; with `false` they stay and the object moves
    // on screen.
    rt->SetParent(root(), false);
    const Vector3 world = rt->position();
    rt->SetParent(left->transform(), true);
    EXPECT_EQ(rt->position(), world);
}

TEST_F(RectLayout, ImageWithoutRectTransformGetsOne) {
    GameObject* go = GameObject::Create("Plain", root());
    go->AddComponent<Image>();
    ASSERT_NE(dynamic_cast<RectTransform*>(go->transform()), nullptr);
    // Gaining a RectTransform must not detach the object from its parent.
    EXPECT_EQ(go->transform()->parent(), root());
}

} // namespace
