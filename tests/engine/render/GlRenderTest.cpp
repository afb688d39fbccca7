#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CharacterFigure.h"
#include "engine/render/Font.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/UiCanvasRenderer.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/render/window/VirtualDisplay.h"
#include "engine/render/window/Window.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UI.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

namespace {
constexpr Color kSky{0.3f, 0.6f, 0.9f, 1};
constexpr Color kButton{0.1f, 0.8f, 0.2f, 1};
const Rect kButtonRect{170, 810, 200, 90};
constexpr Color kHealth{0.9f, 0.1f, 0.6f, 1};
constexpr Color kLine{1, 0.9f, 0.1f, 1};
constexpr Color kOutline{0.1f, 0.1f, 0.1f, 1};

// The screen size is process-wide: put it back for the tests that follow.
struct ScreenGuard {
    int w = Screen::width(), h = Screen::height();
    ~ScreenGuard() { Screen::SetResolution(w, h); }
};

void BuildFixture() {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->AddComponent<Camera>();
    camGo->transform()->SetPosition({0, 0, -6});
    auto sky = Material::Create(kSky, "Skybox/Procedural");
    RenderSettings::SetSkybox(sky);
    RenderSettings::SetAmbientMode(AmbientMode::Flat);
    RenderSettings::SetAmbientLight({0.3f, 0.3f, 0.3f, 1});
    GameObject* sun = GameObject::Create("Sun");
    sun->AddComponent<Light>()->intensity = 0.8f;
    sun->transform()->SetEulerAngles({20, 10, 0}); // from behind the camera, a little above
    GameObject* cube = CreatePrimitive(PrimitiveType::Cube, "Red Cube");
    cube->GetComponent<MeshRenderer>()->material()->SetColor(Color::red());
    cube->transform()->SetEulerAngles({0, 30, 0});
    auto* outline = cube->AddComponent<Outline>();
    outline->outlineColor = kOutline;
    outline->outlineWidth = 6;
    // A figure beside the cube.
    GameObject* runner = GameObject::Create("Runner");
    runner->transform()->SetPosition({-1.45f, -1.2f, 0});
    runner->transform()->SetEulerAngles({0, 140, 0});
    runner->AddComponent<CharacterFigure>()->poseHeadless = true;
    // A button at the bottom of a canvas laid out for 1080x1920: at 540x960 it covers kButtonRect.
    Canvas* canvas = UIFactory::CreateCanvas("HUD");
    Button* play = UIFactory::CreateButton("Play", canvas->transform(), "PLAY", "White");
    auto* rt = static_cast<RectTransform*>(play->transform());
    rt->SetLayout({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 120}, {400, 180});
    play->GetComponent<Image>()->SetColor(kButton);
    Text* label = play->GetComponentInChildren<Text>();
    label->SetFontSize(80);
    label->SetFontStyle(FontStyle::Bold);
    label->SetColor(Color::white());
    label->alignment = TextAnchor::MiddleCenter;
    // A thick yellow line low on the right, and sparks above the cube (the dynamic strips and billboards).
    GameObject* lineGo = GameObject::Create("Line");
    auto* line = lineGo->AddComponent<LineRenderer>();
    line->SetPositions({{1.0f, -2.2f, 0}, {2.2f, -2.2f, 0}});
    line->SetWidth(0.3f);
    line->SetColors(kLine, kLine);
    GameObject* sparks = GameObject::Create("Sparks");
    sparks->transform()->SetPosition({0, 1.6f, 0});
    auto* ps = sparks->AddComponent<ParticleSystem>();
    ps->main.startColor = MinMaxColor(Color::white());
    ps->main.startSpeed = 0.5f;
    ps->main.startSize = 0.3f;
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {{0.f, 40}};
    // A health bar over the figure's head on a world-space canvas (100 x 20 units, a hundredth of a metre each).
    Canvas* bars = UIFactory::CreateCanvas("Bars");
    bars->SetRenderMode(RenderMode::WorldSpace);
    auto* barRt = static_cast<RectTransform*>(bars->transform());
    barRt->SetSizeDelta({100, 20});
    barRt->SetLocalScale(Vector3(0.01f));
    barRt->SetPosition({-1.45f, 0.95f, 0});
    static_cast<RectTransform*>(UIFactory::CreateImage("Health", bars->transform(), "White", kHealth)->transform())
        ->Stretch();
    UiCanvasRenderer::Install();
}
} // namespace

