#pragma once
#include "engine/services/ServiceTimers.h"
#include "engine/services/ads/AdsService.h"

#include <map>
#include <string>
#include <utility>

namespace engine {

// How the next full-screen show ends (set by script runners; used once, then back to Reward).
enum class AdShowOutcome { Reward, NoReward, Fail };

// The full-screen ad the window draws over the game: "Advertisement", the countdown and, once it has
// run out, the close button.
struct FullScreenAdOverlay {
    bool showing = false;
    AdFormat format = AdFormat::Interstitial;
    std::string placement;
    double duration = 0;  // seconds the ad runs
    double remaining = 0; // seconds left on the countdown
    bool closable = false;
};

// A banner strip or an MREC box as the window draws it.
struct AdViewOverlay {
    bool created = false;
    bool loaded = false;
    bool visible = false;
    bool atPoint = false; // placed by x, y instead of a named position
    AdViewPosition position = AdViewPosition::BottomCenter;
    float x = 0, y = 0; // top-left corner in density-independent units, when atPoint
    Color background{0, 0, 0, 0};
    std::map<std::string, std::string> extras;
};

// The ad-mediation service as played on this machine. Loads take a moment and fail without network;
// a full-screen ad runs for a few seconds of real time (headless it then closes itself; in a window the
// player closes it), a rewarded one pays when it ran to the end. Every impression reports a small revenue.
// One banner and one MREC at a time: creating another replaces the overlay of the first.
class SimulatedAdsService final : public AdsService {
public:
    static constexpr int kErrorNoNetwork = -1009;
    static constexpr int kErrorNotReady = -24;
    static constexpr int kErrorAlreadyShowing = -23;
    static constexpr int kErrorDisplayFailed = -4205;
    static constexpr const char* kNetworkName = "Simulated Network";

    struct Timings {
        double initialize = 0.2;
        double load = 0.5;
        double interstitial = 3;
        double rewarded = 5;
        double appOpen = 2;
    };

    SimulatedAdsService();

    Timings timings;
    // Whether a full-screen ad closes itself when its countdown ends (default: when headless).
    bool autoClose = true;

    void Initialize(const std::string& sdkKey) override;
    bool IsInitialized() const override { return initialized_; }
    void LoadAd(AdFormat format, const std::string& adUnitId) override;
    bool IsAdReady(AdFormat format, const std::string& adUnitId) const override;
    void ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement,
                const std::string& customData) override;
    void CreateBanner(const std::string& adUnitId, AdViewPosition position) override;
    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                 const std::string& value) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, const Color& color) override;
    void ShowBanner(const std::string& adUnitId) override { ShowView(AdFormat::Banner, adUnitId); }
    void HideBanner(const std::string& adUnitId) override { HideView(AdFormat::Banner, adUnitId); }
    void UpdateBannerPosition(const std::string& adUnitId, AdViewPosition position) override;
    void CreateMRec(const std::string& adUnitId, AdViewPosition position) override;
    void CreateMRecAt(const std::string& adUnitId, float x, float y) override;
    void ShowMRec(const std::string& adUnitId) override { ShowView(AdFormat::MRec, adUnitId); }
    void HideMRec(const std::string& adUnitId) override { HideView(AdFormat::MRec, adUnitId); }
    void UpdateMRecPosition(const std::string& adUnitId, AdViewPosition position) override;
    void UpdateMRecPositionAt(const std::string& adUnitId, float x, float y) override;
    float ScreenDensity() const override;
    std::string CountryCode() const override;
    void ShowMediationDebugger() override;

    // --- for the window and script runners ---
    FullScreenAdOverlay fullScreen() const;
    const AdViewOverlay& bannerView() const { return views_[0].overlay; }
    const AdViewOverlay& mrecView() const { return views_[1].overlay; }
    void SetNextShowOutcome(AdShowOutcome outcome) { nextOutcome_ = outcome; }
    AdShowOutcome nextShowOutcome() const { return nextOutcome_; }
    // The overlay's close button. Closing a rewarded ad before its countdown ran out earns nothing.
    void CloseFullScreenAd();
    void ClickFullScreenAd();
    void ClickBanner() { ClickView(AdFormat::Banner); }
    void ClickMRec() { ClickView(AdFormat::MRec); }
    bool debuggerShown() const { return debuggerShown_; }

private:
    struct Showing {
        bool active = false;
        AdFormat format = AdFormat::Interstitial;
        std::string unit;
        AdInfo info;
        double start = 0, duration = 0;
        AdShowOutcome outcome = AdShowOutcome::Reward;
        int serial = 0;
    };
    struct ViewSlot {
        std::string unit;
        AdViewOverlay overlay;
        AdInfo info;
    };

    AdInfo MakeInfo(AdFormat format, const std::string& unit, const std::string& placement);
    double Duration(AdFormat format) const;
    void Fail(AdFormat format, const std::string& unit, ServiceError error, AdInfo info);
    void Finish(int serial, bool now);
    ViewSlot& ViewOf(AdFormat format) { return views_[format == AdFormat::MRec ? 1 : 0]; }
    ViewSlot* Matching(AdFormat format, const std::string& unit);
    void CreateView(AdFormat format, const std::string& unit, AdViewPosition position, bool atPoint, float x,
                    float y);
    void ShowView(AdFormat format, const std::string& unit);
    void HideView(AdFormat format, const std::string& unit);
    void ClickView(AdFormat format);
    void PayView(AdFormat format);

    bool initialized_ = false;
    bool debuggerShown_ = false;
    std::map<std::pair<AdFormat, std::string>, bool> ready_;
    Showing showing_;
    ViewSlot views_[2];
    AdShowOutcome nextOutcome_ = AdShowOutcome::Reward;
    int creatives_ = 0;
    ServiceDelivery delivery_;
};

} // namespace engine
