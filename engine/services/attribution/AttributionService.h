#pragma once
#include <functional>
#include <string>

namespace engine {

// The ad-revenue record of the first attribution service.
struct AdRevenueRecord {
    std::string adPlatform;
    std::string currency;
    double revenue = 0;
    std::string adUnitId;
    std::string networkName;
    std::string placementId;
};

// The ad-impression record of the second attribution service.
struct AdImpressionRecord {
    std::string adNetwork;
    std::string mediationPlatform;
    std::string adId;
    int adType = 0;
    double ecpm = 0;
    std::string currency;
    bool rendered = false;
};

struct AttributionConfig {
    std::function<void(int resultCode, const std::string& attributionData)> onAttribution;
    std::function<void(int resultCode)> onInitialized;
};

// The game has two attribution services; each receives its own kind of revenue record.
enum class AttributionId { First, Second };

// A mobile attribution service. The app key is a secret: it is never written to the log.
class AttributionService {
public:
    static constexpr int kResultOk = 0;
    static constexpr int kResultNoAppKey = 1;

    virtual ~AttributionService() = default;
    virtual void PreInitialize(const std::string& appKey) = 0;
    // Callbacks arrive on later frames.
    virtual void Initialize(const std::string& appKey, AttributionConfig config) = 0;
    virtual void TrackAdRevenue(const AdRevenueRecord& record) = 0;
    virtual void TrackAdImpression(const AdImpressionRecord& record) = 0;
};

} // namespace engine