TEST(GlRenderTest, DrawsSkyCubeAndButtonIntoAPng) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "SDL and the GL driver leak by design (D-Bus, driver caches); this test runs in the normal build";
#endif
    std::unique_ptr<VirtualDisplay> display;
    std::string error;
    if (!VirtualDisplay::Ensure(display, error)) GTEST_SKIP() << "no display server could start: " << error;
    ScreenGuard guard;
    engine::testing::Harness h;
    WindowOptions wo;
    wo.title = "render test";
    auto window = Window::Open(wo, error);
    if (!window) GTEST_SKIP() << "no window on the display: " << error;
    auto backend = GlRenderBackend::Create(*window, error);
    ASSERT_TRUE(backend) << error;
    GlRenderBackend* gl = backend.get();
    h.world().Get<RenderSystem>().SetBackend(std::move(backend));
    BuildFixture();

    PixelImage shot;
    h.world().Get<RenderSystem>().AddAfterRender([&] { gl->Capture(shot); });
    h.Step(2);
    ASSERT_EQ(shot.width, 540);
    ASSERT_EQ(shot.height, 960);
    engine::testing::TempDir dir;
    const std::string path = dir.path() + "/fixture.png";
    ASSERT_TRUE(WritePng(path, shot));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
    // NINEFOLD_TEST_SHOTS=DIR keeps a copy to look at.
    if (const char* keep = std::getenv("NINEFOLD_TEST_SHOTS")) WritePng(std::string(keep) + "/fixture.png", shot);

    const auto near = [](const Color& a, const Color& b) {
        return std::fabs(a.r - b.r) < 0.03f && std::fabs(a.g - b.g) < 0.03f && std::fabs(a.b - b.b) < 0.03f;
    };
    // Sky at the top corners (looking level, the gradient is one colour here).
    EXPECT_TRUE(near(shot.GetPixel(10, 10), kSky)) << "sky";
    EXPECT_TRUE(near(shot.GetPixel(530, 60), kSky)) << "sky";
    // The lit red cube in the middle.
    const Color c = shot.GetPixel(270, 480);
    EXPECT_GT(c.r, 0.4f);
    EXPECT_LT(c.g, 0.1f);
    EXPECT_LT(c.b, 0.1f);
    // The button, with its white label drawn over it.
    EXPECT_TRUE(near(shot.GetPixel(180, 890), kButton)) << "button";
    EXPECT_TRUE(near(shot.GetPixel(175, 800), kSky)) << "above the button";
    int white = 0;
    for (int y = 820; y < 890; ++y)
        for (int x = 180; x < 360; ++x) {
            const Color p = shot.GetPixel(x, y);
            white += p.r > 0.9f && p.g > 0.9f && p.b > 0.9f;
        }
    EXPECT_GT(white, 200) << "label";
    // The world-space bar shows above the figure (somewhere in the upper left quarter).
    int bar = 0;
    for (int y = 200; y < 480; ++y)
        for (int x = 0; x < 270; ++x) bar += near(shot.GetPixel(x, y), kHealth);
    EXPECT_GT(bar, 100) << "health bar";
    // The highlight: a dark rim around the cube, just outside its edges.
    int rim = 0;
    for (int x = 100; x < 440; ++x) rim += near(shot.GetPixel(x, 560), kOutline) || near(shot.GetPixel(x, 563), kOutline);
    EXPECT_GT(rim, 50) << "outline";
    int yellow = 0, sparks = 0;
    for (int y = 480; y < 800; ++y)
        for (int x = 270; x < 540; ++x) yellow += near(shot.GetPixel(x, y), kLine);
    EXPECT_GT(yellow, 200) << "line";
    for (int y = 150; y < 400; ++y)
        for (int x = 170; x < 370; ++x) {
            const Color p = shot.GetPixel(x, y);
            sparks += p.r > 0.6f && p.g > 0.75f && p.b > 0.92f; // white spots over the sky
        }
    EXPECT_GT(sparks, 20) << "particles";
    h.world().Get<RenderSystem>().SetBackend(nullptr);
}
