/*
 * Reads an int from the store and lets it through only when it lies inside an inclusive range.
 */
#include "shell/profiles/StoredInt.h"

#include "framework/lib/PrefsUtils.h"

#include "engine/core/Log.h"

namespace shell {

int GetStoredIntInRange(std::string_view key, int defaultValue, int min, int max) {
    const int value = framework::PrefsUtils::GetInt(key, defaultValue);
    if (value >= min && value <= max) return value;
    engine::Debug::LogProblem("Stored {0} = {1} is out of range [{2}, {3}]; using {4}", std::string(key),
                              value, min, max, defaultValue);
    // The stored value stays as it was, so the report repeats on each read until something
    // overwrites the key.
    return defaultValue;
}

} // namespace shell
