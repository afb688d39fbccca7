#pragma once
#include "engine/services/ads/AdsService.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace framework {

// The five ad formats the game asks for.
enum class AdsType : std::uint8_t { Banner = 0, Interstitial = 1, Rewarded = 2, AppOpen = 3, MREC = 4 };

// "Banner", "Interstitial", "Rewarded", "AppOpen", "MREC".
const char* AdsTypeName(AdsType type);
std::optional<AdsType> ParseAdsType(std::string_view name);
// The mediation service's format for an ads type.
engine::AdFormat ToAdFormat(AdsType type);

} // namespace framework
