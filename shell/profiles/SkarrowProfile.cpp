/*
 * Loads one level from the store, reading a negative value as 0, and writes it back with no flush
 * call.
 */
#include "shell/profiles/SkarrowProfile.h"

#include "shell/profiles/StoredInt.h"

#include "framework/lib/PrefsUtils.h"

#include <limits>

namespace shell {

SkarrowProfile::SkarrowProfile()
    : Level(GetStoredIntInRange(SkarrowProfileParams::Level, 0, 0, std::numeric_limits<int>::max())) {}

void SkarrowProfile::Save() const {
    framework::PrefsUtils::SetInt(SkarrowProfileParams::Level, Level);
}

} // namespace shell
