#pragma once
#include "framework/ads/AdsType.h"
#include "framework/core/GameEvent.h"

#include "engine/services/ads/AdsService.h"

#include <string>

namespace framework {

// Raised for every paid ad impression. One object is refilled for every report: a listener copies what it
// keeps.
class AdsRevPaidEvent : public GameEvent {
public:
    engine::AdInfo info;
    AdsType adsType = AdsType::Banner;
    std::string adUnitId;
};

} // namespace framework
