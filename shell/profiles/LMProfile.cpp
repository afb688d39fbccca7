/*
 * Loads the chosen lava map number, from 1 to kMapCount, and writes it back on Save.
 */
#include "shell/profiles/LMProfile.h"

#include "shell/profiles/StoredInt.h"

#include "framework/lib/PrefsUtils.h"

namespace shell::LavaMode {

LMProfile::LMProfile() : Level(GetStoredIntInRange(Profile::Level, 1, 1, kMapCount)) {}

void LMProfile::Save() const {
    framework::PrefsUtils::SetInt(Profile::Level, Level);
}

} // namespace shell::LavaMode
