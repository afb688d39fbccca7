#pragma once
#include "engine/services/FakeScript.h"
#include "engine/services/review/ReviewService.h"

namespace engine {

// Review for tests: calls are recorded in `script` (LaunchReviewFlow's argument is the info id or
// "none") and answered as scripted: a successful request hands out new info, a failed one none with the
// reply's error; a launch reports no error or the reply's error. Store pages are only recorded.
class FakeReviewService final : public ReviewService {
public:
    FakeScript script;

    void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>, const ServiceError&)> done) override;
    void LaunchReviewFlow(std::optional<ReviewInfo> info,
                          std::function<void(const ServiceError&)> done) override;
    void OpenStorePage(const std::string& url) override { script.Call("OpenStorePage", url); }

private:
    int nextId_ = 1;
};

} // namespace engine
