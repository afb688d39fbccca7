#pragma once
#include "framework/ads/IAdsView.h"
#include "framework/tracking/LifetimeToken.h"

#include "engine/core/Object.h"

#include <string>

namespace framework {

class AdManager;

// The MREC (300 by 250): created at a named position or at computed coordinates; never reports itself
// loaded, so every facade LoadAd creates it again.
class MRECView final : public IAdsView {
public:
    MRECView(AdManager* adManager, const std::string& adUnit);

    engine::Ref<AdManager> adManager;
    std::string adUnit;

    void Load() override;
    void CheckLoad() override {}
    bool IsAdsLoaded() override { return false; }
    void Show(std::function<void()> callback, const std::string& placement) override;
    void Hide() override;
    void UpdatePosition();

private:
    bool Enabled() const;
    void AddHandlers();
    // Creates the MREC, or moves it, at the configured place; values above 12 place nothing.
    void Place(bool create);

    bool handlersAdded_ = false;
    LifetimeToken lifetime_;
};

} // namespace framework
