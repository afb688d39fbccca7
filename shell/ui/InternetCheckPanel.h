#pragma once
#include "framework/ui/BaseUI.h"

#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace shell {

// The no-internet notice: shown in the first frame the device reports no network, hidden in the first
// frame it reports one again, whatever mode runs.
class InternetCheckPanel : public framework::BaseUI {
public:
    engine::Ref<engine::Transform> icon;
    bool IsNetwork = true; // the last reachability seen

    void Update() override;
    // The retry button only pulses the icon; the next frame's check sees the network.
    void OnClickRetry();
};

} // namespace shell
