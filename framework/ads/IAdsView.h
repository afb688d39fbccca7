#pragma once
#include <functional>
#include <string>

namespace framework {

// The per-format view a module keeps: load state, the ad being shown and its analytics steps.
class IAdsView {
public:
    virtual ~IAdsView() = default;
    virtual void Load() = 0;
    virtual void CheckLoad() = 0;
    virtual bool IsAdsLoaded() = 0;
    virtual void Show(std::function<void()> callback, const std::string& placement) = 0;
    virtual void Hide() = 0;
};

} // namespace framework
