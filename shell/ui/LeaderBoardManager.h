#pragma once
#include "shell/datas/SpriteRef.h"
#include "shell/ui/LeaderboardEntry.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace shell {

class LeaderBoardPanel;

// The simulated leaderboard: the player and 30 bots, the player always at row 21 with 21 stronger bots
// above, and the player's rank read from a table of cup thresholds. Bots gain cups while the game is
// closed (at most 8 hours' worth). Every cup reward but the shop's goes through AddPlayerCups. Lives on
// the leaderboard panel's object; the board and the rank persist in the preferences store.
class LeaderBoardManager : public engine::Behaviour {
public:
    static constexpr int BOTS_ABOVE_PLAYER = 20;
    static constexpr int BOTS_BELOW_PLAYER = 10;
    static constexpr int TOTAL_BOTS = 30;
    static constexpr int PLAYER_POSITION = 21;
    // A stored row count outside 0..kMaxStoredRows is damage: no rows are read.
    static constexpr int kMaxStoredRows = 1000;
    static constexpr double kMaxOfflineHours = 8;
    static constexpr double kMinOfflineMinutes = 10;

    struct Keys {
        static constexpr const char* Initialized = "LeaderboardInitialized";
        static constexpr const char* Rank = "PlayerLeaderboardRank";
        static constexpr const char* Country = "PlayerCountry";
        static constexpr const char* Count = "LeaderboardCount";
        static constexpr const char* LastSessionTime = "LastSessionTime";
        static constexpr const char* PlayerName = "PlayerName";
    };

    // --- authored
    engine::Ref<LeaderBoardPanel> leaderboardPanel;
    engine::Ref<engine::GameObject> leaderboardPanel1; // the compact list's root
    engine::Ref<engine::GameObject> leaderboardPanel2; // the full list's root

    std::vector<std::shared_ptr<LeaderboardEntry>> leaderboardEntries; // in display order
    std::shared_ptr<LeaderboardEntry> playerEntry;
    std::string lastSessionTime; // this launch, as stored
    bool isInitialized = false;
    int previousRank = 0;
    int newRank = 0;

    void AddPlayerCups(int amount);
    const std::vector<std::shared_ptr<LeaderboardEntry>>& GetLeaderboardEntriesToDisplay();
    void InitializeLeaderboard();
    void InitializePlayerCountry();
    void GenerateBotsAroundPlayerRankImproved();
    void SortLeaderboard();
    SpriteRef GetCountryFlag() const;
    std::optional<SpriteRef> GetRandomBotFlag() const;

    static int CalculatePlayerRankFromCups(int cups);
    static int CalculateBotCupIncrease(int rank, double hours);

    // The stored time's one form, YYYY-MM-DDTHH:MM:SS in local time, whatever the device's culture.
    static std::string FormatSessionTime(std::int64_t localSeconds);
    static std::optional<std::int64_t> ParseSessionTime(std::string_view text);

    void Awake() override;
    void Start() override;

private:
    void CheckOffline();
    void StampSession();
    void LoadLeaderboard();
    void SaveLeaderboard();
    void EnsurePlayerAtFixedPosition();
    void UpdateSurroundingItems();
    void UpdatePlayerRankIfNeeded();
    void SetPlayerRankFromCups();
    int ProfileCups() const;
    std::string GetRandomBotName() const;
    std::shared_ptr<LeaderboardEntry> NewBot(int cups, int rank) const;
};

} // namespace shell
