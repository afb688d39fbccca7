/*
 * Covers the long-lived managers: GameManager's saving, frame settings, cached random level,
 * forced iOS outfit and rank, and GameController's shared player and random lists. A mode is
 * reached through a link registered with ModeLinks, which lets the tests supply a counting
 * substitute for the colour-run mode. Saved values are read straight from Prefs, so the tests see
 * what was stored and not only what the profile holds in memory.
 */
#include "tests/shell/ShellTestWorld.h"

#include "shell/Camera/FollowPlayer.h"
#include "shell/content/ShellInstall.h"
#include "shell/game_event/OutFitChangeEvent.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/ModeLinks.h"

#include "framework/core/EventManager.h"

#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

// Defined at global scope because the link's GetRandomLevel returns a pointer to this very type.
// Inside the unnamed namespace it would be a different type, and the override's return type would
// no longer match.
struct ColorBlockLevelInfo {
    int id;
};

using namespace shell;
using engine::Prefs;

namespace {

// A colour-run mode that hands out numbered rows.
struct CountingColorRun : ColorRunLink {
    int draws = 0;
    std::shared_ptr<const ColorBlockLevelInfo> GetRandomLevel() override {
        // Incremented before use, so ids start at 1 and the id of a row equals the number of draws
        // so far.
        return std::make_shared<ColorBlockLevelInfo>(ColorBlockLevelInfo{++draws});
    }
};

GameController* MakeGameController() {
    return engine::GameObject::Create("GameController")->AddComponent<GameController>();
}

} // namespace

TEST(GameManager, SavesOnFocusLossAndQuit) {
    engine::testing::Harness h;
    GameManager* gm = shelltest::MakeGameManager();
    gm->PlayerProfile->Gold = 40;
    // Gaining focus must not save; only the loss of focus below writes the 40.
    h.world().SendFocus(true);
    EXPECT_FALSE(Prefs::HasKey("gold"));
    h.world().SendFocus(false);
    EXPECT_EQ(Prefs::GetInt("gold", -1), 40);
    // A new amount is needed, since 40 is already stored and would hide a quit that saves nothing.
    gm->PlayerProfile->Gold = 41;
    h.world().SendQuit();
    EXPECT_EQ(Prefs::GetInt("gold", -1), 41);
}

TEST(GameManager, InitSetsTheFrameRateAndVSync) {
    engine::testing::Harness h;
    // Start from values other than the expected 60 and 0, so that the checks can't pass by
    // default.
    engine::Application::SetTargetFrameRate(30);
    engine::Application::SetVSyncCount(1);
    shelltest::MakeGameManager();
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_EQ(engine::Application::vSyncCount(), 0);
}

TEST(GameManager, RandomLevelIsCachedUntilCleared) {
    engine::testing::Harness h;
    auto link = std::make_unique<CountingColorRun>();
    // Ownership moves to ModeLinks on the next line, so a plain pointer is kept to read the
    // counter. It isn't used once the plain ColorRunLink takes over.
    CountingColorRun* colorRun = link.get();
    ModeLinks::Register(std::move(link));
    GameManager* gm = shelltest::MakeGameManager();
    // Reading the cache doesn't draw, so it is empty until the first GetRandomLevel.
    EXPECT_EQ(gm->GetCachedRandomLevel(), nullptr);
    const auto first = gm->GetRandomLevel();
    // The same pointer and a draw count of 1 show that the second call came from the cache.
    EXPECT_EQ(gm->GetRandomLevel(), first);
    EXPECT_EQ(colorRun->draws, 1);
    gm->ClearCachedRandomLevel();
    // Clearing forces a new draw, and the counting link numbers it 2.
    EXPECT_EQ(gm->GetRandomLevel()->id, 2);
    // The base link has no levels to give. Registering it also takes the counting link out of use.
    ModeLinks::Register(std::make_unique<ColorRunLink>());
    // Without the mode there is no row, and the call says so.
    gm->ClearCachedRandomLevel();
    EXPECT_EQ(gm->GetRandomLevel(), nullptr);
    EXPECT_TRUE(h.Logged("ColorRun.GetRandomLevel: not called, the colour-run mode is not built"));
}

