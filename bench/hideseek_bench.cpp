// A frame of the hide-and-seek hunt, headless: four hider and two seeker bots on their agents, the hiding
// player's aim ray, and an outline switched on and off by a prop moved across the aim every frame.
#include "modes/HideAndSeek/HASMapSetUp.h"
#include "modes/HideAndSeek/HideAndSeekController.h"
#include "modes/HideAndSeek/bots/BotSeekerState.h"
#include "modes/HideAndSeek/map/ItemMorph.h"
#include "modes/HideAndSeek/player/PlayerChangeModel.h"
#include "modes/HideAndSeek/ui/HASPanels.h"

#include "shell/content/ShellInstall.h"
#include "shell/datas/BuildConstants.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/testing/Harness.h"

#include <benchmark/benchmark.h>

namespace {

using namespace HideAndSeek;

// The boot's managers, the hub and scene 19 over it, the player hiding and the hunt under way.
HASMapSetUp* StartHunt(engine::testing::Harness& h) {
    shell::SetUpWorld(h.world());
    auto* go = engine::GameObject::Create("GameManager");
    go->SetActive(false);
    go->AddComponent<shell::GameManager>()->LoadAssets();
    go->SetActive(true);
    engine::Object::DontDestroyOnLoad(go);
    engine::Object::DontDestroyOnLoad(
        engine::GameObject::Create("GameController")->AddComponent<shell::GameController>()->gameObject());
    h.LoadScene(shell::BuildConstants::Scenes::home);
    h.Step(2);
    h.LoadScene(shell::BuildConstants::Scenes::HideAndSeek, engine::LoadSceneMode::Additive);
    h.Step(1);
    HASRandomTypeUi* roulette = HASRandomTypeUi::Get();
    roulette->StopAllCoroutines();
    roulette->imgSeeker->SetActive(false);
    roulette->imgHider->SetActive(true);
    roulette->SetTypeForPlayer();
    roulette->HideInfo();
    HASMapSetUp* setUp = HideAndSeekController::Instance()->mapSetUp.get();
    setUp->timeWait = 0.5f;
    setUp->timeStart = 1e9f;
    h.Step(2);
    // Nobody is caught, so that every bot keeps hunting or hiding for as long as the benchmark runs.
    for (const auto& seeker : setUp->listSeeker)
        if (auto* bot = seeker->GetComponent<BotSeekerState>())
            for (const auto& hammer : bot->hammerUse)
                hammer->tag = std::string(shell::BuildConstants::Tags::Untagged);
    h.StepSeconds(3);
    return setUp;
}

void BM_HuntFrame(benchmark::State& state) {
    engine::testing::Harness h;
    HASMapSetUp* setUp = StartHunt(h);
    const engine::Transform* eye = engine::Camera::main()->transform();
    engine::GameObject* prop = engine::GameObject::Create("Aimed");
    prop->layer = shell::BuildConstants::Layers::ObjMorph;
    prop->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    prop->AddComponent<ItemMorph>()->objMorph = ObjMorphOf(2);
    prop->AddComponent<engine::Outline>()->outlineWidth = 0;
    bool inSight = false;
    for (auto _ : state) {
        inSight = !inSight;
        prop->transform()->SetPosition(inSight ? eye->position() + eye->forward() * 3.f
                                               : engine::Vector3(0, -50, 0));
        h.Step(1);
    }
    state.counters["hiders"] = static_cast<double>(setUp->listHidder.size());
    state.counters["seekers"] = static_cast<double>(setUp->listSeeker.size());
    state.counters["hunting"] = setUp->hideAndSeekState == HideAndSeekState::StartGame;
}
BENCHMARK(BM_HuntFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
