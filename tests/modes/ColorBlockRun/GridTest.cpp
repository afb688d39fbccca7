// The variant controllers' grids: what each cell value builds, the drops and the restores, the safe picks
// and the arena's win.
#include "ColorRunFixture.h"

#include "modes/ColorBlockRun/Doubleblock.h"

#include "shell/datas/BuildConstants.h"
#include "shell/game_event/BlockDropEvent.h"
#include "shell/game_event/DoneSpawnBlockEvent.h"
#include "shell/game_event/PlayerDieEvent.h"
#include "shell/ui/WinPanel.h"

#include "framework/core/EventManager.h"

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace {

using namespace colorruntest;
namespace Tags = shell::BuildConstants::Tags;

// Loads the arena and track controllers with small rows and compares their grids with worked
// values: which cells make a block, where the blocks stand, which ones fall and how they come
// back. A test hands its row to a load helper, which steps the scene through its set-up, and then
// reads the controller's block list. Recorders are created before the wait for a drop or a
// restore, because the wait looks at the events they have seen. A test that loads several scenes
// unloads one before the next, so the controller it reads belongs to the row just given.
class GridTest : public ColorRunWorld {};

// What one cell value should give in both variants. Only the arena needs a built flag: the track
// makes a block even for -1, where the arena leaves a hole.
struct CellCase {
    int value;
    bool arenaBuilt, arenaDrops, arenaFixed, trackDrops;
};

TEST_F(GridTest, EachCellValueBuildsItsBlockInEachVariant) {
    const CellCase cases[] = {
        {-1, false, false, false, true}, {0, true, true, false, true},  {1, true, true, false, false},
        {2, true, false, true, false},   {3, true, false, true, false}, {4, true, false, true, false},
        {5, true, true, false, true},    {-7, true, true, false, true},
    };
    std::vector<int> column;
    for (const CellCase& c : cases)
        column.push_back(c.value);

    auto arenaRow = ArenaRow(1);
    arenaRow->columList = Grid({column});
    // ArenaRow asks for one safe pick, which would keep a block up that the table expects to fall.
    // With none, `IsDrop` follows from the cell values alone.
    arenaRow->TotalBlockFix = 0;
    MapColorController* arena = LoadArena(arenaRow);
    ASSERT_NE(arena, nullptr);
    const engine::Vector3 start = arena->posStartBlock->position();
    // `r` counts the rows of the column and `k` the blocks built, and they part at the first hole:
    // value 0 is block 0 but stands in row 1, 4.5 past the start.
    std::size_t k = 0;
    for (std::size_t r = 0; r < std::size(cases); ++r) {
        const CellCase& c = cases[r];
        if (!c.arenaBuilt) continue;
        ASSERT_LT(k, arena->blockList.size());
        const Block* b = arena->blockList[k++].get();
        EXPECT_EQ(b->value, c.value);
        EXPECT_EQ(b->IsDrop, c.arenaDrops) << "arena cell " << c.value;
        EXPECT_EQ(b->CompareTag(Tags::FixedBlock), c.arenaFixed) << "arena cell " << c.value;
        // A hole leaves its row empty; the next cell keeps its own row's place.
        EXPECT_NEAR(b->transform()->position().z, start.z + 4.5f * static_cast<float>(r), 1e-4f);
    }
    // Seven blocks for eight values: nothing was built beyond the cells marked as built.
    EXPECT_EQ(k, arena->blockList.size());
    Unload(shell::BuildConstants::Scenes::Color_Drop);

    ColorBlockRunMapControllerRefactor* track = LoadTrack(TrackRow({column}));
    ASSERT_NE(track, nullptr);
    ASSERT_EQ(track->blockList.size(), std::size(cases));
    for (std::size_t r = 0; r < std::size(cases); ++r) {
        const Block* b = track->blockList[r].get();
        EXPECT_EQ(b->IsDrop, cases[r].trackDrops) << "track cell " << cases[r].value;
        EXPECT_FALSE(b->CompareTag(Tags::FixedBlock));
    }
}

TEST_F(GridTest, TrackLanesStartByTheirCountAndSpreadEveryFourAndAHalf) {
    const struct {
        int lanes;
        engine::Vector3 first;
    } cases[] = {{1, {0, 4.6f, 5}},  {2, {-2.5f, 4.6f, 5}}, {3, {-5, 4.6f, 5}},
                 {4, {-7, 4.6f, 5}}, {0, {0, 4.6f, 5}},     {5, {0, 4.6f, 5}}};
    for (const auto& c : cases) {
        // A lane count outside 1 to 4 keeps the one-lane start (its one lane built here).
        const int built = std::clamp(c.lanes, 1, 4);
        std::vector<std::vector<int>> lanes(static_cast<std::size_t>(built), std::vector<int>{1, 1});
        auto row = TrackRow(lanes);
        // TrackRow has set the lane count from the lanes it was given. Overwriting it lets the row
        // claim 0 while one lane is built, or 5 while four are.
        row->LandNumber = c.lanes;
        ColorBlockRunMapControllerRefactor* track = LoadTrack(row);
        ASSERT_NE(track, nullptr);
        ASSERT_EQ(track->blockList.size(), static_cast<std::size_t>(2 * built));
        for (int lane = 0; lane < built; ++lane)
            for (int row = 0; row < 2; ++row) {
                // Blocks are listed lane by lane, so with two rows the first block of lane 1 is
                // entry 2.
                const engine::Vector3 at =
                    track->blockList[static_cast<std::size_t>(lane * 2 + row)]->transform()->position();
                // Three lanes start at -5, so the last stands at -5 + 2 * 4.5 = 4.
                EXPECT_NEAR(at.x, c.first.x + 4.5f * static_cast<float>(lane), 1e-4f) << c.lanes << " lanes";
                EXPECT_NEAR(at.y, c.first.y, 1e-4f);
                EXPECT_NEAR(at.z, c.first.z + 4.5f * static_cast<float>(row), 1e-4f);
            }
        // The finish starts where the last block ends.
        EXPECT_NEAR(track->groundEnd->position().z, c.first.z + 4.5f + 2, 1e-4f);
        Unload(shell::BuildConstants::Scenes::Color_Run);
    }
}

TEST_F(GridTest, ADropSinksTheFallingBlocksPutsThemAwayAndTheRoundChangeBringsThemBack) {
    shelltest::Recorder<shell::BlockDropEvent> drops;
    shelltest::Recorder<shell::DoneSpawnBlockEvent> done;
    MapColorController* arena = LoadArena(ArenaRow(4));
    ASSERT_NE(arena, nullptr);
    ASSERT_TRUE(StepSecondsUntil([&] { return !drops.seen.empty(); }, 10));
    const double dropAt = engine::Time::timeAsDouble();
    // Gathered now because the next round makes a new safe pick, and the later checks must follow
    // the blocks that fell in this one.
    std::vector<Block*> falling;
    for (const engine::Ref<Block>& b : arena->blockList)
        if (b->IsDrop) falling.push_back(b.get());
    ASSERT_EQ(falling.size(), 15u); // 16 blocks, one picked safe
    // The two steps separate sinking from hiding: at 0.15 s the blocks are already 100 lower but
    // still active, and by 0.65 s they are switched off.
    h.StepSeconds(0.15);
    for (Block* b : falling) {
        EXPECT_NEAR(b->transform()->position().y, b->cachePosition.y - 100, 1e-3f);
        EXPECT_TRUE(b->gameObject()->activeSelf());
    }
    h.StepSeconds(0.5);
    for (Block* b : falling)
        EXPECT_FALSE(b->gameObject()->activeSelf());
    // Fallen blocks stay in the list while switched off, so the pointers gathered above can be
    // checked again after the restore.
    EXPECT_EQ(arena->blockList.size(), 16u);

    // The restore is due about 1.87 s after the drop and 0.65 s of that has been stepped, so 3 s
    // leaves room to spare.
    ASSERT_TRUE(StepSecondsUntil([&] { return !done.seen.empty(); }, 3));
    // 1 s, the new colour, 0.8 s, then a few frames.
    EXPECT_NEAR(engine::Time::timeAsDouble() - dropAt, 1.8 + 4.0 / 60, 2.5 / 60);
    for (Block* b : falling) {
        EXPECT_TRUE(b->gameObject()->activeSelf());
        EXPECT_NEAR(engine::Distance(b->transform()->position(), b->cachePosition), 0, 1e-4f);
    }
    EXPECT_EQ(arena->turn, 2);
}

TEST_F(GridTest, WithHalfTheBlocksSafeEachLaterPickIsTheComplementOfTheOneBefore) {
    shelltest::Recorder<shell::DoneSpawnBlockEvent> done;
    auto row = ArenaRow(1);
    row->columList = Grid(
        {std::vector<int>(5, 0), std::vector<int>(5, 0), std::vector<int>(5, 0), std::vector<int>(5, 0)});
    // Four columns of five make 20 blocks. Once 10 have been safe, a pick that avoids them has
    // just the other 10 to take, so the random draw has one possible result and can be compared
    // exactly.
    row->TotalBlockFix = 10;
    // The two changes watched lead into rounds 2 and 3, so the game is still short of its last
    // round when the test ends.
    row->Round = 4;
    row->TimeRound = 1;
    MapColorController* arena = LoadArena(row);
    ASSERT_NE(arena, nullptr);
    for (int round = 0; round < 2; ++round) {
        // A copy, because the controller puts the new pick into the same list when the round
        // changes.
        std::vector<int> before = arena->blockFixOlds;
        ASSERT_TRUE(
            StepSecondsUntil([&] { return done.seen.size() == static_cast<std::size_t>(round + 1); }, 10));
        std::vector<int> after = arena->blockFixOlds;
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        // Joined and sorted, the two picks equal 0 to 19 only if they share no block and leave
        // none out; a block picked twice would show as a repeated number.
        std::vector<int> all(before);
        all.insert(all.end(), after.begin(), after.end());
        std::sort(all.begin(), all.end());
        std::vector<int> every(20);
        for (int i = 0; i < 20; ++i)
            every[static_cast<std::size_t>(i)] = i;
        EXPECT_EQ(all, every) << "round " << round + 2;
        // Counts the flags on the blocks themselves, to show that the new pick reached them and
        // not just the list of indices.
        int safe = 0;
        for (const engine::Ref<Block>& b : arena->blockList)
            safe += !b->IsDrop;
        EXPECT_EQ(safe, 10);
    }
}

TEST_F(GridTest, SurvivingTheLastDropOpensTheWinPanelWithAHundredUnlessThePlayerDiesFirst) {
    // The dying run goes first: after a win the panel would already hold 100, and the check that
    // death pays nothing could not tell.
    for (const bool dies : {true, false}) {
        shelltest::Recorder<shell::BlockDropEvent> drops;
        auto row = ArenaRow(2, 2); // all safe in the first round
        row->Round = 1;
        row->TotalBlockFix = 0;
        MapColorController* arena = LoadArena(row);
        ASSERT_NE(arena, nullptr);
        ASSERT_TRUE(StepSecondsUntil([&] { return !drops.seen.empty(); }, 10));
        const double dropAt = engine::Time::timeAsDouble();
        if (dies) {
            // The win comes 4 s after the drop, so a death at 3 s falls inside the wait for it.
            h.StepSeconds(3);
            shell::PlayerDieEvent e;
            framework::EventManager::Instance().Raise(e);
        }
        // The result is left unasserted because both endings are expected. The dying run has to
        // use up the whole 6 s, well past the moment of the win, without the amount reaching 100.
        StepSecondsUntil([&] { return Ui().WinPanel->AmountGold == 100; }, 6);
        if (dies) {
            EXPECT_NE(Ui().WinPanel->AmountGold, 100);
        } else {
            EXPECT_EQ(Ui().WinPanel->AmountGold, 100);
            EXPECT_NEAR(engine::Time::timeAsDouble() - dropAt, 4, 0.1);
            EXPECT_TRUE(Player()->isCannotMove);
        }
        Unload(shell::BuildConstants::Scenes::Color_Drop);
    }
}

TEST_F(GridTest, ADoubleBlockKeepsOneTargetHalfAndLosesTheOtherThenComesBackWhole) {
    // Cell 1 stays up on the track and cell 0 falls, which gives one block of each kind in a known
    // order.
    auto row = TrackRow({{1, 0}});
    row->blockType = shell::BlockType::Double;
    row->TurnNumber = 3;
    shelltest::Recorder<shell::BlockDropEvent> drops;
    shelltest::Recorder<shell::DoneSpawnBlockEvent> done;
    ColorBlockRunMapControllerRefactor* track = LoadTrack(row);
    ASSERT_NE(track, nullptr);
    auto* safe = dynamic_cast<ColorBlockRun::Doubleblock*>(track->blockList[0].get());
    auto* falling = dynamic_cast<ColorBlockRun::Doubleblock*>(track->blockList[1].get());
    ASSERT_TRUE(safe && falling);
    const engine::Color target = gm->GameConfig.colors[static_cast<std::size_t>(track->colorIndex)];
    // One half of the safe block is the target, its other half and both falling halves are not.
    EXPECT_NE(ColorBlockRun::SameColor(safe->leftColor, target),
              ColorBlockRun::SameColor(safe->rightColor, target));
    // Exactly one half may drop; two equal flags would mean a block that falls whole or not at
    // all.
    EXPECT_NE(safe->canDropLeftPart, safe->canDropRightPart);
    EXPECT_FALSE(ColorBlockRun::SameColor(falling->leftColor, target));
    EXPECT_FALSE(ColorBlockRun::SameColor(falling->leftColor, falling->rightColor));

    // Noted before the drop, so the half left standing is compared with what the block had
    // announced, whichever side that was.
    const bool leftSafe = !safe->canDropLeftPart;
    ASSERT_TRUE(StepSecondsUntil([&] { return !drops.seen.empty(); }, 10));
    h.StepSeconds(0.3);
    EXPECT_TRUE(safe->gameObject()->activeSelf());
    // The block itself stays active while one half goes, so the halves are asked for their state
    // in the hierarchy, which also counts a switched-off parent below the block.
    EXPECT_EQ(safe->leftBlockMesh->gameObject()->activeInHierarchy(), leftSafe);
    EXPECT_EQ(safe->rightBlockMesh->gameObject()->activeInHierarchy(), !leftSafe);
    EXPECT_FALSE(falling->gameObject()->activeSelf());

    ASSERT_TRUE(StepSecondsUntil([&] { return !done.seen.empty(); }, 3));
    for (auto* d : {safe, falling}) {
        EXPECT_TRUE(d->gameObject()->activeSelf());
        EXPECT_TRUE(d->leftBlockMesh->gameObject()->activeInHierarchy());
        EXPECT_TRUE(d->rightBlockMesh->gameObject()->activeInHierarchy());
        // Being visible again is not enough: a half that sank must also return to its resting
        // place within the block.
        EXPECT_NEAR(engine::Magnitude(d->Half(d->leftBlockMesh.get())->localPosition()), 0, 1e-4f);
    }
}

} // namespace
