/*
 * Reads the level tables of the arena and the track from JSON, leaves out rows that cannot be
 * played and hands out the rest as shared read-only rows. GetTables loads both files on first use
 * into one static slot, which SetTables replaces and ResetTables empties. ReadRows does the common
 * work: each table gives it a function that fills a row from JSON and one that checks the row
 * against the game configuration. A row is therefore accepted for the configuration present at
 * load time, and a later change to it is not checked again.
 */
#include "modes/ColorBlockRun/data/LevelTables.h"

#include "shell/datas/AssetReader.h"
#include "shell/datas/GameConfig.h"
#include "shell/manager/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace ColorBlockRun {
namespace {

using shell::AssetReader;
using shell::BlockType;

// Gives null for an empty table, so callers have to test the result. Otherwise the index runs from
// 0 to size - 1, which relies on Range leaving out its upper bound.
template <class Row> std::shared_ptr<const Row> Draw(const std::vector<std::shared_ptr<const Row>>& rows) {
    if (rows.empty()) {
        engine::Debug::LogError("No level data available!");
        return nullptr;
    }
    return rows[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(rows.size())))];
}

std::vector<ColumInfo> ReadColumns(const AssetReader::Node& node) {
    std::vector<ColumInfo> columns;
    node.Elements([&](const AssetReader::Node& column) {
        ColumInfo c;
        // A capacity hint; longer columns still grow as needed.
        c.colums.reserve(40);
        // A cell that gives no integer becomes 0, which ArenaBlockCount counts as a block, since
        // -1 is its mark for an empty cell.
        column.Elements([&](const AssetReader::Node& cell) { c.colums.push_back(cell.AsInt(0)); });
        columns.push_back(std::move(c));
    });
    return columns;
}

std::vector<int> ReadInts(const AssetReader::Node& node) {
    std::vector<int> out;
    node.Elements([&](const AssetReader::Node& cell) { out.push_back(cell.AsInt(0)); });
    return out;
}

BlockType ReadBlockType(const AssetReader::Node& row) {
    // A missing or unknown type becomes Circle and does not cause the row to be refused.
    return row["blockType"].AsEnum<BlockType>().value_or(BlockType::Circle);
}

void Refuse(const std::string& label, int levelId, const char* field, const std::string& why) {
    engine::Debug::LogError("{0}: level {1} refused: {2} {3}", label, levelId, std::string(field), why);
}

// Counts cells whatever their value, unlike ArenaBlockCount: columns {1, -1} and {-1} give 3 here
// and 1 there.
int TrackBlockCount(const ColorBlockLevelInfo& row) {
    int n = 0;
    for (const ColumInfo& c : row.columList)
        n += static_cast<int>(c.colums.size());
    return n;
}

// Why a row cannot be played, as (field, reason); empty field for a playable row.
struct Fault {
    const char* field = nullptr;
    std::string why;
};

// Returns the first fault found, so a row with several is reported for one at a time.
Fault CheckDrop(const ColorDropInfo& row, const shell::GameConfig& config) {
    const int blocks = ArenaBlockCount(row);
    const int names = static_cast<int>(config.playerNames.size());
    if (row.blockType == BlockType::Double) return {"blockType", "is Double, which the arena cannot drop"};
    if (config.colors.size() < 2) return {"blockType", "needs 2 colours in the game configuration"};
    if (row.TotalBot < 0 || row.TotalBot > names)
        return {"TotalBot", "must be 0 to the " + std::to_string(names) + " bot names"};
    // The player needs a block too: with 12 blocks, 11 bots pass and 12 are refused.
    if (row.TotalBot + 1 > blocks)
        return {"TotalBot", "leaves no block for the player among " + std::to_string(blocks)};
    // Compared by doubling, so no half is rounded: of 15 blocks, 7 may be fixed (14) but not 8
    // (16).
    if (row.TotalBlockFix < 0 || 2 * row.TotalBlockFix > blocks)
        return {"TotalBlockFix", "must be at most half of the " + std::to_string(blocks) + " blocks"};
    return {};
}

Fault CheckRun(const ColorBlockLevelInfo& row, const shell::GameConfig& config) {
    const int names = static_cast<int>(config.playerNames.size());
    // A double block needs one colour more than the other types.
    const std::size_t colours = row.blockType == BlockType::Double ? 3 : 2;
    if (config.colors.size() < colours)
        return {"blockType", "needs " + std::to_string(colours) + " colours in the game configuration"};
    // The smaller limit wins: with 5 names at most 5 bots pass, with 20 names the spawn points
    // decide.
    if (row.TotalBot < 0 || row.TotalBot > std::min(names, kSpawnPoints))
        return {"TotalBot", "must be 0 to " + std::to_string(std::min(names, kSpawnPoints)) +
                                " (bot names and spawn points)"};
    if (TrackBlockCount(row) == 0) return {"columList", "has no block"};
    return {};
}

