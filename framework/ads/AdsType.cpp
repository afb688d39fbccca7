/*
 * Maps ad types to their names, back again, and to the service's formats.
 */
#include "framework/ads/AdsType.h"

namespace framework {

namespace {
// Indexed by the enum's value both ways, so the order must follow AdsType: "AppOpen" at index 3
// parses to value 3.
constexpr const char* kNames[] = {"Banner", "Interstitial", "Rewarded", "AppOpen", "MREC"};
}

const char* AdsTypeName(AdsType type) {
    const auto i = static_cast<std::size_t>(type);
    return i < std::size(kNames) ? kNames[i] : "Unknown";
}

std::optional<AdsType> ParseAdsType(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kNames); ++i)
        if (name == kNames[i]) return static_cast<AdsType>(i);
    return std::nullopt;
}

engine::AdFormat ToAdFormat(AdsType type) {
    switch (type) {
    case AdsType::Banner:
        return engine::AdFormat::Banner;
    case AdsType::Interstitial:
        return engine::AdFormat::Interstitial;
    case AdsType::Rewarded:
        return engine::AdFormat::Rewarded;
    case AdsType::AppOpen:
        return engine::AdFormat::AppOpen;
    case AdsType::MREC:
        // MREC shares the final return with values outside the enum.
        break;
    }
    return engine::AdFormat::MRec;
}

} // namespace framework
