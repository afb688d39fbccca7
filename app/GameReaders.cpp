#include "app/GameReaders.h"

#include "framework/ads/AdManager.h"
#include "framework/ads/AdRequestLog.h"
#include "framework/ui/UIPanel.h"

#include "engine/core/World.h"

namespace app {
namespace {

using engine::testing::AdRequestRecord;

std::vector<AdRequestRecord> AdRequests() {
    std::vector<AdRequestRecord> out;
    for (const framework::AdRequestLog::Entry& e : framework::AdRequestLog::Entries())
        out.push_back({e.op, framework::AdsTypeName(e.format), e.placement, e.passed, e.frame});
    return out;
}

std::vector<engine::GameObject*> VisiblePanels() {
    std::vector<engine::GameObject*> out;
    for (framework::UIPanel* p : engine::FindObjectsOfType<framework::UIPanel>())
        if (p->isVisible) out.push_back(p->gameObject());
    return out;
}

std::vector<std::string> Secrets() {
    std::vector<std::string> out;
    if (framework::AdManager* ads = framework::AdManager::Instance().get()) {
        for (const auto* units : {&ads->AndroidUnitId, &ads->IOSUnitId})
            for (const auto& [type, unit] : *units)
                out.push_back(unit);
        for (const std::string& extra : ads->adsNetworkConfig.extras)
            out.push_back(extra);
    }
    return out;
}

} // namespace

engine::testing::GameProbe MakeGameProbe() {
    engine::testing::GameProbe probe;
    probe.adRequests = AdRequests;
    probe.visiblePanels = VisiblePanels;
    probe.secrets = Secrets;
    return probe;
}

} // namespace app
