/*
 * Drives a coin label, a start button and a rating popup. The popup's Start launches a coroutine
 * that waits briefly, clears the stars, raises a stored count and decides from it whether to show;
 * the star handlers light the stars and hide the popup.
 */
#include "modes/prison/side/SideWidgets.h"

#include "modes/prison/PrisonManagers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

namespace prison {

void CoinUi::UpdateCoin() {
    const auto gm = Fennick_reskin::GameManager::Instance();
    // Without a game manager the label reads 0.
    if (txtCoin) txtCoin->SetText(std::to_string(gm ? gm->coinData.coinTotal : 0));
}

namespace Fennick_reskin {

void HomePanel::Start() {
    if (StartButton) StartButton->onClick.AddListener(this, [this] { LoadSceneGamePlay(); });
}

void HomePanel::LoadSceneGamePlay() {
    engine::SceneManager::LoadScene(kGamePlayScene, engine::LoadSceneMode::Single);
}

void RatingPanel::Start() {
    BaseUI::Start();
    StartCoroutine(CountStart());
}

engine::IEnumerator RatingPanel::CountStart() {
    co_await engine::WaitForSeconds(kFirstWait);
    ShowStars(0);
    count = engine::Prefs::GetInt(kRateKey, 0) + 1;
    engine::Debug::Log("{0}", count);
    // The new count is stored before the test, so the first run stores 1 and stays hidden, the
    // second stores 2 and shows, and later ones stay hidden.
    engine::Prefs::SetInt(kRateKey, count);
    if (count == 2) Show();
}

void RatingPanel::ShowStars(std::size_t shown) {
    // Stars past the number are switched off as well: ShowStars(4) on five stars lights 0 to 3 and
    // clears 4.
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->SetActive(i < shown);
}

void RatingPanel::FourStar() {
    ShowStars(4);
    Hide();
    engine::Tweens::DelayedCall(kCloseDelay, [this] { Hide(); }).SetLink(this);
}

void RatingPanel::FiveStart() {
    ShowStars(5);
    // The lambda holds a bare this, so the pending call is linked to the popup.
    engine::Tweens::DelayedCall(kCloseDelay, [this] { Hide(); }).SetLink(this);
}

} // namespace Fennick_reskin
} // namespace prison
