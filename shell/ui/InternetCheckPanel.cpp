/*
 * Polls reachability every frame but calls Show or Hide only when it differs from IsNetwork, so a
 * lasting state causes no repeated calls.
 */
#include "shell/ui/InternetCheckPanel.h"

#include "engine/core/Transform.h"
#include "engine/services/Services.h"
#include "engine/tween/TransformTweens.h"

namespace shell {

void InternetCheckPanel::Update() {
    if (engine::Services::Network().isReachable()) {
        if (!IsNetwork) {
            IsNetwork = true;
            Hide();
        }
    } else if (IsNetwork) {
        IsNetwork = false;
        Show();
    }
}

void InternetCheckPanel::OnClickRetry() {
    if (icon) engine::TweenScale(icon.get(), 1.1f, 0.1f).SetEase(engine::Ease::OutBack);
}

} // namespace shell
