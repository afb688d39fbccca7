#pragma once
#include "framework/ads/MRECPos.h"

#include "engine/core/Math.h"
#include "engine/services/ads/AdsService.h"

#include <optional>

namespace framework {

// Placement of an MREC (or any ad view) on the screen.
class ExtensionMediationModule {
public:
    static constexpr float kMrecWidth = 300, kMrecHeight = 250;

    // The top-left corner of an ad of `adSize` (density-independent units) at `mrecPos`, in the service's
    // units: the pixel corner on the device screen divided by the service's screen density.
    static engine::Vector2 GetPositionBannerExtra(MRECPos mrecPos, engine::Vector2 adSize);

    // The service's named position for the values that map to one; none for the computed ones and for
    // values above 12.
    static std::optional<engine::AdViewPosition> NamedPosition(MRECPos mrecPos);
    static bool IsComputed(MRECPos mrecPos);
};

} // namespace framework
