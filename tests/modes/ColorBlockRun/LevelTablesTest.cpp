// The level tables: what the draws get, and the rows refused at load because their controller's draws
// could never end.
#include "modes/ColorBlockRun/data/LevelTables.h"

#include "shell/datas/GameConfig.h"

#include "engine/core/Log.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

using namespace ColorBlockRun;

// Feeds JSON text to the two table readers and checks which rows are kept, what the error names
// and what the look-ups return. Small builders make a playable row and add the fields that spoil
// it, while this configuration sets the numbers of names and colours that some limits depend on.
// Each refused row is read beside a good one, to show that the rest of the table survives. The
// last test reads the shipped files and also checks that their tracks can be run.
shell::GameConfig Config(int names, int colours) {
    shell::GameConfig c;
    c.playerNames.assign(static_cast<std::size_t>(names), "bot");
    c.colors.assign(static_cast<std::size_t>(colours), engine::Color::white());
    return c;
}

// `row` may hold several rows joined by commas, or nothing, which gives an empty list.
std::string DropText(const std::string& row) {
    return R"({"colorDropLevelInfos": [)" + row + "]}";
}
std::string RunText(const std::string& row) {
    return R"({"ColorBlockLevelInfos": [)" + row + "]}";
}

// A 2 x 2 arena (four blocks) and a two-lane, two-row track, with the fields given last overriding.
std::string DropJson(int id, const std::string& extra) {
    return R"({"LevelID": )" + std::to_string(id) +
           R"(, "TimeRound": 5, "Round": 2, "TotalBot": 1, "TotalBotWin": 1, "TotalBlockFix": 2,)" +
           R"( "blockType": "Square", "columList": [[0, 0], [0, 0]])" + extra + "}";
}
std::string RunJson(int id, const std::string& extra) {
    return R"({"LevelID": )" + std::to_string(id) +
           R"(, "TimeTurn": 5, "LandNumber": 2, "TurnNumber": 3, "TotalBot": 2, "TotalBotWin": 1,)" +
           R"( "blockType": "Square", "columList": [[0, 1], [1, 0]])" + extra + "}";
}

// `row` is the spoiled row as JSON, and `field` is the name the error must give right after the
// refusal.
struct Refusal {
    const char* what;
    std::string row;
    const char* field;
};

TEST(LevelTables, RowsTheDrawsCannotPlayAreRefusedNamingFileLevelAndField) {
    engine::testing::Harness h;
    const shell::GameConfig config = Config(3, 2);
    // Each row is built to cross a chosen limit. Four bots get six blocks, so the three names are
    // what runs out; three bots have names enough, but the holes leave two blocks. A safe pick of
    // 2 out of 4 passes in the good row, and 3 does not.
    const Refusal drops[] = {
        {"Double blocks", DropJson(7, R"(, "blockType": "Double")"), "blockType"},
        {"more bots than names", DropJson(7, R"(, "TotalBot": 4, "columList": [[0,0,0],[0,0,0]])"),
         "TotalBot"},
        {"no block left for the player", DropJson(7, R"(, "TotalBot": 3, "columList": [[0,-1],[0,-1]])"),
         "TotalBot"},
        {"a safe pick over half the blocks", DropJson(7, R"(, "TotalBlockFix": 3)"), "TotalBlockFix"},
    };
    for (const Refusal& r : drops) {
        h.ClearLogs();
        // The spoiled row comes second here and first among the tracks below, so a refusal is
        // shown not to disturb a good row on either side.
        const ColorDropData data =
            ReadColorDropData("drop.json", DropText(DropJson(1, "") + "," + r.row), config);
        ASSERT_EQ(data.colorDropLevelInfos.size(), 1u) << r.what;
        EXPECT_EQ(data.colorDropLevelInfos[0]->LevelID, 1) << r.what;
        EXPECT_TRUE(h.Logged(std::string("drop.json: level 7 refused: ") + r.field, engine::LogLevel::Error))
            << r.what;
    }
    const Refusal runs[] = {
        {"more bots than spawn points", RunJson(9, R"(, "TotalBot": 9)"), "TotalBot"},
        {"no block", RunJson(9, R"(, "columList": [[], []])"), "columList"},
        {"Double blocks with two colours", RunJson(9, R"(, "blockType": "Double")"), "blockType"},
    };
    for (const Refusal& r : runs) {
        h.ClearLogs();
        // Twenty names keep the nine bots within that limit, which leaves the spawn points as the
        // reason for the refusal.
        const ColorBlockRunData data =
            ReadColorBlockRunData("run.json", RunText(r.row + "," + RunJson(2, "")), Config(20, 2));
        ASSERT_EQ(data.ColorBlockLevelInfos.size(), 1u) << r.what;
        EXPECT_EQ(data.ColorBlockLevelInfos[0]->LevelID, 2) << r.what;
        EXPECT_TRUE(h.Logged(std::string("run.json: level 9 refused: ") + r.field, engine::LogLevel::Error))
            << r.what;
    }
    // Three colours let a Double track through.
    EXPECT_EQ(
        ReadColorBlockRunData("run.json", RunText(RunJson(9, R"(, "blockType": "Double")")), Config(20, 3))
            .ColorBlockLevelInfos.size(),
        1u);
}

