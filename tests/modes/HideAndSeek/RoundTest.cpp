// The round: spawning, the two countdowns, the winner and the result popups.
#include "HASWorld.h"

#include "shell/ui/LosePanel.h"
#include "shell/ui/WinPanel.h"

#include "engine/core/GameObject.h"

namespace hastest {
namespace {

using RoundTest = HASWorld;

TEST_F(RoundTest, SpawnsEachSideOnDistinctPointsNeverThePlayersAtHeightOneUnderThePool) {
    StartAs(HASPlayerType::hidder);
    HASMapSetUp& r = Round();
    // A second spawn, looked at in its own frame (the hiders' agents seat them on the mesh after it).
    r.ReturnAllToPool();
    // The player goes back into the hider list by hand, so the 5 expected below are 4 bots plus
    // this entry.
    r.listHidder.emplace_back(Part().gameObject());
    r.ChangeStateMap(HideAndSeekState::SpawnCharacter);
    h.Step(1);
    EXPECT_EQ(r.hideAndSeekState, HideAndSeekState::Wait);
    ASSERT_EQ(r.listHidder.size(), 5u); // 4 bots and the player
    ASSERT_EQ(r.listSeeker.size(), 2u);
    for (auto [list, points] :
         {std::pair{&r.listHidder, &r.listBotSpawnHidder}, std::pair{&r.listSeeker, &r.listBotSpawnSeeker}}) {
        std::vector<int> used;
        for (const auto& bot : *list) {
            // The player sits in the hider list too but stands on point 0, which the index check
            // below would refuse.
            if (bot.get() == Part().gameObject()) continue;
            EXPECT_EQ(bot->transform()->parent(), r.parentPool->transform());
            const engine::Vector3 at = bot->transform()->position();
            EXPECT_FLOAT_EQ(at.y, 1);
            // Stays -1 when no point matches, so the greater-than-zero check catches both a bot on
            // no point and a bot on point 0. Only x and z are compared, as the height is checked
            // on its own above.
            int index = -1;
            for (std::size_t i = 0; i < points->size(); ++i)
                if (std::abs((*points)[i].x - at.x) < 1e-3f && std::abs((*points)[i].z - at.z) < 1e-3f)
                    index = static_cast<int>(i);
            EXPECT_GT(index, 0) << "a bot on the player's point or on none";
            EXPECT_EQ(std::count(used.begin(), used.end(), index), 0) << "two bots on point " << index;
            used.push_back(index);
        }
    }
    // The player stands on hider point 0.
    EXPECT_LT(engine::Distance(Player().transform()->position(), r.listBotSpawnHidder[0]), 0.5f);
}

TEST_F(RoundTest, MissingSpawnPointsOrTooFewOfThemLogAndTheRoundStillWaits) {
    HASMapSetUp& r = Round();
    // Trimmed before StartAs, which already runs the spawn. Point 0 is held back although the
    // player hides in this round, so 2 points leave room for 1 of the 2 seeker bots.
    r.listBotSpawnSeeker = {r.listBotSpawnSeeker[0], r.listBotSpawnSeeker[1]}; // one free point for two bots
    StartAs(HASPlayerType::hidder);
    EXPECT_EQ(r.listSeeker.size(), 1u);
    EXPECT_TRUE(h.Logged("Seekers: 2 bots wanted but only 1 spawn points free; spawning 1",
                         engine::LogLevel::Warning));
    EXPECT_EQ(r.hideAndSeekState, HideAndSeekState::Wait);

    r.ReturnAllToPool();
    // With no points at all the spawn logs an error and adds no bot, yet the state still moves on
    // to Wait instead of sticking.
    r.listBotSpawnHidder.clear();
    r.ChangeStateMap(HideAndSeekState::SpawnCharacter);
    h.Step(1);
    EXPECT_TRUE(h.Logged("listBotSpawnHidder is null or empty", engine::LogLevel::Error));
    EXPECT_TRUE(r.listHidder.empty());
    EXPECT_EQ(r.hideAndSeekState, HideAndSeekState::Wait);
}

TEST_F(RoundTest, TheHeadStartFreezesASeekerAndShowsTheWholeSecondsLeft) {
    StartAs(HASPlayerType::seeker);
    HASMapSetUp& r = Round();
    // The step takes one frame off, so that frame is added beforehand and about 9.7 s remain. The
    // label cuts this down to 9; rounding would show 10.
    r.timeWait = 9.7f + engine::Time::deltaTime();
    h.Step(1);
    EXPECT_FALSE(Player().playerMove->useJoystick);
    EXPECT_EQ(HidderMoveUi::Get()->txtStateGame->text(), "9");
    h.StepUntil([&] { return r.hideAndSeekState == HideAndSeekState::StartGame; });
    EXPECT_TRUE(Player().playerMove->useJoystick);
}

// Role x catches x time: who wins, and when.
struct WinnerCase {
    const char* name;
    HASPlayerType role;
    bool everyBotCaught;
    float timeLeft; // hunt seconds when the catches happen
    HideAndSeekState expected;
    bool early; // decided before the time ran out
};
class WinnerTest : public HASWorld, public ::testing::WithParamInterface<WinnerCase> {};

TEST_P(WinnerTest, TheWinnerByRoleCatchesAndTime) {
    const WinnerCase& c = GetParam();
    StartAs(c.role);
    HASMapSetUp& r = Round();
    r.timeWait = 0;
    h.Step(1);
    ASSERT_EQ(r.hideAndSeekState, HideAndSeekState::StartGame);
    for (const auto& bot : r.listSeeker) // the seeker bots stand aside: only the table decides
        if (bot && bot.get() != Part().gameObject()) bot->SetActive(false);
    r.timeStart = c.timeLeft;
    // The bots are taken out of the list directly, with no real catch. A hiding player stays as
    // its one entry, which is why the second row below runs to the time-out.
    if (c.everyBotCaught)
        std::erase_if(r.listHidder, [&](const auto& e) { return e.get() != Part().gameObject(); });
    // The winner is read from the popup still showing once the round has reached SelectType, so
    // the test does not have to catch the winner state in passing.
    ASSERT_TRUE(h.StepUntil([&] { return r.hideAndSeekState == HideAndSeekState::SelectType; }, 5000));
    EXPECT_EQ(SeekerWinUi::Get()->IsVisible(), c.expected == HideAndSeekState::SeekerWin);
    EXPECT_EQ(HidderWinUi::Get()->IsVisible(), c.expected == HideAndSeekState::HidderWin);
    // Adding the last frame back gives the time left before the deciding frame. With 0.001 s left,
    // a frame of 1/60 s takes the clock to about -0.016, and the sum is 0.001 again, so the round
    // still counts as decided early.
    if (c.early) {
        EXPECT_GT(r.timeStart + engine::Time::deltaTime(), 0);
    } else {
        EXPECT_LE(r.timeStart, 0);
    }
}

// The third row leaves less than one frame of hunt time, so the last catch and the time-out fall
// in the same frame and the seekers must come first.
INSTANTIATE_TEST_SUITE_P(
    Round, WinnerTest,
    ::testing::Values(WinnerCase{"SeekerCatchingEveryHiderBotWinsEarly", HASPlayerType::seeker, true, 30,
                                 HideAndSeekState::SeekerWin, true},
                      WinnerCase{"HidingPlayerKeepsTheHuntToTheTimeOut", HASPlayerType::hidder, true, 1,
                                 HideAndSeekState::HidderWin, false},
                      WinnerCase{"TimeOutInTheFrameOfTheLastCatchGoesToTheSeekers", HASPlayerType::seeker,
                                 true, 0.001f, HideAndSeekState::SeekerWin, true},
                      WinnerCase{"HidersLeftAtTheTimeOutWin", HASPlayerType::seeker, false, 0.5f,
                                 HideAndSeekState::HidderWin, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Popup x role: the popup's end panel, 3 s of real time later, also with time stopped.
struct PopupCase {
    const char* name;
    bool seekersWon;
    HASPlayerType role;
    bool win;
};
class PopupTest : public HASWorld, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(PopupTest, LeadsToTheEndPanelOfThePlayersSideThreeRealSecondsLater) {
    const PopupCase& c = GetParam();
    StartAs(c.role);
    // Ad requests logged before the popup are left out by starting the search here.
    const std::size_t before = framework::AdRequestLog::Entries().size();
    // With scaled time stopped, the popup can only move on by real time.
    engine::Time::SetTimeScale(0);
    Round().ChangeStateMap(c.seekersWon ? HideAndSeekState::SeekerWin : HideAndSeekState::HidderWin);
    h.Step(1);
    HASWinUi* popup = c.seekersWon ? static_cast<HASWinUi*>(SeekerWinUi::Get()) : HidderWinUi::Get();
    h.Step(20);
    EXPECT_TRUE(popup->IsVisible());
    EXPECT_FALSE(Player().playerMove->useJoystick);
    std::vector<std::string> mrecs;
    const auto& log = framework::AdRequestLog::Entries();
    for (std::size_t i = before; i < log.size(); ++i)
        if (log[i].format == framework::AdsType::MREC && log[i].op == "Show")
            mrecs.push_back(log[i].placement);
    // Comparing the whole vector demands exactly one MREC; its placement is the same whichever
    // side won.
    EXPECT_EQ(mrecs, std::vector<std::string>{"HidderWin"});
    // 21 frames have passed, about 0.35 s, so this reaches roughly 2.85 s, just short of the 3 s;
    // the next 0.6 s carries it past them.
    h.StepSeconds(2.5);
    EXPECT_FALSE(Ui().WinPanel->IsVisible() || Ui().LosePanel->IsVisible());
    h.StepSeconds(0.6);
    engine::Time::SetTimeScale(1);
    h.Step(30);
    EXPECT_EQ(Ui().WinPanel->IsVisible(), c.win);
    EXPECT_EQ(Ui().LosePanel->IsVisible(), !c.win);
    EXPECT_TRUE(Player().playerMove->useJoystick);
}

INSTANTIATE_TEST_SUITE_P(
    Round, PopupTest,
    ::testing::Values(PopupCase{"SeekersWonSeekerWins", true, HASPlayerType::seeker, true},
                      PopupCase{"SeekersWonHiderLoses", true, HASPlayerType::hidder, false},
                      PopupCase{"HidersWonHiderWins", false, HASPlayerType::hidder, true},
                      PopupCase{"HidersWonSeekerLoses", false, HASPlayerType::seeker, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace hastest
