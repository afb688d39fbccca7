/*
 * Requests an interstitial if there is an ad manager, then hides the notice either way.
 */
#include "shell/ui/CommingSoonPanel.h"

#include "framework/ads/AdManager.h"

namespace shell {

void CommingSoonPanel::OnHide() {
    if (auto ads = framework::AdManager::Instance()) ads->ShowInterstitialAds(kPlacement);
    Hide();
}

} // namespace shell
