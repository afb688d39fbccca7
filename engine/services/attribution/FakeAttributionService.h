#pragma once
#include "engine/services/FakeScript.h"
#include "engine/services/attribution/AttributionService.h"

#include <vector>

namespace engine {

// Attribution for tests: calls are recorded in `script` (records with their fields in declaration
// order) and kept in the typed lists. Initialize answers as scripted: success reports kResultOk to
// onInitialized and `attributionData` to onAttribution; failure reports the error's code to onInitialized.
class FakeAttributionService final : public AttributionService {
public:
    FakeScript script;
    std::string attributionData = R"({"network":"Organic"})";
    std::vector<AdRevenueRecord> revenueRecords;
    std::vector<AdImpressionRecord> impressionRecords;

    void PreInitialize(const std::string& appKey) override;
    void Initialize(const std::string& appKey, AttributionConfig config) override;
    void TrackAdRevenue(const AdRevenueRecord& record) override;
    void TrackAdImpression(const AdImpressionRecord& record) override;
};

} // namespace engine
