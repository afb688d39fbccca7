// Frame cost in a window under Mesa's software renderer at 540x960: 500 lit primitives (LOD, fog, a sun
// and a point light) and a full UI canvas of panels, buttons and labels. Starts its own Xvfb when there is
// no display. `fps` is frames per second of wall time, GPU work included (each frame waits for it).
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/render/window/Desktop.h"
#include "engine/render/window/VirtualDisplay.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UI.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

using namespace engine;

namespace {
// Builds a 3D scene and a HUD in code and times whole frames of both in a window. The benchmark
// secures a display, creates the harness and opens a window on the harness's world; only then do
// BuildScene and BuildCanvas add their objects to that world. Each timed iteration steps the world
// once and waits for the GPU. Spin turns some of the primitives by elapsed time, so their
// transforms change from frame to frame.
struct Spin : Behaviour {
    float speed = 45;
    void Update() override { transform()->Rotate({0, speed * Time::deltaTime(), 0}); }
};

void BuildScene() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->farClipPlane = 200;
    cam->transform()->SetPosition({0, 14, -22});
    cam->transform()->SetEulerAngles({30, 0, 0});
    auto sky = Material::Create({0.35f, 0.6f, 0.95f, 1}, "Skybox/Procedural");
    sky->SetColor("_HorizonColor", {0.85f, 0.9f, 1, 1});
    sky->SetColor("_GroundColor", {0.4f, 0.4f, 0.45f, 1});
    RenderSettings::SetSkybox(sky);
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(FogMode::Linear);
    // Linear fog starts at 30 m and is full at 90 m, so a surface 60 m away is half fogged. The
    // camera's far plane at 200 m lies well past the end of the ramp.
    RenderSettings::SetFogStartDistance(30);
    RenderSettings::SetFogEndDistance(90);
    // Same colour as the sky's horizon, so distant ground fades into the sky without a visible
    // edge.
    RenderSettings::SetFogColor({0.85f, 0.9f, 1, 1});
    GameObject* sun = GameObject::Create("Sun");
    sun->AddComponent<Light>();
    sun->transform()->SetEulerAngles({50, -30, 0});
    GameObject* lamp = GameObject::Create("Lamp");
    Light* point = lamp->AddComponent<Light>(LightType::Point);
    point->range = 12;
    point->color = {1, 0.6f, 0.2f, 1};
    lamp->transform()->SetPosition({0, 3, 0});

    GameObject* ground = CreatePrimitive(PrimitiveType::Plane, "Ground");
    ground->transform()->SetLocalScale({6, 1, 6});
    ground->GetComponent<MeshRenderer>()->material()->SetColor({0.45f, 0.7f, 0.4f, 1});
    const PrimitiveType kinds[] = {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Capsule,
                                   PrimitiveType::Cylinder};
    // 499 primitives and the ground make the 500.
    for (int i = 0; i < 499; ++i) {
        GameObject* go = CreatePrimitive(kinds[i % 4]);
        // Lays out 20 rows of 25, centred on x, with 1.6 m between centres. Item 0 is at grid
        // (-12, -4), or (-19.2, -6.4) in metres; item 498 is at (11, 15), or (17.6, 24). The last
        // row is one short.
        const int x = i % 25 - 12, z = i / 25 - 4;
        go->transform()->SetPosition({x * 1.6f, 0.6f, z * 1.6f});
        go->transform()->SetLocalScale(Vector3(0.8f));
        // Each channel runs from 0.3 to 1. The cycles of 7, 5 and 3 share no factor, so a colour
        // comes back only after 105 items.
        go->GetComponent<MeshRenderer>()->material()->SetColor(
            Color{0.3f + 0.7f * (i % 7) / 6.f, 0.3f + 0.7f * (i % 5) / 4.f, 0.3f + 0.7f * (i % 3) / 2.f, 1});
        // Every fifth item spins, 100 in all.
        if (i % 5 == 0) go->AddComponent<Spin>();
    }
}

