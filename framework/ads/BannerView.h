#pragma once
#include "framework/ads/IAdsView.h"
#include "framework/tracking/LifetimeToken.h"

#include "engine/core/Object.h"

#include <string>

namespace framework {

class AdManager;

// The banner: created by the service when banners are on; the service refreshes it on its own.
class BannerView final : public IAdsView {
public:
    BannerView(const std::string& adUnitId, AdManager* adManager);

    std::string AdUnitId;
    engine::Ref<AdManager> adManager;
    bool isLoaded = false; // set by the first load, never cleared

    void Load() override;
    void CheckLoad() override {}
    bool IsAdsLoaded() override { return isLoaded; }
    bool IsLoading() const { return true; }
    void Show(std::function<void()> action, const std::string& placement) override;
    void Hide() override;
    void UpdatePosition();

private:
    void AddHandlers();

    bool handlersAdded_ = false;
    LifetimeToken lifetime_;
};

} // namespace framework
