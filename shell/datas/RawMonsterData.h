#pragma once
#include "shell/datas/MonsterType.h"
#include "shell/datas/RarityType.h"
#include "shell/datas/UnlockType.h"

#include <string>

namespace shell {

// One row of the chase monster roster.
struct RawMonsterData {
    shell::MonsterType MonsterType = shell::MonsterType::TralaleloTralala;
    int Time = 0; // survival seconds to unlock it (Legendary rows only)
    shell::RarityType RarityType = shell::RarityType::Rare;
    shell::UnlockType UnlockType = shell::UnlockType::None; // Unlocked: in the roster from the start
    std::string Difficulty;
    std::string level;
    std::string Name;
};

} // namespace shell