TEST(LevelTables, DrawsAndLookUpsStayInsideTheList) {
    engine::testing::Harness h;
    const ColorBlockRunData one = ReadColorBlockRunData("run.json", RunText(RunJson(4, "")), Config(20, 8));
    // Repeated because the draw is random: an index past the single row would have twenty chances
    // to show.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(one.GetRandomLevel()->LevelID, 4);
    const ColorBlockRunData two =
        ReadColorBlockRunData("run.json", RunText(RunJson(4, "") + "," + RunJson(5, "")), Config(20, 8));
    // Indices outside the list go to its nearest end: -3 gives the first row, 9 the last. Two rows
    // are needed to tell the ends apart.
    EXPECT_EQ(two.GetCurrentLevel(-3)->LevelID, 4);
    EXPECT_EQ(two.GetCurrentLevel(9)->LevelID, 5);

    const ColorDropData none = ReadColorDropData("drop.json", DropText(""), Config(20, 8));
    EXPECT_EQ(none.GetRandomLevel(), nullptr);
    EXPECT_TRUE(h.Logged("No level data available!", engine::LogLevel::Error));
    EXPECT_EQ(ColorBlockRunData{}.GetCurrentLevel(0), nullptr);
}

TEST(LevelTables, TheShippedTablesLoadWholeAgainstTheGameConfiguration) {
    engine::testing::Harness h;
    const shell::GameConfig config = shell::GameConfig::Load();
    // The path is relative, so the test has to run from the directory that holds `assets`.
    const auto read = [](const char* file) {
        std::ifstream in(std::string("assets/ColorBlockRun/") + file);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    };
    const ColorBlockRunData run = ReadColorBlockRunData("run", read("ColorBlockRunData.json"), config);
    const ColorDropData drop = ReadColorDropData("drop", read("ColorDropData.json"), config);
    EXPECT_EQ(run.ColorBlockLevelInfos.size(), 5u);
    EXPECT_EQ(drop.colorDropLevelInfos.size(), 5u);
    for (const RunRow& r : run.ColorBlockLevelInfos) {
        // A runner can wait out every drop: no two safe cells of the path more than two rows apart.
        int lastSafe = -1;
        // The length of the first lane stands for the others, which are indexed by it below and so
        // must be at least as long.
        const std::size_t rows = r->columList[0].colums.size();
        for (std::size_t row = 0; row < rows; ++row) {
            // A row counts as safe if any lane has a value from 1 to 4 there, the values that do
            // not fall on the track.
            bool safe = false;
            for (const ColumInfo& lane : r->columList)
                safe = safe || (lane.colums[row] >= 1 && lane.colums[row] <= 4);
            if (!safe) continue;
            // One unsafe row between two safe ones is allowed. `lastSafe` starts at -1, so a first
            // safe cell in row 1 gives 2 and passes, while one in row 2 gives 3 and fails.
            EXPECT_LE(static_cast<int>(row) - lastSafe, 2) << "level " << r->LevelID << " row " << row;
            lastSafe = static_cast<int>(row);
        }
        // The finish needs the same reach: with 10 rows, the last safe one must be row 8 or 9.
        EXPECT_GE(lastSafe, static_cast<int>(rows) - 2) << "level " << r->LevelID;
    }
}

} // namespace
