#pragma once
#include "framework/core/Singleton.h"

#include "engine/routine/Routine.h"
#include "engine/services/review/ReviewService.h"

#include <optional>
#include <string>

namespace framework {

// The store's in-app review: prepared when the app starts, launched when the rating prompt asks for it,
// with the app's store page as the fallback when the flow cannot be used. Prepared review information is
// used by at most one launch.
class AppReviewManager : public Singleton<AppReviewManager> {
public:
    static constexpr SingletonAttribute singletonAttribute{"AppReviewManager", true};
    static constexpr const char* kTemplateName = "AppReviewManager";
    // Registers the template under kTemplateName. Every program that includes this header runs it, so the
    // template exists before any scene asks for it by name.
    static bool RegisterTemplate();
    static inline const bool templateRegistered = RegisterTemplate();
    static constexpr const char* kStoreWebHost = "https://play.google.com";

    AppReviewManager();
    ~AppReviewManager() override;

    void RateAndReview();
    engine::IEnumerator InitReview(bool force);
    engine::IEnumerator LaunchReview();
    // Opens the app's page in the store.
    void DirectlyOpen();
    // The store page: host, "/store/apps/details" and "?id=" with the application id.
    static std::string StorePageUrl();

    bool hasReviewInfo() const { return _playReviewInfo.has_value(); }

protected:
    void Init() override {}
    void Start() override;

private:
    std::optional<engine::ReviewInfo> _playReviewInfo;
    engine::Coroutine _routine;
};

} // namespace framework