template <class Row, class Fill, class Check>
std::vector<std::shared_ptr<const Row>> ReadRows(const std::string& label, const std::string& text,
                                                 const char* list, Fill fill, Check check) {
    std::vector<std::shared_ptr<const Row>> rows;
    const AssetReader reader = AssetReader::FromText(label, text);
    // Text that cannot be parsed gives an empty table, not a null one.
    if (!reader.ok()) return rows;
    reader.root()[list].Elements([&](const AssetReader::Node& node) {
        auto row = std::make_shared<Row>();
        fill(*row, node);
        // A refused row leaves no gap, so a row's index can differ from its place in the file and
        // from its LevelID. If the second of three rows is refused, index 1 is the third.
        if (const Fault f = check(*row); f.field)
            Refuse(label, row->LevelID, f.field, f.why);
        else
            rows.push_back(std::move(row));
    });
    return rows;
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    // A missing file and an empty one both give an empty string, and LoadTables reports either as
    // unreadable.
    if (!in) return {};
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::filesystem::path AssetFolder() {
    // Steps from the reader's folder to its neighbour, as from assets/shell to
    // assets/ColorBlockRun. The folder must come without a trailing slash, since parent_path would
    // then strip just the slash.
    return std::filesystem::path(AssetReader::Directory()).parent_path() / "ColorBlockRun";
}

std::optional<Tables>& Slot() {
    // A local static is constructed on first use, so the slot is ready even for a caller that runs
    // during static initialisation. An empty optional means not loaded yet.
    static std::optional<Tables> tables;
    return tables;
}

Tables LoadTables() {
    const auto gm = shell::GameManager::Instance();
    static const shell::GameConfig none;
    // Without a game manager the rows are checked against a default configuration. GetTables keeps
    // that result, so a load before the manager exists lasts until ResetTables or SetTables.
    const shell::GameConfig& config = gm ? gm->GameConfig : none;
    Tables t;
    const std::filesystem::path run = AssetFolder() / "ColorBlockRunData.json";
    const std::filesystem::path drop = AssetFolder() / "ColorDropData.json";
    const std::string runText = ReadText(run), dropText = ReadText(drop);
    // An unreadable file leaves its own pointer null and the other table still loads, so users
    // have to test run and drop separately.
    if (runText.empty())
        engine::Debug::LogError("{0}: the track's level table cannot be read", run.string());
    else
        t.run = std::make_shared<ColorBlockRunData>(ReadColorBlockRunData(run.string(), runText, config));
    if (dropText.empty())
        engine::Debug::LogError("{0}: the arena's level table cannot be read", drop.string());
    else
        t.drop = std::make_shared<ColorDropData>(ReadColorDropData(drop.string(), dropText, config));
    return t;
}

} // namespace

int ArenaBlockCount(const ColorDropInfo& row) {
    int n = 0;
    for (const ColumInfo& c : row.columList)
        n += static_cast<int>(std::count_if(c.colums.begin(), c.colums.end(), [](int v) { return v != -1; }));
    return n;
}

DropRow ColorDropData::GetRandomLevel() const {
    return Draw(colorDropLevelInfos);
}

RunRow ColorBlockRunData::GetRandomLevel() const {
    return Draw(ColorBlockLevelInfos);
}

RunRow ColorBlockRunData::GetCurrentLevel(int level) const {
    // Gives null without logging, unlike the random draw.
    if (ColorBlockLevelInfos.empty()) return nullptr;
    const int last = static_cast<int>(ColorBlockLevelInfos.size()) - 1;
    // The level is an index from 0 and is clamped: with 5 rows, 7 gives the last row and -2 the
    // first.
    return ColorBlockLevelInfos[static_cast<std::size_t>(std::max(0, std::min(level, last)))];
}

ColorDropData ReadColorDropData(const std::string& label, const std::string& text,
                                const shell::GameConfig& config) {
    ColorDropData data;
    data.colorDropLevelInfos = ReadRows<ColorDropInfo>(
        label, text, "colorDropLevelInfos",
        [](ColorDropInfo& r, const AssetReader::Node& n) {
            r.LevelID = n.Int("LevelID", 0);
            r.TimeRound = n.Int("TimeRound", 0);
            r.Round = n.Int("Round", 0);
            r.TotalBot = n.Int("TotalBot", 0);
            r.TotalBotWin = n.Int("TotalBotWin", 0);
            r.TotalBlockFix = n.Int("TotalBlockFix", 0);
            r.blockType = ReadBlockType(n);
            r.columList = ReadColumns(n["columList"]);
        },
        [&](const ColorDropInfo& r) { return CheckDrop(r, config); });
    // The table is returned even when no row was accepted; its random draw then logs and gives
    // null.
    return data;
}

ColorBlockRunData ReadColorBlockRunData(const std::string& label, const std::string& text,
                                        const shell::GameConfig& config) {
    ColorBlockRunData data;
    data.ColorBlockLevelInfos = ReadRows<ColorBlockLevelInfo>(
        label, text, "ColorBlockLevelInfos",
        [](ColorBlockLevelInfo& r, const AssetReader::Node& n) {
            r.LevelID = n.Int("LevelID", 0);
            r.TimeTurn = n.Int("TimeTurn", 0);
            // Defaults to 1 where the other numbers default to 0, so a row without this field has
            // one land.
            r.LandNumber = n.Int("LandNumber", 1);
            r.TurnNumber = n.Int("TurnNumber", 0);
            r.TotalBot = n.Int("TotalBot", 0);
            r.TotalBotWin = n.Int("TotalBotWin", 0);
            r.blockType = ReadBlockType(n);
            r.columList = ReadColumns(n["columList"]);
            r.Land1 = ReadInts(n.Optional("Land1"));
            r.Land2 = ReadInts(n.Optional("Land2"));
            r.Land3 = ReadInts(n.Optional("Land3"));
            r.Land4 = ReadInts(n.Optional("Land4"));
        },
        [&](const ColorBlockLevelInfo& r) { return CheckRun(r, config); });
    return data;
}

// The reference must not be used after ResetTables, and SetTables changes what it refers to. A row
// taken from it is a shared pointer and outlives both.
const Tables& GetTables() {
    if (!Slot()) Slot() = LoadTables();
    return *Slot();
}

// Called before the first GetTables, this keeps the files from being read at all.
void SetTables(Tables tables) {
    Slot() = std::move(tables);
}

void ResetTables() {
    // The next GetTables reads the files again and checks them against the configuration of that
    // moment.
    Slot().reset();
}

} // namespace ColorBlockRun
