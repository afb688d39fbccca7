// The outfit shop's costs: building every cell from the catalogue as the hub starts, and a frame of the
// hub with the shop open (eight tabs, the preview figure and its camera), headless.
#include "shell/content/ShellInstall.h"
#include "shell/datas/BuildConstants.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/UIManager.h"
#include "shell/ui/ShopItem.h"
#include "shell/ui/ShopPanel.h"

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"

#include <benchmark/benchmark.h>

namespace {

// The boot's managers and the hub, as the game leaves them after loading it.
shell::ShopPanel* OpenHub(engine::testing::Harness& h) {
    shell::SetUpWorld(h.world());
    auto* go = engine::GameObject::Create("GameManager");
    go->SetActive(false);
    go->AddComponent<shell::GameManager>()->LoadAssets();
    go->SetActive(true);
    engine::Object::DontDestroyOnLoad(go);
    engine::GameObject::Create("GameController")->AddComponent<shell::GameController>();
    h.LoadScene(shell::BuildConstants::Scenes::home);
    h.Step(2);
    return shell::UIManager::Instance()->ShopPanel.get();
}

int Cells(const shell::ShopPanel& shop) {
    int n = 0;
    for (const auto& [type, unit] : shop.ShopItems())
        n += static_cast<int>(unit.shopItems.size());
    return n;
}

void BM_ShopBuildCells(benchmark::State& state) {
    engine::testing::Harness h;
    shell::ShopPanel* shop = OpenHub(h);
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& [type, unit] : shop->shopItems)
            for (const engine::Ref<shell::ShopItem>& cell : unit.shopItems)
                if (cell) engine::Object::DestroyImmediate(cell->gameObject());
        state.ResumeTiming();
        shop->BuildCells();
    }
    state.counters["cells"] = Cells(*shop);
}
BENCHMARK(BM_ShopBuildCells)->Unit(benchmark::kMillisecond);

void BM_FrameWithShopOpen(benchmark::State& state) {
    engine::testing::Harness h;
    shell::ShopPanel* shop = OpenHub(h);
    shop->SetInfo();
    h.StepSeconds(1);
    for (auto _ : state)
        h.Step(1);
    state.counters["cells"] = Cells(*shop);
}
BENCHMARK(BM_FrameWithShopOpen)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
