/*
 * Records service calls in the script and plays back the scripted replies, so a test decides how
 * each request ends. Calls that start work take a Reply from script.Call and pass it to
 * script.Answer along with the handlers that raise the callbacks. The only state besides the
 * script and the public settings is the initialised flag and the set of ready ads, which loads
 * fill and shows empty.
 */
#include "engine/services/ads/FakeAdsService.h"

namespace engine {

AdInfo FakeAdsService::InfoFor(AdFormat format, const std::string& unit, const std::string& placement) const {
    AdInfo info = adInfo;
    info.adUnitIdentifier = unit;
    info.adFormat = AdFormatLabel(format);
    info.placement = placement;
    return info;
}

// Works silently: nothing is recorded and no callback is raised, so only a later IsAdReady shows
// the change.
void FakeAdsService::SetReady(AdFormat format, const std::string& unit, bool ready) {
    if (ready)
        ready_.insert({format, unit});
    else
        ready_.erase({format, unit});
}

void FakeAdsService::Initialize(const std::string& sdkKey) {
    const Reply reply = script.Call("Initialize", sdkKey);
    script.Answer(reply, [this](const Reply&) {
        // Set before the event so that a handler asking for CountryCode already gets the
        // configured one.
        initialized_ = true;
        onInitialized.Invoke(configuration);
    });
}

void FakeAdsService::LoadAd(AdFormat format, const std::string& unit) {
    const Reply reply = script.Call("LoadAd", AdFormatName(format), unit);
    script.Answer(
        reply,
        [this, format, unit](const Reply&) {
            // Marked ready first, so an onLoaded handler can check or show the ad at once. The
            // record is built at this moment too, and reflects changes made to adInfo since the
            // call.
            ready_.insert({format, unit});
            FullScreen(format).onLoaded.Invoke(unit, InfoFor(format, unit));
        },
        [this, format, unit](const ServiceError& e) { FullScreen(format).onLoadFailed.Invoke(unit, e); });
}

bool FakeAdsService::IsAdReady(AdFormat format, const std::string& unit) const {
    script.Call("IsAdReady", AdFormatName(format), unit);
    return ready_.count({format, unit}) > 0;
}

void FakeAdsService::ShowAd(AdFormat format, const std::string& unit, const std::string& placement,
                            const std::string& customData) {
    const Reply reply = script.Call("ShowAd", AdFormatName(format), unit, placement, customData);
    // Used up before the reply is looked at, so a scripted failure also costs the ad and it must
    // be made ready again. Readiness is not checked: the reply alone decides, and a unit that was
    // never loaded can still be shown with success.
    ready_.erase({format, unit});
    // Built at the call, unlike in LoadAd, so all callbacks of this show carry the same record
    // even if adInfo changes before the answer.
    const AdInfo info = InfoFor(format, unit, placement);
    script.Answer(
        reply,
        [this, format, unit, info](const Reply& r) {
            auto& cb = FullScreen(format);
            // A reply holds one variant, so each departs from the full sequence in one way:
            // "no-revenue" on a rewarded ad still grants the reward before onHidden.
            const bool reward = format == AdFormat::Rewarded && r.variant != "no-reward";
            const bool rewardLast = r.variant == "reward-after-hidden";
            cb.onDisplayed.Invoke(unit, info);
            if (r.variant != "no-revenue") cb.onRevenuePaid.Invoke(unit, info);
            if (reward && !rewardLast) cb.onReceivedReward.Invoke(unit, AdReward{"reward", 1}, info);
            cb.onHidden.Invoke(unit, info);
            if (reward && rewardLast) cb.onReceivedReward.Invoke(unit, AdReward{"reward", 1}, info);
        },
        [this, format, unit, info](const ServiceError& e) {
            FullScreen(format).onDisplayFailed.Invoke(unit, e, info);
        });
}

// Shared by the three calls that create a view. It leaves the ready set alone, so a loaded banner
// or MREC does not make IsAdReady true.
void FakeAdsService::AnswerViewLoad(const Reply& reply, AdFormat format, const std::string& unit) {
    script.Answer(
        reply,
        [this, format, unit](const Reply&) { View(format).onLoaded.Invoke(unit, InfoFor(format, unit)); },
        [this, format, unit](const ServiceError& e) { View(format).onLoadFailed.Invoke(unit, e); });
}

void FakeAdsService::CreateBanner(const std::string& unit, AdViewPosition position) {
    AnswerViewLoad(script.Call("CreateBanner", unit, AdViewPositionName(position)), AdFormat::Banner, unit);
}

void FakeAdsService::SetBannerExtraParameter(const std::string& unit, const std::string& key,
                                             const std::string& value) {
    script.Call("SetBannerExtraParameter", unit, key, value);
}

void FakeAdsService::SetBannerBackgroundColor(const std::string& unit, const Color& c) {
    // Recorded as four separate arguments in the order r, g, b, a.
    script.Call("SetBannerBackgroundColor", unit, c.r, c.g, c.b, c.a);
}

void FakeAdsService::UpdateBannerPosition(const std::string& unit, AdViewPosition position) {
    script.Call("UpdateBannerPosition", unit, AdViewPositionName(position));
}

void FakeAdsService::CreateMRec(const std::string& unit, AdViewPosition position) {
    AnswerViewLoad(script.Call("CreateMRec", unit, AdViewPositionName(position)), AdFormat::MRec, unit);
}

void FakeAdsService::CreateMRecAt(const std::string& unit, float x, float y) {
    AnswerViewLoad(script.Call("CreateMRecAt", unit, x, y), AdFormat::MRec, unit);
}

void FakeAdsService::UpdateMRecPosition(const std::string& unit, AdViewPosition position) {
    script.Call("UpdateMRecPosition", unit, AdViewPositionName(position));
}

void FakeAdsService::UpdateMRecPositionAt(const std::string& unit, float x, float y) {
    script.Call("UpdateMRecPositionAt", unit, x, y);
}

float FakeAdsService::ScreenDensity() const {
    script.Call("ScreenDensity");
    return screenDensity;
}

std::string FakeAdsService::CountryCode() const {
    script.Call("CountryCode");
    // Empty until a successful Initialize has been answered, although `configuration` holds a
    // country from the start.
    return initialized_ ? configuration.countryCode : std::string();
}

} // namespace engine
