/*
 * Keeps a simulated leaderboard: the player's row among bots whose cups and ranks are made up
 * around the player's. Awake grows the stored bots for time spent away. The first request for the
 * list, or the first cup gain, builds it through InitializeLeaderboard; later calls reuse it. The
 * player's cups come from the GameManager's profile, and playerEntry is the same object as the
 * player's row in leaderboardEntries, so a change through one shows in the other. Changes are
 * written to Prefs, which also holds the time of the last session.
 */
#include "shell/ui/LeaderBoardManager.h"

#include "shell/manager/GameManager.h"
#include "shell/ui/LeaderBoardPanel.h"

#include "framework/core/TimeUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Services.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <utility>

namespace shell {
namespace {

using engine::Prefs;

// (cups at least, rank), from the top.
constexpr std::array<std::pair<int, int>, 50> kRankTable{{
    {2000, 1},  {1750, 4},  {1600, 7},  {1500, 10}, {1250, 15}, {1000, 20}, {850, 25},  {750, 30},
    {675, 35},  {600, 40},  {550, 45},  {500, 50},  {470, 55},  {435, 65},  {400, 75},  {370, 80},
    {335, 90},  {300, 100}, {280, 120}, {260, 140}, {240, 160}, {220, 180}, {200, 200}, {190, 220},
    {180, 240}, {170, 260}, {160, 280}, {150, 300}, {140, 320}, {130, 340}, {120, 360}, {110, 380},
    {100, 400}, {95, 420},  {90, 440},  {85, 460},  {80, 480},  {75, 500},  {70, 530},  {65, 560},
    {60, 590},  {55, 620},  {50, 650},  {45, 680},  {40, 710},  {35, 740},  {30, 770},  {25, 800},
    {15, 900},  {10, 1000},
}};

// (worst rank of the band, cups per hour), best band first.
constexpr std::array<std::pair<int, int>, 31> kGrowthTable{{
    {1, 100}, {4, 88},   {7, 80},   {10, 75},  {15, 63},  {20, 50},  {25, 43},  {30, 38},
    {35, 34}, {40, 30},  {45, 28},  {50, 25},  {55, 24},  {65, 22},  {75, 20},  {80, 19},
    {90, 17}, {100, 15}, {120, 14}, {140, 13}, {160, 12}, {180, 11}, {220, 10}, {260, 9},
    {300, 8}, {340, 7},  {380, 6},  {460, 5},  {560, 4},  {680, 3},  {800, 2},
}};

// Row 3's cups, for example, are stored under Leaderboard_3_Cups.
std::string RowKey(int i, const char* field) {
    return "Leaderboard_" + std::to_string(i) + "_" + field;
}

// Catches zero and below before the table's fallback, which would turn -5 cups into rank 1005.
int RankOf(int cups) {
    return cups <= 0 ? 1000 : LeaderBoardManager::CalculatePlayerRankFromCups(cups);
}

std::int64_t LocalNowSeconds() {
    using namespace std::chrono;
    return floor<seconds>(framework::TimeUtils::LocalNow()).time_since_epoch().count();
}

// The stable sort keeps rows with equal cups in their former order.
void SortByCupsDescending(std::vector<std::shared_ptr<LeaderboardEntry>>& rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->cupPoints > b->cupPoints; });
}

} // namespace

// The table falls from the top, so the first threshold met is the best rank earned: 1800 cups miss
// 2000, meet 1750 and give rank 4.
int LeaderBoardManager::CalculatePlayerRankFromCups(int cups) {
    for (const auto& [atLeast, rank] : kRankTable)
        if (cups >= atLeast) return rank;
    // Below the last threshold each cup is worth one rank, so 4 cups give 996.
    return 1000 - cups;
}

