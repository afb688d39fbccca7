/*
 * Lets scripts see and tap the close button of a simulated full-screen ad. The methods look the
 * ads service up afresh through Ads() and keep no state. Tap relies on Reachable for the decision
 * and the reason, and on Control to tell a disabled button from an absent one.
 */
#include "engine/testing/AdCloseButton.h"

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/window/AdOverlay.h"
#include "engine/services/Services.h"
#include "engine/services/ads/SimulatedAdsService.h"

#include <fmt/format.h>

namespace engine::testing {
namespace {
// Null without a World or its Services; the callers treat that as no ad showing.
SimulatedAdsService* Ads() {
    if (!World::TryCurrent() || !World::Current().Find<Services>()) return nullptr;
    return Services::As<SimulatedAdsService>();
}
} // namespace

std::optional<UiScanner::Control> AdCloseButton::Control() {
    SimulatedAdsService* ads = Ads();
    if (!ads || !ads->fullScreen().showing) return std::nullopt;
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    const AdOverlay::Layout l = AdOverlay::Compute(*ads, w, h, ads->ScreenDensity());
    // The overlay lays out from the top left; scripts read rectangles from the bottom left.
    const Vector2 s = UiScanner::ReferenceScale();
    // Flipping y measures from the button's bottom edge: with a height of 1080, a close button at
    // y 20 and 40 high, and a scale of 2, the result is (1080 - 20 - 40) / 2 = 510.
    const Rect r{l.close.x / s.x, (h - l.close.y - l.close.height) / s.y, l.close.width / s.x,
                 l.close.height / s.y};
    return UiScanner::Control{std::string(kPath), "button", l.closable, r};
}

bool AdCloseButton::Reachable(std::string* why) {
    SimulatedAdsService* ads = Ads();
    const FullScreenAdOverlay fs = ads ? ads->fullScreen() : FullScreenAdOverlay{};
    if (fs.showing && fs.closable) return true;
    if (why)
        *why = !fs.showing ? std::string("no full-screen ad is showing")
                           : fmt::format("the ad's countdown has {:.1f} s left", fs.remaining);
    return false;
}

bool AdCloseButton::Tap(std::string& why) {
    if (!Reachable(&why)) {
        // `why` already holds Reachable's reason and is wrapped here; on success it is left as the
        // caller passed it.
        why = Control() ? fmt::format("'{}' is not on: {}", kPath, why)
                        : fmt::format("no object at '{}': {}", kPath, why);
        return false;
    }
    Ads()->CloseFullScreenAd();
    return true;
}

} // namespace engine::testing
