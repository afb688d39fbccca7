#pragma once
#include "framework/ads/AdsCallShow.h"

namespace framework {

// The app-open ad: nothing at all while app-open ads are off; it keeps no callback.
class AOAView final : public AdsCallShow {
public:
    AOAView(AdManager* adManager, const std::string& adUnit);

    bool IsAdsLoaded() override;
    void Load() override;
    void Show(std::function<void()> callback, const std::string& placement) override;

private:
    bool Enabled() const;
};

} // namespace framework
