/*
 * Creates, moves, shows and hides the MREC through the ads service, subject to the shouldShowMREC
 * setting. The constructor calls Load, which places the box and then registers the callbacks.
 * Creating and moving share Place, so both choose between a named position and computed
 * coordinates in the same way.
 */
#include "framework/ads/MRECView.h"

#include "framework/ads/AdManager.h"
#include "framework/ads/ExtensionMediationModule.h"
#include "framework/tracking/TrackingManager.h"

#include "engine/core/Log.h"
#include "engine/services/Services.h"

namespace framework {

using engine::AdInfo;

namespace {
const engine::Vector2 kMrecSize{ExtensionMediationModule::kMrecWidth, ExtensionMediationModule::kMrecHeight};
}

MRECView::MRECView(AdManager* manager, const std::string& unit) : adManager(manager), adUnit(unit) {
    Load();
}

// Also false when the manager is gone, so code that has passed this check may dereference
// adManager.
bool MRECView::Enabled() const {
    const AdManager* manager = adManager.get();
    return manager && manager->adsConfig.shouldShowMREC;
}

// Once per view, like the banner's: every LoadAd of the MREC creates it again.
void MRECView::AddHandlers() {
    // Load runs repeatedly on the same view; without this flag each run would add another pair of
    // handlers and one payment would be reported several times.
    if (handlersAdded_) return;
    handlersAdded_ = true;
    auto& cb = engine::Services::Ads().mrec;
    cb.onLoaded.Add(
        lifetime_.Guard([](const std::string&, const AdInfo&) { engine::Debug::Log("Load MREC Success"); }));
    cb.onRevenuePaid.Add(lifetime_.Guard([this](const std::string&, const AdInfo& info) {
        if (AdManager* manager = adManager.get()) manager->OnAdRevenuePaidEvent(adUnit, info, AdsType::MREC);
    }));
}

void MRECView::Load() {
    if (!Enabled() || adUnit.empty()) return;
    engine::Debug::Log("Load_MREC");
    Place(true);
    AddHandlers();
    TrackingManager::TrackEvent("AdsMREC_CallLoad");
}

// Dereferences adManager without a test, so callers check first: Load through Enabled,
// UpdatePosition directly.
void MRECView::Place(bool create) {
    const MRECPos pos = adManager->adsConfig.mrecPosition;
    engine::AdsService& service = engine::Services::Ads();
    if (auto named = ExtensionMediationModule::NamedPosition(pos)) {
        if (create)
            service.CreateMRec(adUnit, *named);
        else
            service.UpdateMRecPosition(adUnit, *named);
    } else if (ExtensionMediationModule::IsComputed(pos)) {
        const engine::Vector2 at = ExtensionMediationModule::GetPositionBannerExtra(pos, kMrecSize);
        if (create)
            service.CreateMRecAt(adUnit, at.x, at.y);
        else
            service.UpdateMRecPositionAt(adUnit, at.x, at.y);
    }
}

// The callback is dropped: showing an MREC never calls back, so nothing may wait on it.
void MRECView::Show(std::function<void()> /*callback*/, const std::string& placement) {
    if (!Enabled()) return;
    engine::Debug::Log("Show_MREC");
    engine::Services::Ads().ShowMRec(adUnit);
    TrackingManager::TrackEvent("AdsMREC_CallShow", "placement", placement);
}

void MRECView::Hide() {
    if (Enabled()) engine::Services::Ads().HideMRec(adUnit);
}

void MRECView::UpdatePosition() {
    if (adManager) Place(false);
}

} // namespace framework
