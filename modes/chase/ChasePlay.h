#pragma once
#include "shell/datas/MonsterType.h"

#include <vector>

namespace chase {

// The first `count` monsters of the unlocked set: the roster's rows unlocked from the start, in row order,
// then the ones the profile has unlocked.
std::vector<shell::MonsterType> FirstUnlockedMonsters(int count);

// Starts a round on map `mapNumber` (1 to 5): stores the choice, swaps the hub's player, camera and
// listener for the chase ones, hands the round its monsters and loads "TTH_Map" + n. False (logged) when
// the hub is not there or the number names no map.
bool PlayMap(int mapNumber, std::vector<shell::MonsterType> monsters);

} // namespace chase
