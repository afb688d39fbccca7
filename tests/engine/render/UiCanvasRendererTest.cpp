/*
 * Lays out real UI elements on a canvas and examines the vertices and commands the canvas renderer
 * writes. Draw steps the world, builds a frame and fills the fixture's overlay list, which the
 * tests then search for text lines, colours, clip rectangles and edges. Sizes are set in canvas
 * units, where the screen is 1080 wide, and have to be scaled by the screen width over 1080 before
 * they are compared with vertex positions.
 */
#include "engine/render/RenderSystem.h"
#include "engine/render/UiCanvasRenderer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

using namespace engine;

namespace {
class UiCanvasRendererTest : public ::testing::Test {
protected:
    void SetUp() override { canvas = UIFactory::CreateCanvas("HUD"); }
    RectTransform* Rt(Component* c) { return static_cast<RectTransform*>(c->transform()); }
    // Clears and refills one list and returns a reference to it, so a later call replaces what an
    // earlier reference shows. Without the clear, old glyphs would be counted again.
    const OverlayList& Draw() {
        h.Step();
        out.Clear();
        h.world().Get<RenderSystem>().BuildFrame();
        UiCanvasRenderer::DrawScreen(out);
        return out;
    }
    // Text lines among the glyph quads: glyph tops more than half a line apart start a new one.
    int Lines(const OverlayList& o, float lineHeight) {
        std::vector<float> tops;
        for (const OverlayCommand& c : o.commands())
            if (c.mode == BatchMode::DistanceFieldText)
                for (std::uint32_t i = c.firstIndex; i < c.firstIndex + c.indexCount; i += 6)
                    tops.push_back(o.vertices()[o.indices()[i]].position.y);
        // Sorting places glyphs of one line next to each other, so only a line change leaves a
        // wide gap. With a line height of 60, tops of 10, 12, 70 and 71 have gaps of 2, 58 and 1;
        // only 58 exceeds 30, which makes two lines.
        std::sort(tops.begin(), tops.end());
        int lines = tops.empty() ? 0 : 1;
        for (std::size_t i = 1; i < tops.size(); ++i) lines += tops[i] - tops[i - 1] > lineHeight / 2;
        return lines;
    }
    engine::testing::Harness h;
    Canvas* canvas = nullptr;
    OverlayList out;
};
} // namespace

TEST_F(UiCanvasRendererTest, TextWrapsAtWordsInsideItsRectangle) {
    Text* t = UIFactory::CreateText("Label", canvas->transform(), "one two three four", 60);
    // Anchors and pivot are all in the middle, so the rectangle stays centred on the screen and a
    // width of 300 reaches 150 units to each side.
    Rt(t)->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 200});
    const float scale = Screen::width() / 1080.f, line = 60 * scale;
    EXPECT_EQ(Lines(Draw(), line), 1);
    // Narrow enough to force a wrap, and tall enough at 400 units for several lines of size 60.
    Rt(t)->SetSizeDelta({300, 400});
    const OverlayList& o = Draw();
    EXPECT_GE(Lines(o, line), 2);
    // No glyph leaves the 300-unit rectangle sideways (beyond the glyphs' own soft edge).
    const float edge = 12 * scale;
    for (const OverlayVertex& v : o.vertices()) {
        EXPECT_GE(v.position.x, Screen::width() / 2.f - 150 * scale - edge);
        EXPECT_LE(v.position.x, Screen::width() / 2.f + 150 * scale + edge);
    }
    // Too little height for a second line: only the first shows.
    Rt(t)->SetSizeDelta({300, 80});
    EXPECT_EQ(Lines(Draw(), line), 1);
}

TEST_F(UiCanvasRendererTest, RichTextRunsKeepTheirColours) {
    Text* t = UIFactory::CreateText("Gold", canvas->transform(), "Gold <color=#FF0000>100</color>", 50);
    Rt(t)->SetSizeDelta({600, 100});
    // A set keeps each packed colour once. Exactly two are expected, the label's own and the red
    // of the tagged run.
    std::set<std::uint32_t> colours;
    const OverlayList& o = Draw();
    for (const OverlayVertex& v : o.vertices()) colours.insert(v.color);
    EXPECT_TRUE(colours.count(PackColor(Color::red())));
    EXPECT_EQ(colours.size(), 2u);
}

TEST_F(UiCanvasRendererTest, MasksClipAndHiddenGroupsDrawNothing) {
    GameObject* view = UIFactory::CreateObject("Viewport", canvas->transform());
    // The mask sits on the parent and the image below has no clipping of its own, so the clip flag
    // on the draw command must come from the viewport.
    view->AddComponent<RectMask2D>();
    Rt(view->transform()->GetComponent<RectTransform>())->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                                                     {400, 400});
    UIFactory::CreateImage("Row", view->transform(), "White", Color::green());
    const OverlayList& o = Draw();
    ASSERT_FALSE(o.commands().empty());
    EXPECT_TRUE(o.commands().back().clip);
    EXPECT_NEAR(o.commands().back().clipRect.width, 400 * Screen::width() / 1080.f, 1.f);

    // The group's alpha covers its children too. Nothing else on this canvas draws, so the command
    // list must be empty, not merely hold transparent quads.
    view->AddComponent<CanvasGroup>()->SetAlpha(0);
    EXPECT_TRUE(Draw().commands().empty());
}

TEST_F(UiCanvasRendererTest, FilledImageDrawsItsShare) {
    Image* bar = UIFactory::CreateImage("Fill", canvas->transform(), "White", Color::white());
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    // A quarter of the 400-unit width is 100 units. The rectangle starts at the left edge of the
    // screen, so the largest x found is the filled width itself.
    bar->SetFillAmount(0.25f);
    Rt(bar)->SetLayout({0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 100});
    float maxX = 0;
    // Draw returns a reference to the fixture's list, so the vertices outlive the call for the
    // whole loop.
    for (const OverlayVertex& v : Draw().vertices()) maxX = std::max(maxX, v.position.x);
    EXPECT_NEAR(maxX, 100 * Screen::width() / 1080.f, 1.f);
}
