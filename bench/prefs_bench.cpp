// Preferences store costs on the real disk: one write plus Save, and opening a store of 1,000 keys and
// reading every one of them (what the game does at start).
#include "engine/prefs/PrefsStore.h"
#include "engine/testing/Harness.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Times a PrefsStore kept in a temporary directory. Both benchmarks take the same generated key
// names and fill the store before timing starts: one then rewrites a single key per iteration and
// saves, the other opens the file afresh each time and reads it through.
std::vector<std::string> Keys(int n) {
    std::vector<std::string> keys;
    for (int i = 0; i < n; ++i)
        keys.push_back("Leaderboard_" + std::to_string(i) + "_Cups");
    return keys;
}

void BM_WriteAndSave(benchmark::State& state) {
    // Declared before the store, so the store is destroyed while its directory still exists.
    engine::testing::TempDir dir;
    PrefsStore store(dir.path() + "/prefs.db");
    const auto keys = Keys(1000);
    for (const auto& k : keys)
        store.SetInt(k, 1);
    // Saves the fill here, so the first timed Save doesn't have to carry all 1,000 keys.
    store.Save();
    int i = 0;
    for (auto _ : state) {
        // Walks the keys in turn. From the second round on, a key's value rises by 1,000 per
        // visit: key 5 gets 5, then 1005.
        store.SetInt(keys[i % keys.size()], i);
        store.Save();
        ++i;
    }
}
BENCHMARK(BM_WriteAndSave)->Unit(benchmark::kMicrosecond);

void BM_OpenAndRead1000Keys(benchmark::State& state) {
    engine::testing::TempDir dir;
    const std::string path = dir.path() + "/prefs.db";
    const auto keys = Keys(1000);
    {
        // The inner scope closes this writer before the timed loop opens the same file.
        PrefsStore store(path);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // The index picks the type: 334 ints, 333 floats and 333 strings. The read loop must
            // use the same rule, or it would ask for a key as another type.
            if (i % 3 == 0)
                store.SetInt(keys[i], static_cast<int>(i));
            else if (i % 3 == 1)
                store.SetFloat(keys[i], static_cast<float>(i) * 0.5f);
            else
                store.SetString(keys[i], "[{\"ID\":0,\"Type\":1,\"isPurchased\":true,\"isUsing\":true}]");
        }
    }
    for (auto _ : state) {
        auto store = std::make_unique<PrefsStore>(path);
        long sum = 0;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (i % 3 == 0)
                sum += store->GetInt(keys[i]);
            else if (i % 3 == 1)
                sum += static_cast<long>(store->GetFloat(keys[i]));
            else
                sum += static_cast<long>(store->GetString(keys[i]).size());
        }
        benchmark::DoNotOptimize(sum);
        state.PauseTiming(); // closing belongs to quit, not to start-up
        store.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenAndRead1000Keys)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
