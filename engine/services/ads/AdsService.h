#pragma once
#include "engine/core/Math.h"
#include "engine/services/ServiceEvent.h"
#include "engine/services/ServiceTypes.h"

#include <string>

namespace engine {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen, MRec };

// "BANNER", "INTER", "REWARDED", "APPOPEN", "MREC": the format text of an ad-information record.
const char* AdFormatLabel(AdFormat format);
// "Banner", "Interstitial", ...: for call records and diagnostics.
const char* AdFormatName(AdFormat format);

// The nine places the service can put a banner or MREC.
enum class AdViewPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};
const char* AdViewPositionName(AdViewPosition position);

// What the service reports about one ad (with every load, display and revenue callback).
struct AdInfo {
    std::string networkName;
    std::string adUnitIdentifier;
    std::string adFormat; // AdFormatLabel
    std::string creativeIdentifier;
    double revenue = 0; // USD for this impression; 0 until it was paid
    std::string placement;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

// The service's state once it is initialised.
struct AdsSdkConfiguration {
    std::string countryCode; // two letters, upper case
};

// Callbacks of the interstitial, rewarded and app-open formats. Every one carries the ad unit id.
struct FullScreenAdCallbacks {
    ServiceEvent<const std::string&, const AdInfo&> onLoaded;
    ServiceEvent<const std::string&, const ServiceError&> onLoadFailed;
    ServiceEvent<const std::string&, const AdInfo&> onDisplayed;
    ServiceEvent<const std::string&, const ServiceError&, const AdInfo&> onDisplayFailed;
    ServiceEvent<const std::string&, const AdInfo&> onClicked;
    ServiceEvent<const std::string&, const AdInfo&> onHidden;
    ServiceEvent<const std::string&, const AdInfo&> onRevenuePaid;
    // Rewarded only; may come before or after onHidden.
    ServiceEvent<const std::string&, const AdReward&, const AdInfo&> onReceivedReward;
};

// Callbacks of the banner and MREC formats.
struct AdViewCallbacks {
    ServiceEvent<const std::string&, const AdInfo&> onLoaded;
    ServiceEvent<const std::string&, const ServiceError&> onLoadFailed;
    ServiceEvent<const std::string&, const AdInfo&> onClicked;
    ServiceEvent<const std::string&, const AdInfo&> onRevenuePaid;
};

// The ad-mediation service. Every callback arrives on a later frame through the main-thread queue.
// What a caller can rely on: a load is answered by one loaded or load-failed callback; is-ready is true only
// while a loaded ad waits to be shown; a show is answered by displayed or display-failed, a displayed ad by
// hidden when it closes; a rewarded ad whose reward was earned by received-reward; every paid impression
// by a revenue callback. Ad unit ids and the SDK key are never written to the log.
class AdsService {
public:
    virtual ~AdsService() = default;

    // Starts the service with its SDK key; onInitialized follows on a later frame.
    virtual void Initialize(const std::string& sdkKey) = 0;
    virtual bool IsInitialized() const = 0;
    ServiceEvent<const AdsSdkConfiguration&> onInitialized;

    FullScreenAdCallbacks interstitial;
    FullScreenAdCallbacks rewarded;
    FullScreenAdCallbacks appOpen;
    AdViewCallbacks banner;
    AdViewCallbacks mrec;
    // The callbacks of a full-screen format (interstitial, rewarded, app-open); of a view format otherwise.
    FullScreenAdCallbacks& FullScreen(AdFormat format);
    AdViewCallbacks& View(AdFormat format);

    // Full-screen formats.
    virtual void LoadAd(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsAdReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement = "",
                        const std::string& customData = "") = 0;

    // Banners.
    virtual void CreateBanner(const std::string& adUnitId, AdViewPosition position) = 0;
    virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                         const std::string& value) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, const Color& color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void UpdateBannerPosition(const std::string& adUnitId, AdViewPosition position) = 0;

    // MRECs (300 by 250 units), at a named position or at a top-left corner in density-independent units.
    virtual void CreateMRec(const std::string& adUnitId, AdViewPosition position) = 0;
    virtual void CreateMRecAt(const std::string& adUnitId, float x, float y) = 0;
    virtual void ShowMRec(const std::string& adUnitId) = 0;
    virtual void HideMRec(const std::string& adUnitId) = 0;
    virtual void UpdateMRecPosition(const std::string& adUnitId, AdViewPosition position) = 0;
    virtual void UpdateMRecPositionAt(const std::string& adUnitId, float x, float y) = 0;

    // Screen pixels per density-independent unit.
    virtual float ScreenDensity() const = 0;
    // The country of the current configuration ("" before the service is initialised).
    virtual std::string CountryCode() const = 0;
    virtual void ShowMediationDebugger() = 0;
};

} // namespace engine
