/*
 * Reads the bike checkpoint when built, asking for a value from 0 up, and puts it back on Save.
 */
#include "shell/profiles/BikeMasterProfile.h"

#include "shell/game_event/CheckPointCompleteBikeEvent.h"
#include "shell/profiles/StoredInt.h"

#include "framework/core/EventManager.h"
#include "framework/lib/PrefsUtils.h"

#include <limits>

namespace shell {

BikeMasterProfile::BikeMasterProfile()
    : checkPoint(GetStoredIntInRange(BikeProfileKeys::check_point, 0, 0, std::numeric_limits<int>::max())) {}

void BikeMasterProfile::Save() const {
    framework::PrefsUtils::SetInt(BikeProfileKeys::check_point, checkPoint);
}

void BikeMasterProfile::Reset() {
    checkPoint = 0;
    // Raised after the field is zeroed, so a listener reading checkPoint already sees 0.
    framework::EventManager::Instance().Raise(CheckPointCompleteBikeEvent(0));
}

} // namespace shell
