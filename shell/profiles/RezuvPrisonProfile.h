#pragma once
#include "shell/player/WeaponType.h"
#include "shell/profiles/PrisonProfileKeys.h"

namespace shell {

// The prison course's save: the checkpoint reached, the weapon held and the play time.
class RezuvPrisonProfile {
public:
    RezuvPrisonProfile();
    void Save() const;

    int checkPoint = 0;
    WeaponType weapon = WeaponType::None;
    int playTime = 1;
};

} // namespace shell
