#pragma once
#include "engine/services/ServiceTypes.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {

// What a review-flow request hands back; used by at most one launch.
struct ReviewInfo {
    int id = 0;
};

// The store's in-app review flow and the app's store page.
class ReviewService {
public:
    static constexpr int kErrorNoNetwork = 1;
    static constexpr int kErrorInvalidRequest = 2;

    virtual ~ReviewService() = default;
    // On a later frame: the info, or none with an error.
    virtual void
    RequestReviewFlow(std::function<void(std::optional<ReviewInfo>, const ServiceError&)> done) = 0;
    // On a later frame: an error, or code 0. Without info the launch fails.
    virtual void LaunchReviewFlow(std::optional<ReviewInfo> info,
                                  std::function<void(const ServiceError&)> done) = 0;
    // Asks the system to open the store's page at `url`. The address is recorded, never handed to a shell.
    virtual void OpenStorePage(const std::string& url) = 0;
};

} // namespace engine
