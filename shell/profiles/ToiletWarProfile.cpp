/*
 * Loads a level and two one-time free offers from the key-value store and writes all three back
 * together. An offer with no stored value counts as free. Using one clears its flag and saves at
 * once, so the next call returns false.
 */
#include "shell/profiles/ToiletWarProfile.h"

#include "shell/profiles/StoredInt.h"

#include "framework/lib/PrefsUtils.h"

#include <limits>

namespace shell::_marrowkin {

using framework::PrefsUtils;

// Levels count from 1: the level scene is picked by (level - 1) modulo the number of scenes.
ToiletWarProfile::ToiletWarProfile()
    : currentLevel(GetStoredIntInRange(ToiletWarProfileParamater::CurrentLevel, 1, 1,
                                       std::numeric_limits<int>::max())),
      CameramanFree(PrefsUtils::GetBool(ToiletWarProfileParamater::CameramanFree, true)),
      FruitHealthFree(PrefsUtils::GetBool(ToiletWarProfileParamater::FruitHealthFree, true)) {}

void ToiletWarProfile::Save() const {
    PrefsUtils::SetInt(ToiletWarProfileParamater::CurrentLevel, currentLevel);
    PrefsUtils::SetBool(ToiletWarProfileParamater::CameramanFree, CameramanFree);
    PrefsUtils::SetBool(ToiletWarProfileParamater::FruitHealthFree, FruitHealthFree);
}

bool ToiletWarProfile::UseCameraMan() {
    if (!CameramanFree) return false;
    // Cleared before Save, which writes the members as they stand; a level changed only in memory
    // is stored along with it.
    CameramanFree = false;
    Save();
    return true;
}

bool ToiletWarProfile::UseFruitHealth() {
    if (!FruitHealthFree) return false;
    FruitHealthFree = false;
    Save();
    return true;
}

} // namespace shell::_marrowkin
