/*
 * Gives ad enums their fixed texts and picks the callback group that belongs to a format.
 * FullScreen and View return references into the service itself, so subscribers and the
 * implementations that raise events share the same objects.
 */
#include "engine/services/ads/AdsService.h"

namespace engine {

const char* AdFormatLabel(AdFormat format) {
    switch (format) {
    case AdFormat::Banner:
        return "BANNER";
    case AdFormat::Interstitial:
        return "INTER";
    case AdFormat::Rewarded:
        return "REWARDED";
    case AdFormat::AppOpen:
        return "APPOPEN";
    case AdFormat::MRec:
        return "MREC";
    }
    // Reached only by a value outside the enumerators; with no default case, compilers can warn
    // when a new format is left out.
    return "?";
}

const char* AdFormatName(AdFormat format) {
    switch (format) {
    case AdFormat::Banner:
        return "Banner";
    case AdFormat::Interstitial:
        return "Interstitial";
    case AdFormat::Rewarded:
        return "Rewarded";
    case AdFormat::AppOpen:
        return "AppOpen";
    case AdFormat::MRec:
        return "MRec";
    }
    return "?";
}

const char* AdViewPositionName(AdViewPosition position) {
    switch (position) {
    case AdViewPosition::TopLeft:
        return "TopLeft";
    case AdViewPosition::TopCenter:
        return "TopCenter";
    case AdViewPosition::TopRight:
        return "TopRight";
    case AdViewPosition::Centered:
        return "Centered";
    case AdViewPosition::CenterLeft:
        return "CenterLeft";
    case AdViewPosition::CenterRight:
        return "CenterRight";
    case AdViewPosition::BottomLeft:
        return "BottomLeft";
    case AdViewPosition::BottomCenter:
        return "BottomCenter";
    case AdViewPosition::BottomRight:
        return "BottomRight";
    }
    return "?";
}

// Banner and MRec also land on the interstitial group, so code that may hold a view format has to
// check it before calling.
FullScreenAdCallbacks& AdsService::FullScreen(AdFormat format) {
    switch (format) {
    case AdFormat::Rewarded:
        return rewarded;
    case AdFormat::AppOpen:
        return appOpen;
    default:
        return interstitial;
    }
}

// Any format but MRec gets the banner group, full-screen ones included.
AdViewCallbacks& AdsService::View(AdFormat format) {
    return format == AdFormat::MRec ? mrec : banner;
}

} // namespace engine
