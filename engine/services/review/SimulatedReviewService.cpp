/*
 * Simulates the two-step review flow: a request issues a numbered info, and a launch spends it.
 * The set issued_ links the two, holding the ids handed out but not yet launched.
 */
#include "engine/services/review/SimulatedReviewService.h"

#include "engine/core/Application.h"
#include "engine/services/Services.h"

namespace engine {

void SimulatedReviewService::RequestReviewFlow(
    std::function<void(std::optional<ReviewInfo>, const ServiceError&)> done) {
    delivery_.Later(
        [this, done = std::move(done)] {
            // Checked when the delayed answer is due, so a network lost during the wait still
            // fails the request.
            if (!Services::Network().isReachable()) {
                if (done) done(std::nullopt, ServiceError{kErrorNoNetwork, "no network connection"});
                return;
            }
            const ReviewInfo info{nextId_++};
            issued_.insert(info.id);
            if (done) done(info, ServiceError{});
        },
        Delay::Seconds(requestSeconds));
}

void SimulatedReviewService::LaunchReviewFlow(std::optional<ReviewInfo> info,
                                              std::function<void(const ServiceError&)> done) {
    // Review info is good for one launch.
    const bool valid = info && issued_.erase(info->id) == 1;
    // The id was spent in the call itself, not in the delayed callback, so a second launch with
    // the same info fails even while the first is pending.
    if (valid) ++launches_;
    delivery_.Later(
        [valid, done = std::move(done)] {
            if (done)
                done(valid ? ServiceError{} : ServiceError{kErrorInvalidRequest, "no valid review info"});
        },
        valid ? Delay::Seconds(launchSeconds) : Delay{});
}

void SimulatedReviewService::OpenStorePage(const std::string& url) {
    openedUrls_.push_back(url);
    Application::OpenURL(url);
}

} // namespace engine