// Takes the first band whose worst rank is not better than the given one: rank 12 falls in the
// band ending at 15, so 2 hours at 63 give 126 cups. Ranks past the last band grow by 1 an hour.
int LeaderBoardManager::CalculateBotCupIncrease(int rank, double hours) {
    int rate = 1;
    for (const auto& [worst, perHour] : kGrowthTable)
        if (rank <= worst) {
            rate = perHour;
            break;
        }
    // Rounded half to even after narrowing to float: 8.5 gives 8, 7.5 gives 8.
    return static_cast<int>(std::nearbyint(static_cast<float>(rate * hours)));
}

// Writes the fixed-width form that ParseSessionTime reads back: 90061 seconds become
// 1970-01-02T01:01:01.
std::string LeaderBoardManager::FormatSessionTime(std::int64_t localSeconds) {
    using namespace std::chrono;
    const local_seconds t{seconds{localSeconds}};
    // Flooring, unlike truncation, keeps the time of day non-negative for dates before 1970 too.
    const local_days day = floor<days>(t);
    const year_month_day ymd{day};
    const hh_mm_ss<seconds> hms{t - day};
    return fmt::format("{:04d}-{:02d}-{:02d}T{:02d}:{:02d}:{:02d}", static_cast<int>(ymd.year()),
                       static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                       hms.hours().count(), hms.minutes().count(), hms.seconds().count());
}

// Accepts exactly the 19 characters FormatSessionTime writes for four-digit years; other text
// gives nullopt instead of a guessed time.
std::optional<std::int64_t> LeaderBoardManager::ParseSessionTime(std::string_view text) {
    using namespace std::chrono;
    constexpr std::string_view shape = "dddd-dd-ddTdd:dd:dd";
    if (text.size() != shape.size()) return std::nullopt;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (shape[i] == 'd' ? !digit : text[i] != shape[i]) return std::nullopt;
    }
    // Needs no checks of its own, because the loop above has proved that these positions hold
    // digits.
    auto num = [&](std::size_t at, std::size_t n) {
        int v = 0;
        for (std::size_t i = at; i < at + n; ++i)
            v = v * 10 + (text[i] - '0');
        return v;
    };
    const year_month_day ymd{year{num(0, 4)}, month{static_cast<unsigned>(num(5, 2))},
                             day{static_cast<unsigned>(num(8, 2))}};
    const int h = num(11, 2), m = num(14, 2), s = num(17, 2);
    // The right shape can still hold an impossible date or time, such as February 30 or hour 24.
    if (!ymd.ok() || h > 23 || m > 59 || s > 59) return std::nullopt;
    const local_seconds t = local_days{ymd} + hours{h} + minutes{m} + seconds{s};
    return t.time_since_epoch().count();
}

// Has to come before the list is initialized, because InitializeLeaderboard stamps a new session
// time and the length of the absence would be lost.
void LeaderBoardManager::Awake() {
    CheckOffline();
}

void LeaderBoardManager::Start() {
    const engine::DeviceService& device = engine::Services::Device();
    engine::Debug::Log("Culture: " + device.regionName() + ", Region: " + device.regionEnglishName());
}

// Bots grew while the game was closed: by their rank's hourly rate, for at most 8 hours.
void LeaderBoardManager::CheckOffline() {
    const std::int64_t now = LocalNowSeconds();
    if (Prefs::HasKey(Keys::LastSessionTime)) {
        const std::string stored = Prefs::GetString(Keys::LastSessionTime);
        const auto last = ParseSessionTime(stored);
        if (!last)
            engine::Debug::LogWarning("Leaderboard: \"{0}\" is not a session time; no offline growth",
                                      stored);
        // Both times are local wall-clock seconds. An unreadable stamp counts as no absence.
        const double minutes = last ? static_cast<double>(now - *last) / 60.0 : 0;
        if (last && minutes >= kMinOfflineMinutes) {
            // An absence of 600 minutes is 10 hours and is cut to kMaxOfflineHours.
            const double hours = std::min(kMaxOfflineHours, minutes / 60.0);
            LoadLeaderboard();
            // Loading sets playerEntry when a player row was stored. Without one there is nothing
            // to rank the bots against, and the stored rows stay untouched.
            if (playerEntry) {
                // Uses the ranks as they were saved; SortLeaderboard assigns new ones after all
                // bots have grown.
                for (const auto& row : leaderboardEntries)
                    if (!row->isPlayer) row->cupPoints += CalculateBotCupIncrease(row->rank, hours);
                SortLeaderboard();
                SaveLeaderboard();
            }
        }
    }
    // Runs on every path, so an unreadable stamp is replaced and the next start can measure from
    // here.
    StampSession();
}

