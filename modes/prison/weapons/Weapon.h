#pragma once
// The course's weapon pick-ups and per-body weapon records are the shared player's own types.
#include "shell/player/Weapon.h"
#include "shell/player/WeaponInfo.h"

namespace prison::Fennick_reskin {
using Weapon = shell::Fennick_reskin::Weapon;
using WeaponInfo = shell::Fennick_reskin::WeaponInfo;
} // namespace prison::Fennick_reskin
