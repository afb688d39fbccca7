#include "framework/extend/AppReviewManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/services/Services.h"

#include <memory>

namespace framework {

namespace {

// What a store operation handed back, filled in by its completion; the routine polls `done` once a frame.
struct Pending {
    bool done = false;
    std::optional<engine::ReviewInfo> info;
    engine::ServiceError error;
};

// The local that owns the completion state outlives the wait, so the predicate only borrows it (a
// predicate capturing an owning pointer inside a co_await expression is destroyed twice by this compiler).
engine::WaitUntil Answered(const Pending& pending) {
    return engine::WaitUntil([p = &pending] { return p->done; });
}
} // namespace

bool AppReviewManager::RegisterTemplate() {
    engine::Templates::Register(AppReviewManager::kTemplateName,
                                [](engine::GameObject& root) { root.AddComponent<AppReviewManager>(); });
    return true;
}

AppReviewManager::AppReviewManager() = default;
AppReviewManager::~AppReviewManager() = default;

void AppReviewManager::Start() {
    _routine = StartCoroutine(InitReview(false));
}

void AppReviewManager::RateAndReview() {
    StartCoroutine(LaunchReview());
}

engine::IEnumerator AppReviewManager::InitReview(bool force) {
    engine::Debug::Log("start init review");
    auto request = std::make_shared<Pending>();
    engine::Services::Review().RequestReviewFlow(
        [request](std::optional<engine::ReviewInfo> info, const engine::ServiceError& error) {
            request->info = info;
            request->error = error;
            request->done = true;
        });
    co_await Answered(*request);
    if (request->error.ok()) {
        _playReviewInfo = request->info;
        engine::Debug::Log("init review complete");
    } else if (force) {
        DirectlyOpen();
    }
}

engine::IEnumerator AppReviewManager::LaunchReview() {
    engine::Debug::Log("Open Review");
    if (!_playReviewInfo) {
        // A start-up request still running is replaced by a forced one, which falls back to the store page.
        if (_routine) StopCoroutine(_routine);
        co_await InitReview(true);
    }
    auto launch = std::make_shared<Pending>();
    engine::Services::Review().LaunchReviewFlow(_playReviewInfo, [launch](const engine::ServiceError& error) {
        launch->error = error;
        launch->done = true;
    });
    co_await Answered(*launch);
    _playReviewInfo.reset();
    if (!launch->error.ok()) DirectlyOpen();
}

std::string AppReviewManager::StorePageUrl() {
    return std::string(kStoreWebHost) +
           "/store/apps/details?id=" + engine::Services::Device().applicationId();
}

void AppReviewManager::DirectlyOpen() {
    engine::Services::Review().OpenStorePage(StorePageUrl());
}

} // namespace framework
