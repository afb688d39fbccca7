/*
 * Plays an ad service locally, with timed answers. A full-screen load marks its unit ready; a show
 * uses that up and fills the single showing_ record, which Finish clears before the closing
 * callbacks are raised. Banners and MRECs live in view slots matched by unit id, and are paid for
 * when loaded and visible. Callbacks go through delivery_, so a caller never gets one inside its
 * own call and pending ones are dropped with the service.
 */
#include "engine/services/ads/SimulatedAdsService.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace engine {
namespace {

// Unscaled, the same clock ServiceTimers uses, so slowing or pausing game time does not stretch an
// ad.
double Now() {
    return World::Current().time().unscaledTime;
}

// Guards LoadAd and ShowAd; without it a banner would raise the interstitial callbacks, since
// FullScreen falls back to them.
bool IsFullScreen(AdFormat f) {
    return f == AdFormat::Interstitial || f == AdFormat::Rewarded || f == AdFormat::AppOpen;
}

// What one impression pays, in USD.
double RevenueOf(AdFormat f) {
    switch (f) {
    case AdFormat::Banner:
        return 0.0004;
    case AdFormat::MRec:
        return 0.0012;
    case AdFormat::Interstitial:
        return 0.006;
    case AdFormat::Rewarded:
        return 0.015;
    case AdFormat::AppOpen:
        return 0.004;
    }
    return 0;
}

} // namespace

SimulatedAdsService::SimulatedAdsService() {
    // Headless runs close ads by timer; with autoClose off an ad stays up until CloseFullScreenAd.
    autoClose = World::Current().options().headless;
}

void SimulatedAdsService::Initialize(const std::string& sdkKey) {
    if (sdkKey.empty()) Debug::LogWarning("Ads: no SDK key is set; the simulated service starts anyway");
    delivery_.Later(
        [this] {
            // Must come first: CountryCode() on the next line returns empty text while this is
            // false.
            initialized_ = true;
            onInitialized.Invoke(AdsSdkConfiguration{CountryCode()});
        },
        Delay::Seconds(timings.initialize));
}

