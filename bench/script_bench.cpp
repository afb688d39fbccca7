// Scripted play: parsing a 10,000-line script, the runner's share of a headless frame (idle in a wait, and
// polling a wait-for that hit-tests its object every frame) on a fixture and on the game's hub, and a dump
// of a store of 1,000 keys.
#include "shell/content/ShellInstall.h"
#include "shell/datas/BuildConstants.h"

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/testing/ScriptParser.h"
#include "engine/testing/ScriptRunner.h"
#include "engine/testing/StateDump.h"
#include "engine/ui/UI.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace engine;
using namespace engine::testing;

namespace {

std::string LongScript() {
    const char* lines[] = {"wait 0.5",
                           "tap Canvas/Home/BtnPlay",
                           "hold Canvas/Hud/Jetpack 1.5 # fly",
                           "drag Canvas/Shop/List 0 -400 0.3",
                           "stick 0.5 1 2",
                           "key space",
                           "wait-for \"Canvas/Win Panel/BtnNext\" 10",
                           "wait-scene home",
                           "ads next reward",
                           "",
                           "# a comment"};
    std::string text;
    for (int i = 0; i < 10000; ++i)
        text += std::string(lines[i % std::size(lines)]) + "\n";
    return text;
}

void BM_Parse10000Lines(benchmark::State& state) {
    const std::string text = LongScript();
    for (auto _ : state) {
        Script s;
        ScriptError e;
        benchmark::DoNotOptimize(ScriptParser::Parse(text, s, e));
        benchmark::DoNotOptimize(s.actions.data());
    }
}
BENCHMARK(BM_Parse10000Lines)->Unit(benchmark::kMillisecond);

// Something for a frame to do: 200 spinning objects and a canvas of 20 rows of 10 buttons.
class Spin : public Behaviour {
public:
    void Update() override { transform()->Rotate({0, 1, 0}); }
};

void Populate() {
    Screen::SetResolution(1080, 1920);
    for (int i = 0; i < 200; ++i)
        GameObject::Create("Thing")->AddComponent<Spin>();
    Canvas* canvas = UIFactory::CreateCanvas("Canvas");
    UIFactory::EnsureEventSystem();
    for (int r = 0; r < 20; ++r) {
        GameObject* row = UIFactory::CreateObject("Row", canvas->transform());
        for (int c = 0; c < 10; ++c) {
            Button* b = UIFactory::CreateButton("Btn", row->transform(), "Go");
            static_cast<RectTransform*>(b->transform())->SetSizeDelta({90, 80});
            static_cast<RectTransform*>(b->transform())
                ->SetAnchoredPosition(
                    {-450.f + 100.f * static_cast<float>(c), -900.f + 90.f * static_cast<float>(r)});
        }
    }
    // Over the last button, so that a wait-for on it runs every check, hit test included, and fails.
    Image* cover = UIFactory::CreateImage("Cover", canvas->transform());
    static_cast<RectTransform*>(cover->transform())->SetSizeDelta({1080, 200});
    static_cast<RectTransform*>(cover->transform())->SetAnchoredPosition({0, 810});
}

// Frames with no script (0), a script idle in a long wait (1), a script polling a wait-for (2).
void BM_HeadlessFrame(benchmark::State& state) {
    Harness h;
    Populate();
    h.Step(2);
    std::unique_ptr<ScriptRunner> runner;
    if (state.range(0) > 0) {
        Script s;
        ScriptError e;
        // The button stays covered, so the wait-for checks it (path, visibility, hit test) every frame.
        ScriptParser::Parse(state.range(0) == 1 ? "wait 100000" : "wait-for Canvas/Row[19]/Btn[9] 100000", s,
                            e);
        runner = std::make_unique<ScriptRunner>(h.world(), std::move(s));
    }
    for (auto _ : state)
        h.Step();
}
BENCHMARK(BM_HeadlessFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The same on the game's own hub, booted as the binary boots it: frames with no script (0), a script idle in
// a wait (1), a script polling a wait-for on an object that is not there (2).
void BM_HubFrame(benchmark::State& state) {
    TempDir dir;
    HarnessOptions o;
    o.dataDir = dir.path();
    Harness h(o);
    shell::SetUpWorld(h.world());
    h.LoadScene(shell::BuildConstants::Scenes::loading);
    h.StepUntil([] { return SceneManager::IsSceneLoaded(shell::BuildConstants::Scenes::home); }, 60 * 40);
    h.StepSeconds(2);
    std::unique_ptr<ScriptRunner> runner;
    if (state.range(0) > 0) {
        Script s;
        ScriptError e;
        ScriptParser::Parse(state.range(0) == 1 ? "wait 100000" : "wait-for Canvas/HomePanel/BtnPlay 100000",
                            s, e);
        runner = std::make_unique<ScriptRunner>(h.world(), std::move(s));
    }
    for (auto _ : state)
        h.Step();
}
BENCHMARK(BM_HubFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_Dump1000Keys(benchmark::State& state) {
    Harness h;
    for (int i = 0; i < 1000; ++i) {
        const std::string key = "Leaderboard_" + std::to_string(i) + "_Cups";
        if (i % 3 == 0)
            Prefs::SetInt(key, i);
        else if (i % 3 == 1)
            Prefs::SetFloat(key, static_cast<float>(i) * 0.5f);
        else
            Prefs::SetString(key, "name " + std::to_string(i));
    }
    for (int i = 0; i < 300; ++i)
        Debug::Log("line {0}", i);
    GameProbe probe;
    probe.secrets = [] { return std::vector<std::string>{"unit-abcdef", "sdk-key-123456"}; };
    h.Step();
    for (auto _ : state)
        benchmark::DoNotOptimize(StateDump::Text(probe, nullptr));
}
BENCHMARK(BM_Dump1000Keys)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
