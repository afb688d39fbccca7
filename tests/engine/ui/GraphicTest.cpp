/*
 * Checks what graphics hold and produce without looking at a rendered frame: fill geometry, sprite
 * sizing, painted icon pixels, parsed text runs and the collected draw list. Rich text is tested
 * by a table of markup and expected runs fed to one parameterised test, apart from the canvas, and
 * then once more through a text component. The draw list test comes last and ties transforms,
 * group alpha and canvas sorting together in the items that are handed on.
 */
#include "UiFixture.h"

using namespace engine;
using uitest::RT;

namespace {

class Graphics : public uitest::UiTest {};

TEST_F(Graphics, FillAmountClampsAndShapesTheVisiblePart) {
    Image* img = Box("Ring", root(), {0, 0}, {100, 100});
    img->SetType(Image::Type::Filled);
    img->SetFillMethod(Image::FillMethod::Radial360);
    // Amounts are held to the range 0 to 1. NaN needs its own row because it fails every ordered
    // comparison, so a plain clamp could let it through; here it must become 0.
    for (auto [in, out] :
         std::vector<std::pair<float, float>>{{-0.5f, 0}, {0.3f, 0.3f}, {1.7f, 1}, {NAN, 0}}) {
        img->SetFillAmount(in);
        EXPECT_EQ(img->fillAmount(), out) << in;
    }

    // Area of the fill polygon (a fan around its first point) follows the amount for every radial method.
    auto area = [&] {
        // Sums the signed triangles around the first point. Fewer than three points give 0, and
        // the sign depends on the winding, so the positive full area expected below also fixes the
        // winding for both fill directions.
        std::vector<Vector2> poly;
        img->FillPolygon(poly);
        float a = 0;
        // Written as i + 1 < size because the size is unsigned, and subtracting from it would wrap
        // around for an empty polygon.
        for (std::size_t i = 1; i + 1 < poly.size(); ++i) {
            const Vector2 u = poly[i] - poly[0], v = poly[i + 1] - poly[0];
            a += 0.5f * (u.x * v.y - u.y * v.x);
        }
        return a;
    };
    for (auto method :
         {Image::FillMethod::Radial90, Image::FillMethod::Radial180, Image::FillMethod::Radial360,
          Image::FillMethod::Horizontal, Image::FillMethod::Vertical})
        for (int origin = 0; origin < 4; ++origin)
            for (bool clockwise : {true, false}) {
                img->SetFillMethod(method);
                img->SetFillOrigin(origin);
                img->SetFillClockwise(clockwise);
                img->SetFillAmount(1);
                // The box is 100 by 100, so a full fill must cover 10000 whatever the method,
                // origin or direction.
                const float full = area();
                img->SetFillAmount(0.5f);
                const float half = area();
                img->SetFillAmount(0);
                EXPECT_NEAR(full, 10000.f, 1.f);
                EXPECT_NEAR(area(), 0.f, 1e-3f);
                // Halves of pies are halves of the square only for the centred pies and straight fills.
                if (method != Image::FillMethod::Radial90)
                    EXPECT_NEAR(half, 5000.f, 1.f) << int(method) << origin;
                else
                    EXPECT_GT(half, 0.f);
            }
}

TEST_F(Graphics, PreserveAspectAndNativeSize) {
    auto wide =
        SpriteRegistry::Register("Wide", Sprite::Create(Texture2D::Solid(Color::white(), 4), {0, 0, 4, 2}));
    Image* img = Box("Pic", root(), {0, 0}, {100, 100});
    img->SetSprite("Wide");
    EXPECT_EQ(img->sprite(), wide);
    img->SetPreserveAspect(true);
    const Rect r = img->DrawRect();
    EXPECT_FLOAT_EQ(r.width, 100);
    EXPECT_FLOAT_EQ(r.height, 50);
    img->SetNativeSize();
    EXPECT_EQ(RT(img)->sizeDelta(), Vector2(4, 2));
    // An unknown name clears the sprite instead of keeping the old one, and leaves a warning.
    img->SetSprite("NoSuchSprite");
    EXPECT_EQ(img->sprite(), nullptr);
    EXPECT_TRUE(h.Logged("Sprite 'NoSuchSprite' not found", LogLevel::Warning));
}

TEST_F(Graphics, IconsArePainted) {
    auto coin =
        SpriteRegistry::Icon("icon_coin", IconShape::Coin, Color::yellow(), Color(0.6f, 0.4f, 0, 1), 64);
    // Stops the test here if there is no icon, since the texture is read through this pointer
    // below.
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(SpriteRegistry::Find("icon_coin"), coin);
    const Texture2D& tex = *coin->texture();
    EXPECT_EQ(tex.GetPixel(0, 0).a, 0.f);                          // transparent corner
    EXPECT_NEAR(tex.GetPixel(32, 32).g, Color::yellow().g, 0.01f); // yellow face
    // The icon is 64 wide with its middle at 32, so 25 pixels out lies near the edge but still
    // inside the coin.
    EXPECT_NEAR(tex.GetPixel(32, 32 + 25).r, 0.6f, 0.01f);         // the rim
}

// One row of the table: the markup and the runs it must split into. A run lists its text, colour,
// size, bold and italic; an empty colour means that no colour tag applies.
struct RichCase {
    const char* markup;
    std::vector<TextRun> runs;
};

class RichTextRuns : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTextRuns, ParseIntoRuns) {
    std::vector<TextRun> runs;
    // The base style is size 40, neither bold nor italic, so any other value in the expected runs
    // comes from a tag.
    RichText::Parse(GetParam().markup, 40, false, false, runs);
    EXPECT_EQ(runs, GetParam().runs);
}