void LeaderBoardManager::StampSession() {
    lastSessionTime = FormatSessionTime(LocalNowSeconds());
    Prefs::SetString(Keys::LastSessionTime, lastSessionTime);
}

int LeaderBoardManager::ProfileCups() const {
    const auto gm = GameManager::Instance();
    return gm && gm->PlayerProfile ? gm->PlayerProfile->CupPoint : 0;
}

// Needs a playerEntry. The rank goes into Prefs here, while Prefs::Save is left to
// SaveLeaderboard.
void LeaderBoardManager::SetPlayerRankFromCups() {
    playerEntry->rank = RankOf(playerEntry->cupPoints);
    Prefs::SetInt(Keys::Rank, playerEntry->rank);
}

// Returns the live list, not a copy, so later cup changes alter what the caller sees. The update
// after the first build normally finds equal cups and does nothing.
const std::vector<std::shared_ptr<LeaderboardEntry>>& LeaderBoardManager::GetLeaderboardEntriesToDisplay() {
    InitializeLeaderboard();
    UpdatePlayerRankIfNeeded();
    return leaderboardEntries;
}

void LeaderBoardManager::InitializePlayerCountry() {
    if (Prefs::HasKey(Keys::Country)) return;
    Prefs::SetString(Keys::Country, engine::Services::Device().regionEnglishName());
    Prefs::Save();
}

void LeaderBoardManager::InitializeLeaderboard() {
    if (isInitialized) return;
    InitializePlayerCountry();
    // Made before loading, so there is a player row to fall back on when the stored rows contain
    // none.
    playerEntry = std::make_shared<LeaderboardEntry>(Prefs::GetString(Keys::PlayerName, "Player"),
                                                     ProfileCups(), 0, true);
    SetPlayerRankFromCups();
    if (Prefs::HasKey(Keys::Initialized)) {
        LoadLeaderboard();
        // Loading may have put the stored row in place of the new one, so cups and rank are set
        // again from the profile.
        playerEntry->cupPoints = ProfileCups();
        SetPlayerRankFromCups();
    } else {
        leaderboardEntries.push_back(playerEntry);
    }
    GenerateBotsAroundPlayerRankImproved();
    EnsurePlayerAtFixedPosition();
    SaveLeaderboard();
    isInitialized = true;
    StampSession();
}

void LeaderBoardManager::LoadLeaderboard() {
    leaderboardEntries.clear();
    const int count = Prefs::GetInt(Keys::Count, 0);
    // Checked before the loop, so a damaged count cannot create a huge number of rows. The list
    // has already been cleared and stays empty.
    if (count < 0 || count > kMaxStoredRows) {
        engine::Debug::LogError("Leaderboard: a stored count of {0} rows is outside 0..{1}; no rows are read",
                                count, kMaxStoredRows);
        return;
    }
    for (int i = 0; i < count; ++i) {
        auto row = std::make_shared<LeaderboardEntry>(
            Prefs::GetString(RowKey(i, "Name"), "Unknown"), Prefs::GetInt(RowKey(i, "Cups"), 0),
            Prefs::GetInt(RowKey(i, "Rank"), 1000 - i), Prefs::GetInt(RowKey(i, "IsPlayer"), 0) == 1);
        Prefs::GetInt(RowKey(i, "Country"), 10); // read back, not applied
        // Shares the row with the list instead of copying it. Should several rows be marked as the
        // player, the last one is kept.
        if (row->isPlayer) playerEntry = row;
        leaderboardEntries.push_back(std::move(row));
    }
    // The profile's cups override the stored ones, which may be out of date.
    if (playerEntry) playerEntry->cupPoints = ProfileCups();
}

