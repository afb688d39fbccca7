#pragma once
#include "engine/services/ServiceTimers.h"
#include "engine/services/review/ReviewService.h"

#include <set>
#include <string>
#include <vector>

namespace engine {

// A store review flow on the device: requests hand out review info (failing without network), a launch
// with unused info succeeds (and is counted), anything else fails. Store pages are recorded.
class SimulatedReviewService final : public ReviewService {
public:
    double requestSeconds = 0.3;
    double launchSeconds = 0.5;

    void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>, const ServiceError&)> done) override;
    void LaunchReviewFlow(std::optional<ReviewInfo> info,
                          std::function<void(const ServiceError&)> done) override;
    void OpenStorePage(const std::string& url) override;

    int launches() const { return launches_; }
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

private:
    int nextId_ = 1;
    std::set<int> issued_;
    int launches_ = 0;
    std::vector<std::string> openedUrls_;
    ServiceDelivery delivery_;
};

} // namespace engine
