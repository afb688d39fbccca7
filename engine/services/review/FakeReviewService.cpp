/*
 * Turns scripted replies into review callbacks. Both flow methods record the call first, then pass
 * the reply to script.Answer with one handler for success and one for an error, so a test decides
 * the outcome through `script` alone.
 */
#include "engine/services/review/FakeReviewService.h"

namespace engine {

void FakeReviewService::RequestReviewFlow(
    std::function<void(std::optional<ReviewInfo>, const ServiceError&)> done) {
    const Reply reply = script.Call("RequestReviewFlow");
    script.Answer(
        reply,
        [this, done](const Reply&) {
            // The id advances only here, so failed requests use none up and the first successful
            // one gets 1.
            if (done) done(ReviewInfo{nextId_++}, ServiceError{});
        },
        [done](const ServiceError& e) {
            if (done) done(std::nullopt, e);
        });
}

void FakeReviewService::LaunchReviewFlow(std::optional<ReviewInfo> info,
                                         std::function<void(const ServiceError&)> done) {
    const Reply reply =
        script.Call("LaunchReviewFlow", info ? std::to_string(info->id) : std::string("none"));
    script.Answer(
        reply,
        [done](const Reply&) {
            if (done) done(ServiceError{});
        },
        [done](const ServiceError& e) {
            if (done) done(e);
        });
}

} // namespace engine