void LeaderBoardManager::SaveLeaderboard() {
    if (!playerEntry) return;
    Prefs::SetInt(Keys::Initialized, 1);
    Prefs::SetInt(Keys::Rank, playerEntry->rank);
    Prefs::SetInt(Keys::Country, playerEntry->country); // the region's name was stored as text first
    // Loading stops at this count, so keys left over from a longer list are not read.
    Prefs::SetInt(Keys::Count, static_cast<int>(leaderboardEntries.size()));
    for (int i = 0; i < static_cast<int>(leaderboardEntries.size()); ++i) {
        const LeaderboardEntry& row = *leaderboardEntries[i];
        Prefs::SetString(RowKey(i, "Name"), row.playerName);
        Prefs::SetInt(RowKey(i, "Cups"), row.cupPoints);
        Prefs::SetInt(RowKey(i, "Rank"), row.rank);
        Prefs::SetInt(RowKey(i, "Country"), row.country);
        Prefs::SetInt(RowKey(i, "IsPlayer"), row.isPlayer ? 1 : 0);
    }
    Prefs::Save();
}

// Names are drawn independently, so two bots may share one. Without a name list the bot gets a
// number from 1000 to 9998, as the upper bound is exclusive.
std::string LeaderBoardManager::GetRandomBotName() const {
    const auto gm = GameManager::Instance();
    if (gm && !gm->rawNameAI.nameAiCollections.empty()) {
        const auto& names = gm->rawNameAI.nameAiCollections;
        return names[engine::Random::Range(0, static_cast<int>(names.size()))].name;
    }
    return std::to_string(engine::Random::Range(1000, 9999));
}

std::shared_ptr<LeaderboardEntry> LeaderBoardManager::NewBot(int cups, int rank) const {
    return std::make_shared<LeaderboardEntry>(GetRandomBotName(), cups, rank, false);
}

// Drops the old bots and makes new ones near the player's cups. With 100 cups, those above get 101
// to 120 and those below 97 or 98. A player without cups gets bots of 1 to 5, all ahead. The
// closing EnsurePlayerAtFixedPosition call then respaces the rows around the player.
void LeaderBoardManager::GenerateBotsAroundPlayerRankImproved() {
    std::erase_if(leaderboardEntries, [](const auto& row) { return !row->isPlayer; });
    const int cups = playerEntry->cupPoints;
    if (cups <= 0) {
        playerEntry->rank = 1000;
        Prefs::SetInt(Keys::Rank, playerEntry->rank);
        for (int i = 0; i < TOTAL_BOTS; ++i) {
            const int c = engine::Random::Range(1, 6);
            leaderboardEntries.push_back(NewBot(c, CalculatePlayerRankFromCups(c)));
        }
    } else {
        for (int i = 0; i < BOTS_ABOVE_PLAYER; ++i) {
            const int c = cups + engine::Random::Range(1, 21);
            leaderboardEntries.push_back(NewBot(c, CalculatePlayerRankFromCups(c)));
        }
        for (int i = 0; i < BOTS_BELOW_PLAYER; ++i) {
            const int c = std::max(1, cups - engine::Random::Range(2, 4));
            leaderboardEntries.push_back(NewBot(c, CalculatePlayerRankFromCups(c)));
        }
    }
    // Adds the player only if the list lost or never had the row, so it does not appear twice.
    if (std::none_of(leaderboardEntries.begin(), leaderboardEntries.end(),
                     [](const auto& r) { return r->isPlayer; }))
        leaderboardEntries.push_back(playerEntry);
    SortByCupsDescending(leaderboardEntries);
    for (const auto& row : leaderboardEntries)
        row->rank = CalculatePlayerRankFromCups(row->cupPoints);
    EnsurePlayerAtFixedPosition();
}

