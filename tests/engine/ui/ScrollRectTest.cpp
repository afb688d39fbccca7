/*
 * Checks how a ScrollRect maps its normalised position to the content's offset, and how the
 * content moves by itself afterwards: pulled back at the ends, coasting after a fling, or driven
 * by a tween. MakeList builds the list and must run first in each test, since it sets the `scroll`
 * and `content` pointers the checks use. Movement over time is observed by stepping the harness.
 */
#include "UiFixture.h"

using namespace engine;
using uitest::RT;

namespace {

class Scrolling : public uitest::UiTest {
protected:
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    // A vertical list: an 800-high viewport over content of the given height, anchored to the top.
    void MakeList(float contentHeight) {
        Image* view = Box("List", root(), {0, 0}, {600, 800});
        view->gameObject()->AddComponent<RectMask2D>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = RT(UIFactory::CreateObject("Content", view->transform()));
        // With anchors and pivot at the top, anchored y is the distance scrolled: 0 at the top,
        // contentHeight - 800 at the bottom.
        content->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, contentHeight});
        scroll->content = content;
        scroll->horizontal = false;
    }
};

TEST_F(Scrolling, NormalisedPositionMapsToTheContentAndBack) {
    MakeList(2000);
    // Top of the list is 1, bottom 0; hidden part 1200.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->anchoredPosition().y, 1200.f, 0.01f);
    for (float v : {0.f, 0.25f, 0.5f, 1.f}) {
        scroll->SetVerticalNormalizedPosition(v);
        // For v = 0.25 the content has moved 0.75 x 1200 = 900.
        EXPECT_NEAR(content->anchoredPosition().y, (1 - v) * 1200.f, 0.01f) << v;
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), v, 1e-4f) << v;
    }
    // Past the ends moves the content past them too (a spinning strip); a drag-locked axis stays there.
    scroll->vertical = false;
    // Gives (1 + 1) x 1200 = 2400, twice the scroll range. With `vertical` off, thirty frames must
    // not pull it back.
    scroll->SetVerticalNormalizedPosition(-1);
    EXPECT_NEAR(content->anchoredPosition().y, 2400.f, 0.01f);
    h.Step(30);
    EXPECT_NEAR(content->anchoredPosition().y, 2400.f, 0.01f);
}

TEST_F(Scrolling, ElasticViewPullsBackInsideItsBounds) {
    MakeList(2000);
    scroll->horizontal = false;
    scroll->vertical = true;
    // Puts the content at 1800, which is 600 past the end at 1200; the spring has to return it
    // there.
    scroll->SetVerticalNormalizedPosition(-0.5f);
    h.StepSeconds(2);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.f, 0.01f);
}

TEST_F(Scrolling, ContentNoTallerThanTheViewport) {
    for (float height : {800.f, 300.f}) {
        MakeList(height);
        // Nothing is hidden here, so the scroll range is zero or negative and the position has no
        // natural value. Either end is accepted, but never a NaN.
        const float v = scroll->verticalNormalizedPosition();
        EXPECT_TRUE(v == 0.f || v == 1.f) << height;
        scroll->SetVerticalNormalizedPosition(0.5f);
        EXPECT_FALSE(std::isnan(content->anchoredPosition().y));
        EXPECT_FALSE(std::isnan(scroll->verticalNormalizedPosition()));
        h.StepSeconds(1);
        EXPECT_NEAR(content->anchoredPosition().y, 0.f, 0.5f) << height; // pulled back to the top
        // Removed at once, so that the next pass builds its list without the old one beside it.
        Object::DestroyImmediate(scroll->gameObject());
    }
}

TEST_F(Scrolling, FlingKeepsGoingAndSlowsDown) {
    MakeList(5000);
    engine::testing::UiDriver ui(h);
    ASSERT_TRUE(ui.Drag("Canvas/List", {0, 400}, 4));
    // The fling is compared only with its own earlier values, so the test does not depend on an
    // exact slowdown rate. The 4200 units of hidden content leave room for it.
    const float released = content->anchoredPosition().y;
    h.Step();
    const float v1 = scroll->velocity().y;
    EXPECT_GT(v1, 0.f);
    h.StepSeconds(0.5);
    EXPECT_GT(content->anchoredPosition().y, released);
    EXPECT_LT(scroll->velocity().y, v1);
}

TEST_F(Scrolling, TweenedPositionAndValueChanges) {
    MakeList(2000);
    std::vector<float> seen;
    scroll->onValueChanged.AddListener([&](Vector2 v) { seen.push_back(v.y); });
    TweenVerticalNormalizedPos(scroll, 0.f, 0.5f).SetEase(Ease::Linear);
    h.StepSeconds(0.25);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 0.05f);
    // 0.55 seconds in total, just beyond the tween's 0.5, so the end value has been written.
    h.StepSeconds(0.3);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.f, 1e-3f);
    // Stops the test here if no change was reported, because back() on an empty vector is
    // undefined.
    ASSERT_FALSE(seen.empty());
    EXPECT_NEAR(seen.back(), 0.f, 1e-3f);
}

} // namespace
