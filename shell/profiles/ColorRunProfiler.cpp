#include "shell/profiles/ColorRunProfiler.h"

#include "shell/profiles/StoredInt.h"

#include "framework/lib/PrefsUtils.h"

#include <limits>

namespace shell {

// The key is a field set before the load.
ColorRunProfiler::ColorRunProfiler() {
    Level = GetStoredIntInRange(k_Level, 0, 0, std::numeric_limits<int>::max());
}

void ColorRunProfiler::Save() const {
    framework::PrefsUtils::SetInt(k_Level, Level);
}

} // namespace shell
