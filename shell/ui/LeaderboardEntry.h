#pragma once
#include <string>

namespace shell {

// One row of the simulated leaderboard.
struct LeaderboardEntry {
    LeaderboardEntry(std::string name, int cups, int rank, bool isPlayer)
        : playerName(std::move(name)), cupPoints(cups), rank(rank), isPlayer(isPlayer) {}

    std::string playerName;
    int cupPoints = 0;
    int rank = 0;    // the number shown
    int country = 0; // nothing sets it
    bool isPlayer = false;
};

} // namespace shell