// What a busy HUD puts on screen, built with the UI toolkit at its 1080x1920 reference: a top bar with three
// counters, a column of five buttons, a joystick, and a leaderboard panel with twelve rows in a clipped
// scroll area: about sixty images and forty labels.
void BuildCanvas() {
    Canvas* canvas = UIFactory::CreateCanvas("HUD");
    Transform* root = canvas->transform();
    // Pins an element to one anchor point: with both anchors equal and the pivot in the middle,
    // pos is the offset of its centre and size its full size.
    const auto place = [](Component* c, Vector2 anchor, Vector2 pos, Vector2 size) {
        static_cast<RectTransform*>(c->transform())->SetLayout(anchor, anchor, {0.5f, 0.5f}, pos, size);
    };
    Image* bar = UIFactory::CreateImage("TopBar", root, "White", {0, 0, 0, 0.35f});
    // Anchored to both top corners, so the width follows the parent and the 0 adds nothing to it;
    // the bar hangs 160 units down from the top edge.
    static_cast<RectTransform*>(bar->transform())->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 160});
    const char* counters[] = {"12 450", "Cups 315", "Lv 7"};
    for (int i = 0; i < 3; ++i) {
        Image* box = UIFactory::CreateImage("Counter", root, "UISprite", {1, 1, 1, 0.9f});
        box->SetType(Image::Type::Sliced);
        // Centres fall at x = 190, 530 and 870. At 300 wide the boxes cover 40 to 340, 380 to 680
        // and 720 to 1020, within the 1080 reference width.
        place(box, {0, 1}, {190 + i * 340.f, -85}, {300, 90});
        Text* t = UIFactory::CreateText("Value", box->transform(), counters[i], 48);
        t->SetFontStyle(FontStyle::Bold);
        t->SetColor({0.2f, 0.2f, 0.25f, 1});
        t->alignment = TextAnchor::MiddleCenter;
        static_cast<RectTransform*>(t->transform())->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    }
    for (int i = 0; i < 5; ++i) {
        Button* b = UIFactory::CreateButton("Booster", root, "GO");
        // Steps of 170 with buttons 140 high leave gaps of 30.
        place(b, {1, 1}, {-120, -380 - i * 170.f}, {160, 140});
        b->GetComponent<Image>()->SetColor({1, 0.75f, 0.2f, 1});
    }
    Image* stick = UIFactory::CreateImage("Joystick", root, "Knob", {1, 1, 1, 0.4f});
    place(stick, {0, 0}, {270, 270}, {300, 300});
    Image* knob = UIFactory::CreateImage("Handle", stick->transform(), "Knob", {1, 1, 1, 0.8f});
    place(knob, {0.5f, 0.5f}, {0, 0}, {120, 120});

    Image* panel = UIFactory::CreateImage("Leaderboard", root, "UISprite", {0.15f, 0.2f, 0.35f, 0.92f});
    panel->SetType(Image::Type::Sliced);
    place(panel, {0.5f, 0.5f}, {-40, 60}, {680, 800});
    Text* title = UIFactory::CreateText("Title", panel->transform(), "LEADERBOARD", 60);
    title->SetFontStyle(FontStyle::Bold);
    title->SetColor({1, 0.9f, 0.3f, 1});
    place(title, {0.5f, 1}, {0, -60}, {600, 80});
    GameObject* view = UIFactory::CreateObject("Viewport", panel->transform());
    view->AddComponent<RectMask2D>();
    // With stretched anchors a negative size is an inset: 680 x 800 less 40 x 160 gives 640 x 640.
    // Moved down by 60, it leaves 140 units above for the title and 20 below.
    static_cast<RectTransform*>(view->transform())->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -60}, {-40, -160});
    // Rows are 80 high at a pitch of 90. Row 6 ends 630 units down, inside the 640 high viewport;
    // row 7 starts at 640, so the last five rows lie wholly outside the mask.
    for (int i = 0; i < 12; ++i) {
        Image* row = UIFactory::CreateImage("Row", view->transform(), "White", {1, 1, 1, i % 2 ? 0.08f : 0.15f});
        static_cast<RectTransform*>(row->transform())
            ->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, -10 - i * 90.f}, {-20, 80});
        char line[64];
        std::snprintf(line, sizeof line, "%2d  Player %03d", i + 1, 7 * i + 3);
        Text* name = UIFactory::CreateText("Name", row->transform(), line, 44);
        name->SetColor(Color::white());
        name->alignment = TextAnchor::MiddleLeft;
        // Being 20 narrower and shifted 10 to the right puts the left edge 20 in and keeps the
        // right edge flush with the row. The score below mirrors this.
        static_cast<RectTransform*>(name->transform())->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {10, 0}, {-20, 0});
        std::snprintf(line, sizeof line, "%d", 2000 - i * 75);
        Text* score = UIFactory::CreateText("Score", row->transform(), line, 44);
        score->SetFontStyle(FontStyle::Bold);
        score->SetColor({1, 0.85f, 0.3f, 1});
        score->alignment = TextAnchor::MiddleRight;
        static_cast<RectTransform*>(score->transform())->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, 0}, {-20, 0});
    }
}

void BM_Frame500PrimitivesAndUi(benchmark::State& state) {
    // Declared before the harness and the window, so it is destroyed after them and the display
    // outlasts its users.
    std::unique_ptr<VirtualDisplay> display;
    std::string error;
    if (!VirtualDisplay::Ensure(display, error)) {
        state.SkipWithError(("no display: " + error).c_str());
        return;
    }
    engine::testing::Harness h;
    WindowOptions wo;
    wo.title = "render bench";
    auto desktop = Desktop::Open(h.world(), wo, error, false);
    if (!desktop) {
        state.SkipWithError(error.c_str());
        return;
    }
    BuildScene();
    RenderSystem& rs = h.world().Get<RenderSystem>();
    BuildCanvas();
    // Five untimed frames keep first-frame work out of the measurement.
    h.Step(5);
    // NINEFOLD_BENCH_SHOT=FILE saves what is being measured.
    if (const char* shot = std::getenv("NINEFOLD_BENCH_SHOT")) desktop->ScreenshotAt(shot, 0);
    for (auto _ : state) {
        h.Step();
        // Without this wait an iteration could end while the GPU still had the frame's work
        // queued.
        desktop->backend().Finish();
    }
    // kIsRate divides by the measured time, which is wall time here: 120 frames in 3 s report 40.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // Draw calls of the last frame, not a sum over the run.
    state.counters["draws"] = desktop->backend().lastDrawCalls();
    state.counters["renderers"] = static_cast<double>(rs.rendererCount());
}
BENCHMARK(BM_Frame500PrimitivesAndUi)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
} // namespace

BENCHMARK_MAIN();