// Takes the player's row out, tops the bots up to TOTAL_BOTS and puts the row back at its fixed
// index. Topping up first matters: inserting at PLAYER_POSITION needs at least that many rows in
// the list.
void LeaderBoardManager::EnsurePlayerAtFixedPosition() {
    if (const auto it = std::find_if(leaderboardEntries.begin(), leaderboardEntries.end(),
                                     [](const auto& r) { return r->isPlayer; });
        it != leaderboardEntries.end())
        leaderboardEntries.erase(it);
    const int cups = playerEntry->cupPoints;
    while (static_cast<int>(leaderboardEntries.size()) < TOTAL_BOTS) {
        // With 1 cup the range from 1 to 1 would be empty, so the value is given directly. The
        // rank of 0 passed below is a placeholder that UpdateSurroundingItems replaces.
        const int c =
            cups <= 0 ? engine::Random::Range(1, 10) : (cups == 1 ? 1 : engine::Random::Range(1, cups));
        leaderboardEntries.push_back(NewBot(c, 0));
    }
    // Bots hold at least 1 cup, so a player without any goes last.
    if (cups <= 0) {
        playerEntry->rank = 1000;
        leaderboardEntries.push_back(playerEntry);
    } else {
        leaderboardEntries.insert(leaderboardEntries.begin() + PLAYER_POSITION, playerEntry);
    }
    UpdateSurroundingItems();
}

// Rows above the player climb by 1 or 2 cups a row and one rank each; rows below fall the same way. A
// player ranked 21 or better leaves the top rows with ranks of 0 or less.
void LeaderBoardManager::UpdateSurroundingItems() {
    const int cups = playerEntry->cupPoints;
    const int n = static_cast<int>(leaderboardEntries.size());
    if (cups > 0) {
        // Makes base + i the rank of row i, with the player's own rank falling on PLAYER_POSITION.
        // At rank 100 the rows beside the player get 99 and 101.
        const int base = playerEntry->rank - PLAYER_POSITION;
        int total = cups;
        // Walks upward from the player so the running total grows towards the top. This relies on
        // BOTS_ABOVE_PLAYER being the index just before PLAYER_POSITION; otherwise the player's
        // row would be overwritten or a row left out.
        for (int i = BOTS_ABOVE_PLAYER; i >= 0; --i) {
            total += engine::Random::Range(1, 3);
            LeaderboardEntry& row = *leaderboardEntries[i];
            row.cupPoints = total;
            row.rank = base + i;
            row.playerName = GetRandomBotName();
        }
        total = cups;
        for (int i = PLAYER_POSITION + 1; i < n; ++i) {
            // The floor of 1 means that a player with few cups can have several rows below tied at
            // 1.
            total = std::max(1, total - engine::Random::Range(1, 3));
            LeaderboardEntry& row = *leaderboardEntries[i];
            row.cupPoints = total;
            row.rank = base + i;
            row.playerName = GetRandomBotName();
        }
        return;
    }
    // Skips the last row, which is the player's when there are no cups.
    for (int i = 0; i < n - 1; ++i) {
        LeaderboardEntry& row = *leaderboardEntries[i];
        if (row.cupPoints <= 0) row.cupPoints = engine::Random::Range(1, 10);
        // Keeps bots ahead of the player's 1000 but close to it: 3 cups give 997, while 300 cups
        // would give rank 100 and are held at 970.
        row.rank = std::clamp(CalculatePlayerRankFromCups(row.cupPoints), 970, 999);
        row.playerName = GetRandomBotName();
    }
    leaderboardEntries.back()->rank = 1000;
}

