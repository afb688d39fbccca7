/*
 * Tests the leaderboard's rules and storage without its panel: rank from cups, the bots' growth,
 * the layout of the 31 rows and saving through Prefs. Making a board reads the saved session time
 * at once and may load and grow the saved bots; an award seats the player among them and saves
 * every row. Two boards share state only through the game manager and Prefs, so the clock and the
 * stored values must be set before a board is made.
 */
#include "../ShellTestWorld.h"

#include "shell/content/ShellInstall.h"
#include "shell/game_event/AddCupEvent.h"
#include "shell/ui/LeaderBoardManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>

using namespace shell;
using engine::Prefs;
using Keys = LeaderBoardManager::Keys;

namespace {

constexpr const char* kStart = "2026-03-01T09:30:00";

// A leaderboard made as the hub makes it, on a seeded random source and a wall clock set to kStart.
class LeaderboardTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
    GameManager* gm = nullptr;

    void SetUp() override {
        shell::SetUpWorld(h.world());
        engine::Random::InitState(20);
        // The clock and the random seed are set before any board exists, because making one
        // already reads the time.
        SetNow(kStart);
        gm = shelltest::MakeGameManager();
    }
    // Sets the wall clock so that local time reads as the given text in whatever time zone the
    // machine has. The text is parsed as if it were UTC, split back into its fields, and mktime
    // then takes those fields as local time.
    void SetNow(const char* local) {
        const auto seconds = LeaderBoardManager::ParseSessionTime(local);
        ASSERT_TRUE(seconds);
        std::tm tm{};
        const std::time_t asUtc = static_cast<std::time_t>(*seconds);
        gmtime_r(&asUtc, &tm); // the fields of the local time
        // -1 lets mktime work out whether daylight saving applies on that date.
        tm.tm_isdst = -1;
        h.world().wallClock().SetNowFollowingFrames(std::chrono::system_clock::from_time_t(std::mktime(&tm)));
    }
    LeaderBoardManager* MakeBoard() {
        return engine::GameObject::Create("LeaderBoardPanel")->AddComponent<LeaderBoardManager>();
    }
    // A board saved at kStart by a first award, then the game closed.
    std::vector<std::pair<int, int>> SaveBoardAt(const char* lastSession) {
        LeaderBoardManager* first = MakeBoard();
        first->AddPlayerCups(100);
        std::vector<std::pair<int, int>> rows; // bots' (rank, cups) as saved
        for (const auto& r : first->leaderboardEntries)
            if (!r->isPlayer) rows.emplace_back(r->rank, r->cupPoints);
        // The board goes first and the session time is written last, so nothing the first board
        // saves can replace it.
        engine::Object::DestroyImmediate(first->gameObject());
        Prefs::SetString(Keys::LastSessionTime, lastSession);
        return rows;
    }
    // Sorted, because growth re-ranks the bots and the order of the rows is no longer that of the
    // save.
    static std::vector<int> BotCups(const LeaderBoardManager& b) {
        std::vector<int> cups;
        for (const auto& r : b.leaderboardEntries)
            if (!r->isPlayer) cups.push_back(r->cupPoints);
        std::sort(cups.begin(), cups.end());
        return cups;
    }
};

