#pragma once
#include "engine/services/ServiceTimers.h"
#include "engine/services/attribution/AttributionService.h"

#include <string>
#include <vector>

namespace engine {

// An attribution service that keeps what it receives on the device. Without an app key it reports
// kResultNoAppKey and attributes nothing; the records are kept either way (for state dumps).
class SimulatedAttributionService final : public AttributionService {
public:
    // `label` names the service in diagnostics ("first", "second"); the key never appears.
    explicit SimulatedAttributionService(std::string label);

    double attributionSeconds = 1.0;

    void PreInitialize(const std::string& appKey) override;
    void Initialize(const std::string& appKey, AttributionConfig config) override;
    void TrackAdRevenue(const AdRevenueRecord& record) override { revenue_.push_back(record); }
    void TrackAdImpression(const AdImpressionRecord& record) override { impressions_.push_back(record); }

    bool preInitialized() const { return preInitialized_; }
    bool initialized() const { return initialized_; }
    const std::vector<AdRevenueRecord>& revenueRecords() const { return revenue_; }
    const std::vector<AdImpressionRecord>& impressionRecords() const { return impressions_; }

private:
    std::string label_;
    bool preInitialized_ = false;
    bool initialized_ = false;
    std::vector<AdRevenueRecord> revenue_;
    std::vector<AdImpressionRecord> impressions_;
    ServiceDelivery delivery_;
};

} // namespace engine
