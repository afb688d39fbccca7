// Frame cost in a window under Mesa's software renderer at 540x960: 500 lit primitives and a full UI
// canvas of panels, buttons and labels. Starts its own Xvfb when there is no display.
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/render/window/Desktop.h"
#include "engine/render/window/VirtualDisplay.h"
#include "engine/testing/Harness.h"

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace engine;

namespace {
struct Spin : MonoBehaviour {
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
    RenderSettings::SetFogStartDistance(30);
    RenderSettings::SetFogEndDistance(90);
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
    for (int i = 0; i < 499; ++i) {
        GameObject* go = CreatePrimitive(kinds[i % 4]);
        const int x = i % 25 - 12, z = i / 25 - 4;
        go->transform()->SetPosition({x * 1.6f, 0.6f, z * 1.6f});
        go->transform()->SetLocalScale(Vector3(0.8f));
        go->GetComponent<MeshRenderer>()->material()->SetColor(
            Color{0.3f + 0.7f * (i % 7) / 6.f, 0.3f + 0.7f * (i % 5) / 4.f, 0.3f + 0.7f * (i % 3) / 2.f, 1});
        if (i % 5 == 0) go->AddComponent<Spin>();
    }
}

// What a busy HUD puts on screen: a top bar with counters, side buttons, a joystick, a panel with a list
// of rows (clipped) and about forty labels. Drawn through the overlay at the window's scale of 1080x1920.
void DrawCanvas(OverlayList& o, float scale) {
    const Font& font = *Font::Default();
    const Font& bold = *Font::Default(true);
    const auto s = [&](float v) { return v * scale; };
    const Texture2D* round = nullptr;
    static const auto sprite = Sprite::RoundedRect(24);
    round = sprite->texture().get();
    const Vector4 uv = sprite->uv();
    o.AddRect({0, 0, s(1080), s(160)}, {0, 0, 0, 0.35f});
    for (int i = 0; i < 3; ++i) {
        o.AddSliced({s(40 + i * 340.f), s(40), s(300), s(90)}, {1, 1, 1, 0.9f}, round, {uv.x, uv.w, uv.z, uv.y},
                    sprite->border(), scale);
        o.AddText(bold, i == 0 ? "12 450" : i == 1 ? "Cups 315" : "Lv 7", {s(70 + i * 340.f), s(58)}, s(48),
                  {0.2f, 0.2f, 0.25f, 1});
    }
    for (int i = 0; i < 5; ++i) {
        const Rect r{s(880), s(300 + i * 170.f), s(160), s(140)};
        o.AddSliced(r, {1, 0.75f, 0.2f, 1}, round, {uv.x, uv.w, uv.z, uv.y}, sprite->border(), scale);
        o.AddText(bold, "GO", {r.x + s(40), r.y + s(40)}, s(54), Color::white());
    }
    o.AddSliced({s(120), s(1500), s(300), s(300)}, {1, 1, 1, 0.4f}, round, {uv.x, uv.w, uv.z, uv.y},
                sprite->border(), scale);
    o.AddSliced({s(210), s(1590), s(120), s(120)}, {1, 1, 1, 0.8f}, round, {uv.x, uv.w, uv.z, uv.y},
                sprite->border(), scale);
    const Rect panel{s(140), s(500), s(680), s(800)};
    o.AddSliced(panel, {0.15f, 0.2f, 0.35f, 0.92f}, round, {uv.x, uv.w, uv.z, uv.y}, sprite->border(), scale);
    o.AddText(bold, "LEADERBOARD", {panel.x + s(40), panel.y + s(30)}, s(60), {1, 0.9f, 0.3f, 1});
    o.PushClip({panel.x, panel.y + s(120), panel.width, panel.height - s(140)});
    for (int i = 0; i < 12; ++i) {
        const float y = panel.y + s(130 + i * 90.f);
        o.AddRect({panel.x + s(30), y, panel.width - s(60), s(80)}, {1, 1, 1, i % 2 ? 0.08f : 0.15f});
        char line[64];
        std::snprintf(line, sizeof line, "%2d  Player %03d", i + 1, 7 * i + 3);
        o.AddText(font, line, {panel.x + s(50), y + s(14)}, s(44), Color::white());
        std::snprintf(line, sizeof line, "%d", 2000 - i * 75);
        o.AddText(bold, line, {panel.xMax() - s(200), y + s(14)}, s(44), {1, 0.85f, 0.3f, 1});
    }
    o.PopClip();
}

void BM_Frame500PrimitivesAndUi(benchmark::State& state) {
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
    if (!getenv("NO_SCENE")) BuildScene();
    else { GameObject* cam = GameObject::Create("Main Camera"); cam->tag = "MainCamera"; cam->AddComponent<Camera>(); }
    RenderSystem& rs = h.world().Get<RenderSystem>();
    if (!getenv("NO_UI")) rs.AddOverlayPass(0, [](OverlayList& o) { DrawCanvas(o, Screen::width() / 1080.f); });
    h.Step(5);
    for (auto _ : state) {
        h.Step();
        desktop->backend().Finish();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draws"] = desktop->backend().lastDrawCalls();
    state.counters["renderers"] = static_cast<double>(rs.rendererCount());
}
BENCHMARK(BM_Frame500PrimitivesAndUi)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
} // namespace

BENCHMARK_MAIN();
