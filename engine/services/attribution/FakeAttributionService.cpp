/*
 * Records attribution calls for tests. The tracking calls store their records at once, while the
 * callbacks given to Initialize run only when the script answers it.
 */
#include "engine/services/attribution/FakeAttributionService.h"

namespace engine {

void FakeAttributionService::PreInitialize(const std::string& appKey) {
    script.Call("PreInitialize", appKey);
}

void FakeAttributionService::Initialize(const std::string& appKey, AttributionConfig config) {
    const Reply reply = script.Call("Initialize", appKey);
    script.Answer(
        reply,
        [this, config](const Reply&) {
            // Success runs onInitialized before onAttribution within the same answer; either may
            // be empty.
            if (config.onInitialized) config.onInitialized(kResultOk);
            if (config.onAttribution) config.onAttribution(kResultOk, attributionData);
        },
        [config](const ServiceError& e) {
            // A failure passes on the scripted error code and leaves onAttribution uncalled, so a
            // test can tell the two paths apart.
            if (config.onInitialized) config.onInitialized(e.code);
        });
}

void FakeAttributionService::TrackAdRevenue(const AdRevenueRecord& r) {
    script.Call("TrackAdRevenue", r.adPlatform, r.currency, r.revenue, r.adUnitId, r.networkName,
                r.placementId);
    revenueRecords.push_back(r);
}

void FakeAttributionService::TrackAdImpression(const AdImpressionRecord& r) {
    script.Call("TrackAdImpression", r.adNetwork, r.mediationPlatform, r.adId, r.adType, r.ecpm, r.currency,
                r.rendered);
    impressionRecords.push_back(r);
}

} // namespace engine
