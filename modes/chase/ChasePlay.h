#pragma once
#include "shell/datas/MonsterType.h"

#include <vector>

namespace chase {

// The unlocked set: the roster's rows unlocked from the start, in row order, then the ones the profile has
// unlocked; no monster twice. The roster screen, its re-rolls and --chase-map all use it.
std::vector<shell::MonsterType> UnlockedMonsterSet();
// Its first `count` monsters.
std::vector<shell::MonsterType> FirstUnlockedMonsters(int count);

// The hub as the way home leaves it, without unloading anything: the shared player, camera and listener
// on, the chase ones off, the coin bar shown, no mode running. The roster's and the map selection's way
// back, also after a Replay left the round's player and camera in place.
void RestoreHubAfterRound();

// Starts a round on map `mapNumber` (1 to 5): stores the choice, swaps the hub's player, camera and
// listener for the chase ones, hands the round its monsters and loads "TTH_Map" + n. False (logged) when
// the hub is not there or the number names no map.
bool PlayMap(int mapNumber, std::vector<shell::MonsterType> monsters);

} // namespace chase