TEST(GameManager, IosOutfitIsForcedOnlyWithTheIosFlag) {
    engine::testing::Harness h;
    GameManager* gm = shelltest::MakeGameManager();
    // Created before the first VerifyProfileIOS call so that an unwanted event would be recorded
    // too.
    shelltest::Recorder<OutFitChangeEvent> events;
    gm->GameConfig.GetRemoteConfig();
    gm->VerifyProfileIOS();
    EXPECT_TRUE(events.seen.empty());
    // Setting this flag is the only change between the two calls, so the event can only come from
    // it.
    gm->GameConfig.IsIos = true;
    gm->VerifyProfileIOS();
    ASSERT_EQ(events.seen.size(), 1u);
    EXPECT_EQ(events.seen[0].type, AccessoryType::Premium);
    EXPECT_EQ(events.seen[0].id, 16);
    EXPECT_EQ(gm->PlayerProfile->ShopProfile.GetProfileUsing(AccessoryType::Premium)->ID,
              0); // save unchanged
}

TEST(GameManager, ToiletWarLevelAndRank) {
    engine::testing::Harness h;
    GameManager* gm = shelltest::MakeGameManager();
    // With no rank stored the answer is 1000; a stored one takes its place on the next call.
    EXPECT_EQ(gm->GetRank(), 1000);
    Prefs::SetInt("PlayerLeaderboardRank", 12);
    EXPECT_EQ(gm->GetRank(), 12);
    gm->SetLevelToiletWar(3);
    // The level goes straight into the prefs, with no separate save needed.
    EXPECT_EQ(Prefs::GetInt("TWLevel", -1), 3);
}

TEST(GameController, LoadGameMakesThePlayerAndRigOnce) {
    engine::testing::Harness h;
    shell::SetUpWorld(h.world());
    shelltest::MakeGameManager();
    GameController* gc = MakeGameController();
    gc->LoadGame(GameType::Skarrow);
    ASSERT_TRUE(gc->player);
    ASSERT_TRUE(FollowPlayer::Instance());
    const auto player = gc->player;
    const auto rig = FollowPlayer::Instance();
    // A second mode changes GameType but must reuse what the first call made.
    gc->LoadGame(GameType::LavaMode);
    EXPECT_EQ(gc->GameType, GameType::LavaMode);
    EXPECT_EQ(gc->player, player);
    EXPECT_EQ(FollowPlayer::Instance(), rig);
    // Comparing handles alone would miss a second player that was created but not stored, so the
    // objects in the world are counted as well.
    EXPECT_EQ(engine::FindObjectsOfType<Fennick_reskin::Player>().size(), 1u);
}

TEST(GameController, UnduplicatedListsHoldDistinctValuesInRange) {
    engine::testing::Harness h;
    GameController* gc = MakeGameController();
    // Repeated because the draw is random. Four independent draws from six values are all
    // different only about 28% of the time (360 of 1296), so a list that allowed repeats would
    // practically never pass 20 rounds.
    for (int i = 0; i < 20; ++i) {
        const auto values = gc->GetListUnduplicated(4, 6);
        ASSERT_EQ(values.size(), 4u);
        EXPECT_EQ(std::set<int>(values.begin(), values.end()).size(), 4u);
        for (int v : values)
            EXPECT_TRUE(v >= 0 && v < 6) << v;
    }
    // Asking for more than the range can give is cut to the range instead of drawing forever.
    const auto all = gc->GetListUnduplicated(5, 3);
    // Compared as a set, because the values come in random order.
    EXPECT_EQ(std::set<int>(all.begin(), all.end()), (std::set<int>{0, 1, 2}));
    EXPECT_TRUE(
        h.Logged("GetListUnduplicated: 5 distinct values cannot come from 3", engine::LogLevel::Error));
}
