// The colour run's frame, headless: the arena's 8 x 8 grid going through its rounds under ten bots, and a
// three-lane track with six bots hopping along it; each frame is the whole world (hub and mode scene).
#include "modes/ColorBlockRun/ColorBlockRunMapControllerRefactor.h"
#include "modes/ColorBlockRun/MapColorController.h"
#include "modes/ColorBlockRun/bots/BotColorBlock.h"
#include "modes/ColorBlockRun/data/LevelTables.h"

#include "shell/content/ShellInstall.h"
#include "shell/datas/BuildConstants.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/player/Player.h"
#include "shell/ui/IdleInterPanel.h"
#include "shell/manager/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/Harness.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

namespace Scenes = shell::BuildConstants::Scenes;

std::vector<ColorBlockRun::ColumInfo> Columns(int columns, int rows, int safeEvery) {
    std::vector<ColorBlockRun::ColumInfo> out(static_cast<std::size_t>(columns));
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r)
            out[static_cast<std::size_t>(c)].colums.push_back(safeEvery > 0 && r % safeEvery == 1 ? 1 : 0);
    return out;
}

// The hub as the boot leaves it, then the mode scene over it with the player held in the air (a fall
// would end the game being measured).
shell::GameManager* OpenHub(engine::testing::Harness& h) {
    shell::SetUpWorld(h.world());
    auto* go = engine::GameObject::Create("GameManager");
    go->SetActive(false);
    auto* gm = go->AddComponent<shell::GameManager>();
    gm->LoadAssets();
    go->SetActive(true);
    engine::Object::DontDestroyOnLoad(go);
    engine::Object::DontDestroyOnLoad(
        engine::GameObject::Create("GameController")->AddComponent<shell::GameController>()->gameObject());
    h.LoadScene(Scenes::home);
    h.Step(2);
    shell::UIManager::Instance()->IdleInterPanel->gameObject()->SetActive(false);
    return gm;
}

double Alive(const std::vector<engine::Ref<ColorBlockRun::BotColorBlock>>& bots) {
    int n = 0;
    for (const auto& b : bots)
        n += b && b->gameObject()->activeInHierarchy();
    return n;
}

void Play(engine::testing::Harness& h, int scene) {
    shell::GameController::Instance()->GameType = shell::GameType::ColorRun;
    h.LoadScene(scene, engine::LoadSceneMode::Additive);
    h.Step(3);
    if (auto player = shell::GameController::Instance()->player; player && player->rb)
        player->rb->SetIsKinematic(true);
    h.StepSeconds(6); // past the introduction, into the rounds
}

void BM_ArenaFrame(benchmark::State& state) {
    engine::testing::Harness h;
    shell::GameManager* gm = OpenHub(h);
    auto row = std::make_shared<ColorDropInfo>();
    row->TimeRound = 2;
    row->Round = 1000000;
    row->TotalBot = 10;
    row->TotalBotWin = 10;
    row->TotalBlockFix = 16;
    row->blockType = shell::BlockType::Square;
    row->columList = Columns(8, 8, 0);
    gm->cacheColorDrop = row;
    Play(h, Scenes::Color_Drop);
    for (auto _ : state)
        h.Step(1);
    const auto arena = ColorBlockRun::MapColorController::Instance();
    state.counters["blocks"] = static_cast<double>(arena->blockList.size());
    state.counters["bots"] = Alive(arena->bots);
}
// Ten game seconds: a few rounds with the bots still about.
BENCHMARK(BM_ArenaFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_TrackFrame(benchmark::State& state) {
    engine::testing::Harness h;
    shell::GameManager* gm = OpenHub(h);
    auto row = std::make_shared<ColorBlockLevelInfo>();
    row->TimeTurn = 1;
    row->LandNumber = 3;
    row->TurnNumber = 1000000;
    row->TotalBot = 6;
    row->TotalBotWin = 3;
    row->blockType = shell::BlockType::Square;
    row->columList = Columns(3, 16, 2);
    gm->cachedRandomLevel = row;
    Play(h, Scenes::Color_Run);
    for (auto _ : state)
        h.Step(1);
    const auto track = ColorBlockRun::ColorBlockRunMapControllerRefactor::Instance();
    state.counters["blocks"] = static_cast<double>(track->blockList.size());
    state.counters["bots"] = Alive(track->bots);
}
BENCHMARK(BM_TrackFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

} // namespace

BENCHMARK_MAIN();
