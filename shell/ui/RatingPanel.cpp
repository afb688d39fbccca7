/*
 * Decides when to ask for a rating, lights the stars one by one, then leads to the store review or
 * an interstitial. A prompt comes from ShowInfo, remembered per mode in Prefs, or from the timer
 * of CountDownShowRate. Both stay quiet once stateShow is 1, which Start reads from Prefs and
 * btRate sets. _baseUI keeps the win panel that waits behind the prompt until btClose brings it
 * back.
 */
#include "shell/ui/RatingPanel.h"

#include "shell/ui/PanelSteps.h"
#include "shell/ui/WinPanel.h"

#include "framework/extend/AppReviewManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tweens.h"

namespace shell {

using framework::AdsType;

void RatingPanel::Start() {
    stateShow = engine::Prefs::GetInt(kRatingKey, 0);
}

bool RatingPanel::ShowInfo(GameType gameType, WinPanel* baseUI) {
    if (stateShow == 1) return false;
    if (gameType == GameType::HideAndSeek) return false;
    const std::string key = kRateKeyPrefix + std::string(EnumName(gameType));
    if (engine::Prefs::HasKey(key)) return false;
    // Written before the panel shows, so the mode counts as asked even if the player closes the
    // prompt without rating.
    engine::Prefs::SetInt(key, 1);
    HideStars();
    engine::Debug::Log("Show Rating");
    _baseUI = baseUI;
    Show();
    PanelSteps::HideAd(AdsType::MREC);
    return true;
}

void RatingPanel::CountDownShowRate() {
    if (stateShow == 1) return;
    // Killing the earlier timer makes a repeated call restart the wait instead of adding a second
    // prompt.
    tweneer.Kill();
    // timeShow is in minutes, so 1 becomes 60 seconds. The link ties the timer to this panel,
    // whose raw pointer the callback captures.
    tweneer = engine::Tweens::DelayedCall(
                  timeShow * 60,
                  [this] {
                      HideStars();
                      // No win panel waits behind a timed prompt, so btClose must find nothing to
                      // bring back.
                      _baseUI = nullptr;
                      Show();
                      engine::Debug::Log("show rezuvHaven");
                      PanelSteps::HideAd(AdsType::MREC);
                  },
                  true)
                  .SetLink(this);
}

void RatingPanel::StopShowRate() {
    tweneer.Kill();
}

void RatingPanel::btRate(bool isRateTrue) {
    if (isRateTrue) {
        engine::Prefs::SetInt(kRatingKey, 1);
        stateShow = 1;
    }
    StartCoroutine(LightStars(isRateTrue));
}

// Real-time waits: the prompt may be up while the game is paused.
engine::IEnumerator RatingPanel::LightStars(bool isRateTrue) {
    // With five stars, a good rating lights five and a poor one four. An empty list gives 0 or -1,
    // and the loop is skipped.
    const int count = static_cast<int>(stars.size()) - (isRateTrue ? 0 : 1);
    for (int i = 0; i < count; ++i) {
        co_await engine::WaitForSecondsRealtime(kStarStep);
        if (stars[i]) stars[i]->SetActive(true);
    }
    co_await engine::WaitForSecondsRealtime(kAfterStars);
    if (isRateTrue) {
        if (auto review = framework::AppReviewManager::Instance()) review->RateAndReview();
    } else {
        PanelSteps::ShowAd(AdsType::Interstitial, nullptr, "rating");
    }
    btClose();
}

void RatingPanel::btClose() {
    if (_baseUI) {
        _baseUI->ShowWithCups();
        _baseUI = nullptr;
    }
    Hide();
}

void RatingPanel::HideStars() {
    for (const engine::Ref<engine::GameObject>& s : stars)
        if (s) s->SetActive(false);
}

} // namespace shell