// The last byte is alpha. Tags with six digits give an opaque colour, so it is ff here.
const Color kBlue = Color::FromHex(0x568BEBff), kOrange = Color::FromHex(0xFF8929ff);

// Percentages scale the base size, so 120% of 40 is 48 and 80% is 32, while a plain 20 is taken as
// it is. Closing a tag returns to the style around it, and neighbouring text of the same style
// stays in one run.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextRuns,
    ::testing::Values(
        RichCase{"plain", {{"plain", {}, 40, false, false}}},
        RichCase{"<color=#568BEB>REWARD</color> <color=#FF8929>+50</color>",
                 {{"REWARD", kBlue, 40, false, false},
                  {" ", {}, 40, false, false},
                  {"+50", kOrange, 40, false, false}}},
        RichCase{"<color=red><size=120%>42</size></color>\n<size=80%>seconds</size>",
                 {{"42", Color::red(), 48, false, false},
                  {"\n", {}, 40, false, false},
                  {"seconds", {}, 32, false, false}}},
        RichCase{"<b>bold <i>both</i></b> <size=20>pt</size>",
                 {{"bold ", {}, 40, true, false},
                  {"both", {}, 40, true, true},
                  {" ", {}, 40, false, false},
                  {"pt", {}, 20, false, false}}},
        RichCase{"<color=cyan>key = 1</color>", {{"key = 1", Color(0, 1, 1, 1), 40, false, false}}},
        // Unknown or malformed tags and stray closers stay text; an unclosed tag runs to the end.
        RichCase{"a<u>b</u> </b>c <color=nope>x</color>",
                 {{"a<u>b</u> </b>c <color=nope>x</color>", {}, 40, false, false}}},
        RichCase{"<b>open", {{"open", {}, 40, true, false}}},
        RichCase{"<size=abc>x</size><size=-3>y", {{"<size=abc>x</size><size=-3>y", {}, 40, false, false}}}));

TEST_F(Graphics, TextRunsAndPlainText) {
    Text* t = UIFactory::CreateText("Label", root(), "<color=red>9</color> s", 50);
    // The coloured 9 and the uncoloured rest make two runs. Switching rich text off below must
    // parse again, since the tags then count as plain text.
    ASSERT_EQ(t->runs().size(), 2u);
    EXPECT_EQ(t->plainText(), "9 s");
    t->SetSupportRichText(false);
    EXPECT_EQ(t->plainText(), "<color=red>9</color> s");
    t->SetText("");
    // Empty text takes no height at all, not that of one blank line.
    EXPECT_EQ(t->preferredHeight(), 0.f);
    t->SetText("one\ntwo");
    const float two = t->preferredHeight();
    t->SetText("one");
    EXPECT_NEAR(two, 2 * t->preferredHeight(), 1.f);
    EXPECT_GT(t->preferredWidth(), 0.f);
}

TEST_F(Graphics, DrawListCarriesWhatTheWindowNeeds) {
    GameObject* panel = UIFactory::CreateObject("Panel", root());
    auto* cg = panel->AddComponent<CanvasGroup>();
    // Group alpha multiplies into the colour of the graphics below it: 0.5 * 0.8 gives the 0.4
    // expected in the item.
    cg->SetAlpha(0.5f);
    Image* img = Box("Icon", panel->transform(), {100, 0}, {50, 50});
    img->SetColor({1, 0, 0, 0.8f});
    GameObject* top = UIFactory::CreateObject("Top", root());
    // Its own canvas with overridden sorting takes this branch out of the parent's order; with
    // order 3 its box is listed after the icon.
    top->AddComponent<Canvas>()->SetOverrideSorting(true);
    top->GetComponent<Canvas>()->SetSortingOrder(3);
    Box("Over", top->transform(), {0, 0}, {10, 10});

    std::vector<UIDrawItem> items;
    UISystem::Get().CollectDrawList(items);
    // The panel and the top object have no graphic of their own, so just the two boxes appear.
    // This is an assertion because the items are indexed next.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].graphic, img);
    EXPECT_EQ(items[0].kind, UIDrawItem::Kind::Image);
    EXPECT_NEAR(items[0].color.a, 0.4f, 1e-5f);
    // Corners are in screen units from the canvas centre (540, 960): the icon's left edge is 540 +
    // 100 - 25 = 615 and its upper edge is 960 + 25 = 985.
    EXPECT_FLOAT_EQ(items[0].corners[0].x, 540 + 100 - 25);
    EXPECT_FLOAT_EQ(items[0].corners[2].y, 960 + 25);
    EXPECT_EQ(items[1].sortingOrder, 3);
}

} // namespace