TEST_F(LeaderboardTest, RankTable) {
    // Rank does not always improve with cups: 9 cups give 1000 - 9 = 991, but 10 and 14 give 1000
    // again, and 15 jumps to 900.
    const struct {
        int cups, rank;
    } cases[] = {{0, 1000}, {1, 999},  {9, 991},  {10, 1000}, {14, 1000},
                 {15, 900}, {30, 770}, {1999, 4}, {2000, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(LeaderBoardManager::CalculatePlayerRankFromCups(c.cups), c.rank) << c.cups;
}

// 17 x 0.5 = 8.5 and 15 x 0.5 = 7.5 both round to the even 8.
TEST_F(LeaderboardTest, GrowthRoundsHalfToEven) {
    // Growth is an hourly rate set by rank, times the hours: rank 460 earns 5 an hour, so 10 in
    // two. Rank 0 earns the same 100 as rank 1, which matters because rows above a top player can
    // rank 0 or less.
    const struct {
        int rank;
        double hours;
        int cups;
    } cases[] = {{90, 0.5, 8}, {100, 0.5, 8}, {1, 1, 100}, {0, 1, 100}, {801, 8, 8}, {460, 2, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(LeaderBoardManager::CalculateBotCupIncrease(c.rank, c.hours), c.cups) << c.rank;
}

// 15 cups: rank 900 at row 21, 21 bots above climbing 1 or 2 cups a row from 16, 9 below falling.
TEST_F(LeaderboardTest, AFirstAwardOfFifteenCupsSeatsThePlayerAtRow21) {
    LeaderBoardManager* b = MakeBoard();
    shelltest::Recorder<AddCupEvent> cupEvents;
    b->AddPlayerCups(15);
    ASSERT_EQ(b->leaderboardEntries.size(), 31u);
    EXPECT_EQ(cupEvents.seen.size(), 1u);
    const auto& rows = b->leaderboardEntries;
    // Compares pointers: the row is the same object as playerEntry, not an equal copy.
    EXPECT_EQ(rows[21], b->playerEntry);
    EXPECT_EQ(b->playerEntry->rank, 900);
    EXPECT_EQ(Prefs::GetInt(Keys::Rank), 900);
    // 1000 is the rank of a player with no cups, the state before this award.
    EXPECT_EQ(b->previousRank, 1000);
    EXPECT_EQ(b->newRank, 900);
    for (int i = 0; i <= 20; ++i) {
        // The player's rank less the 21 rows above gives the first rank, 900 - 21 = 879.
        EXPECT_EQ(rows[i]->rank, 879 + i);
        // Each bot is compared with the row beneath it, and the last one above the player with the
        // player's 15 cups.
        const int below = i == 20 ? 15 : rows[i + 1]->cupPoints;
        EXPECT_GE(rows[i]->cupPoints - below, 1);
        EXPECT_LE(rows[i]->cupPoints - below, 2);
    }
    // The most that 21 steps of 2 can reach: 15 + 42 = 57.
    EXPECT_LE(rows[0]->cupPoints, 57);
    EXPECT_GE(rows[20]->cupPoints, 16);
    EXPECT_GE(rows[22]->cupPoints, 13);
    EXPECT_LE(rows[22]->cupPoints, 14);
    for (int i = 22; i <= 30; ++i) {
        EXPECT_EQ(rows[i]->rank, 879 + i);
        EXPECT_GE(rows[i]->cupPoints, 1);
        // Equal cups are allowed here: nine steps down from 15 can reach the floor of 1, where the
        // remaining rows tie.
        EXPECT_LE(rows[i]->cupPoints, rows[i - 1]->cupPoints);
    }
}

// Rank 15 from 1,250 cups: the rows' ranks run from 15 - 21 = -6.
TEST_F(LeaderboardTest, RowsAboveATopPlayerMayRankZeroOrLess) {
    LeaderBoardManager* b = MakeBoard();
    b->AddPlayerCups(1250);
    EXPECT_EQ(b->playerEntry->rank, 15);
    EXPECT_EQ(b->leaderboardEntries[0]->rank, -6);
    EXPECT_EQ(b->leaderboardEntries[6]->rank, 0);
}

TEST_F(LeaderboardTest, AZeroCupPlayerSitsLastBelowThirtyWeakBots) {
    LeaderBoardManager* b = MakeBoard();
    // Built without an award, so the player has no cups and takes the last row, 30, instead of row
    // 21.
    b->InitializeLeaderboard();
    const auto& rows = b->leaderboardEntries;
    ASSERT_EQ(rows.size(), 31u);
    EXPECT_EQ(rows.back(), b->playerEntry);
    EXPECT_EQ(b->playerEntry->rank, 1000);
    for (int i = 0; i < 30; ++i) {
        EXPECT_GE(rows[i]->cupPoints, 1);
        EXPECT_LE(rows[i]->cupPoints, 5);
        // 1 to 5 cups give ranks 999 to 995, so bots with equal cups share a rank.
        EXPECT_EQ(rows[i]->rank, 1000 - rows[i]->cupPoints);
    }
    // The region's name first, then the player row's country as a number on every save.
    EXPECT_EQ(Prefs::GetInt(Keys::Country, -1), 0);
}

TEST_F(LeaderboardTest, TheSavedBoardHoldsEveryRow) {
    LeaderBoardManager* b = MakeBoard();
    b->AddPlayerCups(15);
    ASSERT_EQ(Prefs::GetInt(Keys::Count), 31);
    EXPECT_EQ(Prefs::GetInt(Keys::Initialized), 1);
    for (int i = 0; i < 31; ++i) {
        // The key is spelled out here to pin the stored form; a changed key would leave boards
        // already saved unreadable.
        const std::string key = "Leaderboard_" + std::to_string(i) + "_";
        const LeaderboardEntry& row = *b->leaderboardEntries[i];
        EXPECT_EQ(Prefs::GetString(key + "Name"), row.playerName);
        EXPECT_EQ(Prefs::GetInt(key + "Cups"), row.cupPoints);
        EXPECT_EQ(Prefs::GetInt(key + "Rank"), row.rank);
        EXPECT_EQ(Prefs::GetInt(key + "IsPlayer"), i == 21 ? 1 : 0);
    }
    // Zero cups still raise the event and give the bots new cups.
    const int above = b->leaderboardEntries[0]->cupPoints;
    shelltest::Recorder<AddCupEvent> cupEvents;
    // New cups are random and may happen to repeat the old number, so up to five tries are made,
    // stopping at the first change.
    for (int i = 0; i < 5 && b->leaderboardEntries[0]->cupPoints == above; ++i)
        b->AddPlayerCups(0);
    EXPECT_GE(cupEvents.seen.size(), 1u);
    EXPECT_NE(b->leaderboardEntries[0]->cupPoints, above);
}

// Away for three days: the saved bots grow by eight hours at their saved rank's rate, then re-rank.
TEST_F(LeaderboardTest, BotsGrowForAtMostEightHoursWhileTheGameIsClosed) {
    const auto saved = SaveBoardAt("2026-02-26T09:30:00");
    std::vector<int> expected;
    // Three days are 72 hours, but only 8 count. The rate comes from the rank as saved, before the
    // bots are ranked anew.
    for (const auto& [rank, cups] : saved)
        expected.push_back(cups + LeaderBoardManager::CalculateBotCupIncrease(rank, 8));
    std::sort(expected.begin(), expected.end());
    LeaderBoardManager* b = MakeBoard();
    EXPECT_EQ(BotCups(*b), expected);
    // Opening stamps the current time, so the same absence is not counted again at the next start.
    EXPECT_EQ(Prefs::GetString(Keys::LastSessionTime), kStart);
    // The grown cups are written back at once, without waiting for an award.
    EXPECT_EQ(Prefs::GetInt("Leaderboard_0_Cups"), b->leaderboardEntries[0]->cupPoints);
}

TEST_F(LeaderboardTest, NoGrowthAfterNineMinutesOrFromAnUnreadableTime) {
    // Nine minutes is too short to grow, the second text is in another format, and the third names
    // a day that February does not have.
    for (const char* last : {"2026-03-01T09:21:00", "1/3/2026 9:20:00 AM", "2026-02-30T09:00:00"}) {
        // Prefs outlive each pass of the loop, so the last pass's board has to be cleared.
        Prefs::DeleteAll();
        const auto saved = SaveBoardAt(last);
        const int firstCups = Prefs::GetInt("Leaderboard_0_Cups");
        LeaderBoardManager* b = MakeBoard();
        // Without growth the board loads no rows when it is made, and the saved ones stay
        // untouched.
        EXPECT_TRUE(b->leaderboardEntries.empty()) << last;
        EXPECT_EQ(Prefs::GetInt("Leaderboard_0_Cups"), firstCups) << last;
        // Even an unreadable time is replaced, so the next start can measure from a good one.
        EXPECT_EQ(Prefs::GetString(Keys::LastSessionTime), kStart) << last;
        engine::Object::DestroyImmediate(b->gameObject());
    }
    EXPECT_TRUE(h.Logged("\"1/3/2026 9:20:00 AM\" is not a session time", engine::LogLevel::Warning));
}

TEST_F(LeaderboardTest, AStoredCountOutOfRangeLoadsNothingAndTheBoardIsRebuilt) {
    // An hour and a half away, long enough that the new board tries to load its rows and meets the
    // bad count.
    SaveBoardAt("2026-03-01T08:00:00");
    Prefs::SetInt(Keys::Count, 5000);
    LeaderBoardManager* b = MakeBoard();
    EXPECT_TRUE(h.Logged("a stored count of 5000 rows is outside 0..1000", engine::LogLevel::Error));
    EXPECT_TRUE(b->leaderboardEntries.empty());
    b->AddPlayerCups(15);
    ASSERT_EQ(b->leaderboardEntries.size(), 31u);
    EXPECT_EQ(b->leaderboardEntries[21], b->playerEntry);
    // 100 from the first award plus 15: the player's cups survive although the saved rows were
    // refused.
    EXPECT_EQ(b->playerEntry->cupPoints, 115);
    EXPECT_EQ(Prefs::GetInt(Keys::Count), 31);
}

TEST_F(LeaderboardTest, SessionTimesHaveOneCultureFreeForm) {
    const auto t = LeaderBoardManager::ParseSessionTime("2026-12-03T07:05:09");
    ASSERT_TRUE(t);
    EXPECT_EQ(LeaderBoardManager::FormatSessionTime(*t), "2026-12-03T07:05:09");
    // Each text breaks the form in its own way: empty, month 13, a space for the T, day first with
    // slashes, hour 24, and a trailing zone letter. Month 13 would pass if day and month were
    // swapped.
    for (const char* bad : {"", "2026-13-01T00:00:00", "2026-12-03 07:05:09", "03/12/2026 07:05:09",
                            "2026-12-03T24:00:00", "2026-12-03T07:05:09Z"})
        EXPECT_FALSE(LeaderBoardManager::ParseSessionTime(bad)) << bad;
}

} // namespace
