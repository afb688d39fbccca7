#pragma once
#include "framework/ads/AdsModuleType.h"

#include <string>
#include <vector>

namespace framework {

// Which module the facade builds and its extra strings. extras[0] is the mediation service's SDK key: a
// secret, never logged.
struct AdsNetworkConfig {
    AdsModuleType adsModule = AdsModuleType::Mediation;
    std::vector<std::string> extras;
};

} // namespace framework
