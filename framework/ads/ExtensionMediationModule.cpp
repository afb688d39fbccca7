/*
 * Turns an MRECPos into a screen placement, either one of the service's named positions or a
 * corner point. The corner is worked out in pixels against the device screen, then scaled back to
 * the service's units.
 */
#include "framework/ads/ExtensionMediationModule.h"

#include "engine/services/Services.h"

namespace framework {

using engine::AdViewPosition;

engine::Vector2 ExtensionMediationModule::GetPositionBannerExtra(MRECPos mrecPos, engine::Vector2 adSize) {
    const double W = engine::Services::Device().screenWidth();
    const double H = engine::Services::Device().screenHeight();
    const double D = engine::Services::Ads().ScreenDensity();
    // The ad size is brought to pixels to match W and H. On a 1080 by 1920 screen of density 3, a
    // 300 by 250 ad is 900 by 750 pixels; BottomCenter gives the corner (90, 1170), returned as
    // (30, 390).
    const double w = adSize.x * D, h = adSize.y * D;
    double x = 0, y = 0;
    switch (mrecPos) {
    case MRECPos::TopCenter:
        x = W / 2 - w / 2;
        break;
    case MRECPos::BottomCenter:
        x = W / 2 - w / 2, y = H - h;
        break;
    case MRECPos::CenterLeft:
        y = H / 2 - h / 2;
        break;
    case MRECPos::CenterRigh:
        x = W - w, y = H / 2 - h / 2;
        break;
    case MRECPos::Centered:
        x = W / 2 - w / 2, y = H / 2 - h / 2;
        break;
    // The quarter positions centre the ad on a line a quarter or three quarters across the screen:
    // with the same numbers y is 480 - 375 = 105 pixels, or 35 units.
    case MRECPos::TopCenterCenter:
        x = W / 2 - w / 2, y = H / 4 - h / 2;
        break;
    case MRECPos::BottomCenterCenter:
        x = W / 2 - w / 2, y = 3 * H / 4 - h / 2;
        break;
    case MRECPos::CenterCenterLeft:
        x = W / 4 - w / 2, y = H / 2 - h / 2;
        break;
    case MRECPos::CenterCenterRigh:
        x = 3 * W / 4 - w / 2, y = H / 2 - h / 2;
        break;
    case MRECPos::TopRight:
        x = W - w;
        break;
    case MRECPos::BottomLeft:
        y = H - h;
        break;
    case MRECPos::BottomRight:
        x = W - w, y = H - h;
        break;
    // The corner already starts at (0, 0), which also serves values without a case.
    case MRECPos::TopLeft:
    default:
        break;
    }
    // Guards the division below: without a positive density the result is the top-left corner,
    // whatever the position.
    if (D <= 0) return {0, 0};
    return {static_cast<float>(x / D), static_cast<float>(y / D)};
}

std::optional<AdViewPosition> ExtensionMediationModule::NamedPosition(MRECPos mrecPos) {
    switch (mrecPos) {
    case MRECPos::TopCenter:
        return AdViewPosition::TopCenter;
    case MRECPos::BottomCenter:
        return AdViewPosition::BottomCenter;
    case MRECPos::CenterLeft:
        return AdViewPosition::CenterLeft;
    case MRECPos::CenterRigh:
        return AdViewPosition::CenterRight;
    case MRECPos::Centered:
        return AdViewPosition::Centered;
    case MRECPos::TopLeft:
        return AdViewPosition::TopLeft;
    case MRECPos::TopRight:
        return AdViewPosition::TopRight;
    case MRECPos::BottomLeft:
        return AdViewPosition::BottomLeft;
    case MRECPos::BottomRight:
        return AdViewPosition::BottomRight;
    default:
        return std::nullopt;
    }
}

bool ExtensionMediationModule::IsComputed(MRECPos mrecPos) {
    const int v = static_cast<int>(mrecPos);
    // A range test, so the computed positions must stay numbered in one unbroken run between these
    // two enumerators.
    return v >= static_cast<int>(MRECPos::TopCenterCenter) &&
           v <= static_cast<int>(MRECPos::CenterCenterRigh);
}

} // namespace framework
