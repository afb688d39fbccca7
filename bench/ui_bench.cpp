// UI costs on a 2,000-element canvas (a leaderboard-like list of 500 rows of four elements): a layout pass
// when something changed, a frame when nothing did, a rebuild after the hierarchy changed, and a hit test;
// also the outline a filled image hands the renderer each frame.
#include "engine/testing/Harness.h"
#include "engine/ui/UI.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

struct ListCanvas {
    Canvas* canvas = nullptr;
    RectTransform* content = nullptr;
    ListCanvas() {
        canvas = UIFactory::CreateCanvas("Canvas");
        UIFactory::EnsureEventSystem();
        GameObject* list = UIFactory::CreateObject("Content", canvas->transform());
        content = static_cast<RectTransform*>(list->transform());
        content->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
        auto* v = list->AddComponent<VerticalLayoutGroup>();
        v->SetSpacing(4);
        v->SetChildForceExpandHeight(false);
        v->SetChildControlHeight(false);
        list->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        for (int i = 0; i < 500; ++i) {
            Image* row = UIFactory::CreateImage("Row", list->transform(), "UISprite");
            static_cast<RectTransform*>(row->transform())->SetSizeDelta({0, 90});
            Image* flag = UIFactory::CreateImage("Flag", row->transform(), "Knob");
            static_cast<RectTransform*>(flag->transform())
                ->SetLayout({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {20, 0}, {60, 60});
            Text* name = UIFactory::CreateText("Name", row->transform(), "Player " + std::to_string(i), 36);
            static_cast<RectTransform*>(name->transform())->Stretch({100, 0}, {200, 0});
            Text* cups = UIFactory::CreateText("Cups", row->transform(), std::to_string(1000 - i), 36);
            static_cast<RectTransform*>(cups->transform())
                ->SetLayout({1, 0}, {1, 1}, {1, 0.5f}, {-20, 0}, {160, 0});
        }
    }
};

void BM_LayoutPassDirty2000(benchmark::State& state) {
    engine::testing::Harness h;
    ListCanvas ui;
    h.Step(2);
    float width = 0;
    for (auto _ : state) {
        // Resizing the list's width re-lays out every row and everything in it.
        width = width == 0 ? -40.f : 0.f;
        ui.content->SetSizeDelta({width, ui.content->sizeDelta().y});
        UISystem::Get().UpdateLayout();
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_LayoutPassDirty2000)->Unit(benchmark::kMicrosecond);

void BM_RebuildAndLayout2000(benchmark::State& state) {
    engine::testing::Harness h;
    ListCanvas ui;
    h.Step(2);
    for (auto _ : state) {
        UISystem::NotifyHierarchyChanged(); // as after a row was added or switched off
        UISystem::Get().UpdateLayout();
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_RebuildAndLayout2000)->Unit(benchmark::kMicrosecond);

void BM_UiHooksClean2000(benchmark::State& state) {
    engine::testing::Harness h;
    ListCanvas ui;
    h.Step(2);
    const int passes = UISystem::Get().layoutPasses();
    for (auto _ : state)
        UISystem::UpdateLayoutIfDirty(); // what the layout hook does on a clean frame
    if (UISystem::Get().layoutPasses() != passes) state.SkipWithError("a clean canvas ran layout");
}
BENCHMARK(BM_UiHooksClean2000)->Unit(benchmark::kNanosecond);

void BM_FrameClean2000(benchmark::State& state) {
    engine::testing::Harness h;
    ListCanvas ui;
    h.Step(2);
    for (auto _ : state)
        h.Step();
}
BENCHMARK(BM_FrameClean2000)->Unit(benchmark::kMicrosecond);

void BM_FrameEmpty(benchmark::State& state) {
    engine::testing::Harness h;
    h.Step(2);
    for (auto _ : state)
        h.Step();
}
BENCHMARK(BM_FrameEmpty)->Unit(benchmark::kMicrosecond);

void BM_HitTest2000(benchmark::State& state) {
    engine::testing::Harness h;
    ListCanvas ui;
    h.Step(2);
    RaycastResult r;
    int hits = 0;
    float y = 0;
    for (auto _ : state) {
        y = y > 1900 ? 0 : y + 37;
        hits += UISystem::Get().RaycastTop({540, y}, r) ? 1 : 0;
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_HitTest2000)->Unit(benchmark::kMicrosecond);

void BM_HitTestAfterAMove2000(benchmark::State& state) {
    engine::testing::Harness h;
    ListCanvas ui;
    h.Step(2);
    RaycastResult r;
    Transform* row = ui.content->GetChild(3);
    float x = 0;
    int hits = 0;
    for (auto _ : state) {
        // Something moved since the last test (a tween, a 3D object): the world rectangles are checked first.
        x = x > 10 ? 0 : x + 1;
        row->SetLocalPosition({x, row->localPosition().y, 0});
        hits += UISystem::Get().RaycastTop({540, 1500}, r) ? 1 : 0;
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_HitTestAfterAMove2000)->Unit(benchmark::kMicrosecond);

// A radial cooldown fill and a bar fill, as the renderer asks for them every frame.
void BM_FillPolygons(benchmark::State& state) {
    engine::testing::Harness h;
    Canvas* canvas = UIFactory::CreateCanvas("Canvas");
    Image* pie = UIFactory::CreateImage("Cooldown", canvas->transform(), "Knob");
    pie->SetType(Image::Type::Filled);
    pie->SetFillMethod(Image::FillMethod::Radial360);
    pie->SetFillAmount(0.4f);
    Image* bar = UIFactory::CreateImage("Health", canvas->transform(), "White");
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    bar->SetFillAmount(0.7f);
    h.Step();
    std::vector<Vector2> poly;
    for (auto _ : state) {
        pie->FillPolygon(poly);
        benchmark::DoNotOptimize(poly.data());
        bar->FillPolygon(poly);
        benchmark::DoNotOptimize(poly.data());
    }
}
BENCHMARK(BM_FillPolygons)->Unit(benchmark::kNanosecond);

} // namespace

BENCHMARK_MAIN();
