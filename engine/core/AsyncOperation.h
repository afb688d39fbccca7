#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A scene load or unload in flight. Routines can wait on it.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    int priority = 0;
    // Called once, when the operation is done (at once if it already is).
    void OnCompleted(std::function<void(AsyncOperation&)> cb) {
        if (done_) cb(*this);
        else completed_.push_back(std::move(cb));
    }

    void SetProgress(float p) { progress_ = p; }
    void Finish() {
        progress_ = 1.f;
        done_ = true;
        auto cbs = std::move(completed_);
        for (auto& cb : cbs) cb(*this);
    }

private:
    float progress_ = 0.f;
    bool done_ = false;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

} // namespace engine