// Orders the rows by cups and renumbers the bots, keeping their cups and names, unlike
// UpdateSurroundingItems. The player therefore lands wherever the cups put the row, not at a fixed
// index.
void LeaderBoardManager::SortLeaderboard() {
    if (!playerEntry) return;
    const int cups = playerEntry->cupPoints;
    if (cups <= 0) {
        playerEntry->rank = 1000;
        Prefs::SetInt(Keys::Rank, playerEntry->rank);
        std::vector<std::shared_ptr<LeaderboardEntry>> bots;
        for (const auto& row : leaderboardEntries)
            if (row != playerEntry) bots.push_back(row);
        SortByCupsDescending(bots);
        const int count = static_cast<int>(bots.size());
        // Numbers the bots so that the last one gets 999, right before the player: 40 bots take
        // 960 to 999.
        for (int i = 0; i < count; ++i)
            bots[i]->rank = 1000 - count + i;
        bots.push_back(playerEntry);
        leaderboardEntries = std::move(bots);
        return;
    }
    SetPlayerRankFromCups();
    SortByCupsDescending(leaderboardEntries);
    // Spreads the bots from 20 ranks better than the player to 10 worse, within 1 to 1000. At
    // player rank 100 with 31 rows the step is 1 and the bots take 80 to 109. Once the cap is
    // reached, the remaining bots share it.
    int start = std::max(1, playerEntry->rank - 20);
    const int cap = std::min(1000, playerEntry->rank + 10);
    const int rows = static_cast<int>(leaderboardEntries.size());
    if (rows > 1) {
        const int step = std::max(1, (cap - start) / (rows - 1));
        for (const auto& row : leaderboardEntries) {
            if (row == playerEntry) continue;
            row->rank = start;
            start = std::min(cap, start + step);
        }
    }
    SortByCupsDescending(leaderboardEntries);
}

// Catches cups changed in the profile without going through AddPlayerCups; equal cups make it
// return without sorting or saving.
void LeaderBoardManager::UpdatePlayerRankIfNeeded() {
    if (!playerEntry || playerEntry->cupPoints == ProfileCups()) return;
    playerEntry->cupPoints = ProfileCups();
    SetPlayerRankFromCups();
    SortLeaderboard();
    SaveLeaderboard();
}

// Initializes first, so playerEntry exists and the previous rank can be read before the profile
// changes.
void LeaderBoardManager::AddPlayerCups(int amount) {
    InitializeLeaderboard();
    previousRank = playerEntry->rank;
    if (auto gm = GameManager::Instance(); gm && gm->PlayerProfile)
        gm->PlayerProfile->AddCupPoint(amount, nullptr);
    // Reads the total back from the profile instead of adding the amount, so the row matches what
    // the profile holds.
    playerEntry->cupPoints = ProfileCups();
    SetPlayerRankFromCups();
    newRank = playerEntry->rank;
    EnsurePlayerAtFixedPosition();
    SaveLeaderboard();

    // The list is already updated and saved here, so a missing panel costs only the display.
    LeaderBoardPanel* panel = leaderboardPanel.get();
    if (!panel) return;
    // A smaller number is a better rank, so only a climb is animated.
    if (newRank < previousRank) panel->AnimatePlayerRankChange(previousRank, newRank);
    panel->UpdatePlayerCupPoints(playerEntry->cupPoints);
    // Refreshes one view at most, and the first wins if both are active.
    if (leaderboardPanel1 && leaderboardPanel1->activeSelf())
        panel->SetInfo();
    else if (leaderboardPanel2 && leaderboardPanel2->activeSelf())
        panel->SetInfoForSecondPanel();
}

// The player's flag follows the device's region; without a manager the result is an empty sprite
// reference.
SpriteRef LeaderBoardManager::GetCountryFlag() const {
    const auto gm = GameManager::Instance();
    return gm ? gm->FlagDataCollection.GetCountryFlag(engine::Services::Device().regionEnglishName())
              : SpriteRef();
}

std::optional<SpriteRef> LeaderBoardManager::GetRandomBotFlag() const {
    const auto gm = GameManager::Instance();
    // Also keeps the draw below from getting an empty range.
    if (!gm || gm->FlagDataCollection.FlagDictionary.empty()) {
        engine::Debug::LogWarning("FlagDictionary is empty!");
        return std::nullopt;
    }
    const auto& flags = gm->FlagDataCollection.FlagDictionary;
    auto it = flags.begin();
    // The exclusive upper bound stops the iterator at the last flag at the latest, so it can be
    // dereferenced.
    std::advance(it, engine::Random::Range(0, static_cast<int>(flags.size())));
    return it->second;
}

} // namespace shell
