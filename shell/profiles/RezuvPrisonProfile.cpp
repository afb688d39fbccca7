/*
 * Loads the prison course's progress when built and writes the same three values back on Save,
 * leaving the flush to the caller.
 */
#include "shell/profiles/RezuvPrisonProfile.h"

#include "shell/profiles/StoredInt.h"

#include "framework/lib/PrefsUtils.h"

#include <limits>

namespace shell {

// The weapon's upper bound is its name count less one, so a value within it casts to a weapon that
// has a name.
RezuvPrisonProfile::RezuvPrisonProfile()
    : checkPoint(GetStoredIntInRange(PrisonProfileKeys::check_point, 0, 0, std::numeric_limits<int>::max())),
      weapon(static_cast<WeaponType>(GetStoredIntInRange(
          PrisonProfileKeys::weapon, 0, 0, static_cast<int>(EnumText<WeaponType>::Names().size()) - 1))),
      playTime(framework::PrefsUtils::GetInt(PrisonProfileKeys::playTime, 1)) {}

void RezuvPrisonProfile::Save() const {
    framework::PrefsUtils::SetInt(PrisonProfileKeys::check_point, checkPoint);
    framework::PrefsUtils::SetInt(PrisonProfileKeys::weapon, static_cast<int>(weapon));
    framework::PrefsUtils::SetInt(PrisonProfileKeys::playTime, playTime);
}

} // namespace shell