AdInfo SimulatedAdsService::MakeInfo(AdFormat format, const std::string& unit, const std::string& placement) {
    std::string label = AdFormatLabel(format);
    std::transform(label.begin(), label.end(), label.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    // One counter serves all formats, so no two records share a creative id: with creatives_ at 2,
    // an interstitial gets "sim-inter-3". Shows that fail advance it as well.
    return AdInfo{kNetworkName,          unit,
                  AdFormatLabel(format), fmt::format("sim-{}-{}", label, ++creatives_),
                  RevenueOf(format),     placement};
}

double SimulatedAdsService::Duration(AdFormat format) const {
    switch (format) {
    case AdFormat::Rewarded:
        return timings.rewarded;
    case AdFormat::AppOpen:
        return timings.appOpen;
    default:
        return timings.interstitial;
    }
}

// ---------------------------------------------------------------- full screen

void SimulatedAdsService::LoadAd(AdFormat format, const std::string& unit) {
    if (!IsFullScreen(format)) return;
    delivery_.Later(
        [this, format, unit] {
            auto& cb = FullScreen(format);
            // Asked when the load time is up, not at the call, so a connection lost or regained in
            // between decides the result. A failure leaves ready_ untouched, and an ad loaded
            // earlier stays ready.
            if (!Services::Network().isReachable()) {
                cb.onLoadFailed.Invoke(unit, ServiceError{kErrorNoNetwork, "no network connection"});
                return;
            }
            ready_[{format, unit}] = true;
            cb.onLoaded.Invoke(unit, MakeInfo(format, unit, ""));
        },
        Delay::Seconds(timings.load));
}

bool SimulatedAdsService::IsAdReady(AdFormat format, const std::string& unit) const {
    auto it = ready_.find({format, unit});
    return it != ready_.end() && it->second;
}

// Reports on the next frame through the default delay, which is why the error and record are taken
// by value: the caller's own are gone by then.
void SimulatedAdsService::Fail(AdFormat format, const std::string& unit, ServiceError error, AdInfo info) {
    delivery_.Later([this, format, unit, error = std::move(error), info = std::move(info)] {
        FullScreen(format).onDisplayFailed.Invoke(unit, error, info);
    });
}

void SimulatedAdsService::ShowAd(AdFormat format, const std::string& unit, const std::string& placement,
                                 const std::string& /*customData*/) {
    if (!IsFullScreen(format)) return;
    // Made before the checks because the failure callbacks carry the record too.
    AdInfo info = MakeInfo(format, unit, placement);
    if (showing_.active) return Fail(format, unit, {kErrorAlreadyShowing, "another ad is showing"}, info);
    if (!IsAdReady(format, unit)) return Fail(format, unit, {kErrorNotReady, "no ad is ready"}, info);
    // The two refusals above cost nothing: a ready ad stays ready and nextOutcome_ is kept. From
    // here on both are spent, even when the chosen outcome is Fail.
    ready_[{format, unit}] = false;

    const AdShowOutcome outcome = nextOutcome_;
    // The chosen outcome holds for one show, then falls back to Reward.
    nextOutcome_ = AdShowOutcome::Reward;
    if (outcome == AdShowOutcome::Fail)
        return Fail(format, unit, {kErrorDisplayFailed, "the ad could not be shown"}, info);

    // The old serial is read before the record is overwritten, so the number grows with each ad
    // shown. If ad 4 is closed by hand and ad 5 is up when the timer of ad 4 fires, the serials
    // differ and ad 5 stays open.
    showing_ = Showing{true, format, unit, info, Now(), Duration(format), outcome, showing_.serial + 1};
    const int serial = showing_.serial;
    delivery_.Later([this, format, unit, info] {
        auto& cb = FullScreen(format);
        cb.onDisplayed.Invoke(unit, info);
        cb.onRevenuePaid.Invoke(unit, info);
    });
    if (autoClose)
        delivery_.Later([this, serial] { Finish(serial, true); }, Delay::Seconds(showing_.duration));
}

void SimulatedAdsService::Finish(int serial, bool now) {
    // Whichever close comes first wins; a later one finds the ad inactive or the serial changed,
    // so onHidden is raised at most once for each ad.
    if (!showing_.active || showing_.serial != serial) return;
    // Cleared before anything is raised, so an onHidden handler can show the next ad right away.
    // That show overwrites showing_, which is why the lambda below copies the values it needs.
    showing_.active = false;
    const Showing& s = showing_;
    // The small tolerance keeps rounding from denying the reward to a close exactly at the end.
    // With a duration of 5, closing a rewarded ad after 3 seconds raises onHidden alone.
    const bool watched = Now() - s.start + 1e-6 >= s.duration;
    const bool reward = s.format == AdFormat::Rewarded && s.outcome == AdShowOutcome::Reward && watched;
    auto raise = [this, format = s.format, unit = s.unit, info = s.info, reward] {
        auto& cb = FullScreen(format);
        if (reward) cb.onReceivedReward.Invoke(unit, AdReward{"reward", 1}, info);
        cb.onHidden.Invoke(unit, info);
    };
    // The timed close already runs from the main-thread queue and can raise at once; a close by
    // hand is still inside the caller's code, so its callbacks wait for the next frame.
    if (now)
        raise();
    else
        delivery_.Later(std::move(raise));
}

void SimulatedAdsService::CloseFullScreenAd() {
    Finish(showing_.serial, false);
}

void SimulatedAdsService::ClickFullScreenAd() {
    if (!showing_.active) return;
    // The values are copied, so a click is still reported for the right ad if it closes before the
    // next frame.
    delivery_.Later([this, format = showing_.format, unit = showing_.unit, info = showing_.info] {
        FullScreen(format).onClicked.Invoke(unit, info);
    });
}

FullScreenAdOverlay SimulatedAdsService::fullScreen() const {
    if (!showing_.active) return {};
    // Held at zero once the time is up: a 5-second ad started at 100 has 2 left at 103 and 0, not
    // -2, at 107. The last field turns true at that point.
    const double remaining = std::max(0.0, showing_.duration - (Now() - showing_.start));
    return {true, showing_.format, showing_.info.placement, showing_.duration, remaining, remaining <= 0};
}

// ---------------------------------------------------------------- banner and MREC

SimulatedAdsService::ViewSlot* SimulatedAdsService::Matching(AdFormat format, const std::string& unit) {
    // Null when no view is created or the slot holds another unit. Callers take that as nothing to
    // do, so calls for an unknown unit are ignored without an error.
    ViewSlot& v = ViewOf(format);
    return v.overlay.created && v.unit == unit ? &v : nullptr;
}

void SimulatedAdsService::CreateView(AdFormat format, const std::string& unit, AdViewPosition position,
                                     bool atPoint, float x, float y) {
    ViewSlot& v = ViewOf(format);
    // Starts from a blank slot, so the previous view of this format loses its unit, extras,
    // visibility and loaded state.
    v = ViewSlot{};
    v.unit = unit;
    v.overlay.created = true;
    v.overlay.position = position;
    v.overlay.atPoint = atPoint;
    v.overlay.x = x;
    v.overlay.y = y;
    v.info = MakeInfo(format, unit, "");
    delivery_.Later(
        [this, format, unit] {
            // Looked up again because the slot may have been given to another unit while loading;
            // the old load then ends with no callback.
            ViewSlot* view = Matching(format, unit);
            if (!view) return;
            auto& cb = View(format);
            if (!Services::Network().isReachable()) {
                cb.onLoadFailed.Invoke(unit, ServiceError{kErrorNoNetwork, "no network connection"});
                return;
            }
            view->overlay.loaded = true;
            cb.onLoaded.Invoke(unit, view->info);
            if (view->overlay.visible) PayView(format);
        },
        Delay::Seconds(timings.load));
}

void SimulatedAdsService::ShowView(AdFormat format, const std::string& unit) {
    ViewSlot* v = Matching(format, unit);
    // Showing a visible view again pays nothing, while hiding and showing a loaded one pays a
    // second time.
    if (!v || v->overlay.visible) return;
    v->overlay.visible = true;
    // A view shown while still loading is not paid here; the load's answer does it.
    if (v->overlay.loaded) PayView(format);
}

void SimulatedAdsService::HideView(AdFormat format, const std::string& unit) {
    if (ViewSlot* v = Matching(format, unit)) v->overlay.visible = false;
}

// Each time a loaded view comes into sight counts as one paid impression.
void SimulatedAdsService::PayView(AdFormat format) {
    ViewSlot& v = ViewOf(format);
    // This is the record made at creation, so repeated impressions of one view share a creative
    // id.
    AdInfo info = v.info;
    delivery_.Later([this, format, unit = v.unit, info] { View(format).onRevenuePaid.Invoke(unit, info); });
}

void SimulatedAdsService::ClickView(AdFormat format) {
    ViewSlot& v = ViewOf(format);
    // Only a view that is both loaded and on screen can be clicked.
    if (!v.overlay.visible || !v.overlay.loaded) return;
    delivery_.Later(
        [this, format, unit = v.unit, info = v.info] { View(format).onClicked.Invoke(unit, info); });
}

void SimulatedAdsService::CreateBanner(const std::string& unit, AdViewPosition position) {
    CreateView(AdFormat::Banner, unit, position, false, 0, 0);
}

void SimulatedAdsService::SetBannerExtraParameter(const std::string& unit, const std::string& key,
                                                  const std::string& value) {
    if (ViewSlot* v = Matching(AdFormat::Banner, unit)) v->overlay.extras[key] = value;
}

void SimulatedAdsService::SetBannerBackgroundColor(const std::string& unit, const Color& color) {
    if (ViewSlot* v = Matching(AdFormat::Banner, unit)) v->overlay.background = color;
}

void SimulatedAdsService::UpdateBannerPosition(const std::string& unit, AdViewPosition position) {
    if (ViewSlot* v = Matching(AdFormat::Banner, unit)) v->overlay.position = position;
}

void SimulatedAdsService::CreateMRec(const std::string& unit, AdViewPosition position) {
    CreateView(AdFormat::MRec, unit, position, false, 0, 0);
}

void SimulatedAdsService::CreateMRecAt(const std::string& unit, float x, float y) {
    // With atPoint true the coordinates count, so TopLeft only fills the argument.
    CreateView(AdFormat::MRec, unit, AdViewPosition::TopLeft, true, x, y);
}

void SimulatedAdsService::UpdateMRecPosition(const std::string& unit, AdViewPosition position) {
    if (ViewSlot* v = Matching(AdFormat::MRec, unit)) {
        // atPoint says which of the two placements holds, so each update sets it; the old
        // coordinates stay stored but unused.
        v->overlay.atPoint = false;
        v->overlay.position = position;
    }
}

void SimulatedAdsService::UpdateMRecPositionAt(const std::string& unit, float x, float y) {
    if (ViewSlot* v = Matching(AdFormat::MRec, unit)) {
        v->overlay.atPoint = true;
        v->overlay.x = x;
        v->overlay.y = y;
    }
}

// ---------------------------------------------------------------- the rest

float SimulatedAdsService::ScreenDensity() const {
    // Asks the current device service each time, so a fake installed there changes the density
    // here too.
    return Services::Device().density();
}

std::string SimulatedAdsService::CountryCode() const {
    return initialized_ ? Services::Device().regionName() : std::string();
}

void SimulatedAdsService::ShowMediationDebugger() {
    debuggerShown_ = true;
    Debug::Log("Ads: the simulated service has no mediation debugger");
}

} // namespace engine
