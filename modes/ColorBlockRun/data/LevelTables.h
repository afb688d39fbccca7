#pragma once
#include "shell/manager/BlockType.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace shell {
class GameConfig;
}

namespace ColorBlockRun {

// The track's lane count minus one.
enum class LandType : std::uint8_t { Land1 = 0, Land2 = 1, Land3 = 2, Land4 = 3 };

// The cell values of one column, row by row.
struct ColumInfo {
    std::vector<int> colums;
};

} // namespace ColorBlockRun

// One arena level (the shell names these rows at global scope).
struct ColorDropInfo {
    int LevelID = 0;
    int TimeRound = 0; // seconds of each round's count
    int Round = 0;     // drops to survive
    int TotalBot = 0;
    int TotalBotWin = 0; // the first of the bots pick safe blocks
    int TotalBlockFix = 0;
    shell::BlockType blockType = shell::BlockType::Circle;
    std::vector<ColorBlockRun::ColumInfo> columList;
};

// One track level.
struct ColorBlockLevelInfo {
    int LevelID = 0;
    int TimeTurn = 0;   // seconds of each turn's count
    int LandNumber = 1; // lanes, 1 to 4
    int TurnNumber = 0;
    int TotalBot = 0;
    int TotalBotWin = 0;
    shell::BlockType blockType = shell::BlockType::Circle;
    std::vector<ColorBlockRun::ColumInfo> columList; // one column per lane, along the track
    std::vector<int> Land1, Land2, Land3, Land4;     // carried in the data, not read
};

namespace ColorBlockRun {

using DropRow = std::shared_ptr<const ColorDropInfo>;
using RunRow = std::shared_ptr<const ColorBlockLevelInfo>;

// The arena's table.
class ColorDropData {
public:
    std::vector<DropRow> colorDropLevelInfos;
    // A uniformly drawn row; none, with "No level data available!", when the list is empty.
    DropRow GetRandomLevel() const;
};

// The track's table.
class ColorBlockRunData {
public:
    std::vector<RunRow> ColorBlockLevelInfos;
    RunRow GetRandomLevel() const;
    // The row at `level`, held to the list's ends; none for an empty list.
    RunRow GetCurrentLevel(int level) const;
};

// What the controllers can draw without looping for ever; the track's scene has this many spawn points.
inline constexpr int kSpawnPoints = 8;

// Reads a table from JSON text. A row that breaks a limit its controller's draws rely on (names, blocks,
// safe picks, spawn points, colours, Double blocks in the arena) is refused with an error naming `label`,
// its LevelID and the field; the other rows keep their order. A broken file gives an empty table.
ColorDropData ReadColorDropData(const std::string& label, const std::string& text,
                                const shell::GameConfig& config);
ColorBlockRunData ReadColorBlockRunData(const std::string& label, const std::string& text,
                                        const shell::GameConfig& config);

// The two tables of assets/ColorBlockRun/, read at first use against the game manager's configuration.
// Tests may put tables of their own (or none) in their place.
struct Tables {
    std::shared_ptr<const ColorBlockRunData> run;
    std::shared_ptr<const ColorDropData> drop;
};
const Tables& GetTables();
void SetTables(Tables tables);
void ResetTables(); // read again at the next use

// Blocks a row builds: the arena skips -1 cells, the track builds every cell.
int ArenaBlockCount(const ColorDropInfo& row);

} // namespace ColorBlockRun
