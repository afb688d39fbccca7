/*
 * Runs the checkpoint popup from opening to closing. SetInfo hides the HUD, stops the player,
 * fills a randomly picked sentence with the saved checkpoint's percentage and shows the popup with
 * an MREC ad. Close brings the HUD and the player's movement back, asks for an interstitial,
 * tracks a finished level and hides the MREC. isTrigger spans the two, so another SetInfo in
 * between does nothing.
 */
#include "modes/prison/ui/CheckPointUi.h"

#include "modes/prison/course/PrisonSave.h"

#include "shell/datas/TrackingEvent.h"
#include "shell/datas/TrackingParamater.h"
#include "shell/manager/GameController.h"
#include "shell/manager/UIManager.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerAnimator.h"
#include "shell/player/PlayerMove.h"
#include "shell/player/RunningMode.h"
#include "shell/ui/InGameBase.h"

#include "framework/ads/AdManager.h"
#include "framework/tracking/TrackingManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace prison::Fennick_reskin {
namespace {

void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that contains the pattern is
    // not replaced again. The pattern must not be empty, as it would match at every position and
    // the loop would not end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// "{0}%" in the invariant culture: 40 -> "40%", 12.5 -> "12.5%".
std::string Percent(float value) {
    return fmt::format("{}%", value);
}

void ShowHud(bool shown) {
    const auto ui = shell::UIManager::Instance();
    if (!ui || !ui->buttonController) return;
    if (shown)
        ui->buttonController->Show();
    else
        ui->buttonController->Hide();
}

} // namespace

void CheckPointUi::Start() {
    if (btnActivateCheckPoint)
        btnActivateCheckPoint->onClick.AddListener(this, [this] { Close(); });
    else
        engine::Debug::LogError("CheckPointUi {0}: btnActivateCheckPoint is not set; the popup cannot close",
                                gameObject()->name);
}

bool CheckPointUi::Message(const std::string& sentence, const std::vector<float>& percent, int c,
                           std::string& out) {
    // The index is tested before out is written, so on false out keeps its content. With
    // percentages 10 and 40 and c = 1, "(n) done, (100-n) left" becomes "40% done, 60% left"; c =
    // 2 returns false.
    if (c < 0 || c >= static_cast<int>(percent.size())) return false;
    const float p = percent[static_cast<std::size_t>(c)];
    out = sentence;
    // "(100-n)" first: it does not hold "(n)", but the other order would still read the same.
    ReplaceAll(out, "(100-n)", Percent(100 - p));
    ReplaceAll(out, "(n)", Percent(p));
    return true;
}

void CheckPointUi::SetInfo() {
    if (shell::Fennick_reskin::RunningMode() == shell::GameType::None || isTrigger) return;
    isTrigger = true;
    ShowHud(false);
    if (shell::Fennick_reskin::Player* player = SharedPlayer()) {
        // The flag stays set until Close clears it. The idle pose and the zeroed direction go with
        // it, so no running pose or old direction is held under the popup.
        player->isCannotMove = true;
        if (player->playerAnimator) player->playerAnimator->SetIDle();
        if (player->playerMove) player->playerMove->ResetDirtoZero();
    }
    if (sentences.empty()) {
        engine::Debug::LogWarning("CheckPointUi {0}: sentences is empty; the message stays as it was",
                                  gameObject()->name);
    } else {
        // The size is passed as the upper bound, which relies on Range excluding it: three
        // sentences give 0 to 2.
        const std::string& sentence =
            sentences[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(sentences.size())))];
        std::string text;
        // When the checkpoint has no percentage the old message stays, and the popup still opens.
        if (txMessage && Message(sentence, percent, SavedCheckPoint(), text))
            txMessage->SetText(std::move(text));
    }
    Show();
    if (const auto ads = framework::AdManager::Instance())
        ads->Show(framework::AdsType::MREC, {}, kPlacement);
}

void CheckPointUi::Close() {
    // The flag is not tested here, so Close belongs once to each opening: every call asks for an
    // interstitial and sends a FINISH_LEVEL event.
    isTrigger = false;
    Hide();
    ShowHud(true);
    const auto ads = framework::AdManager::Instance();
    if (ads) ads->Show(framework::AdsType::Interstitial, {}, kPlacement);
    if (shell::Fennick_reskin::Player* player = SharedPlayer()) player->isCannotMove = false;
    // The level is read from the save now, not kept from SetInfo, so a checkpoint saved in between
    // changes the number sent.
    framework::TrackingManager::TrackEvent(
        shell::TrackingEvent::FINISH_LEVEL, shell::TrackingParamater::GAME_TYPE,
        std::string(shell::EnumName(shell::GameType::WuzzleRezuv)), shell::TrackingParamater::LEVEL,
        std::to_string(SavedCheckPoint()));
    if (ads) ads->Hide(framework::AdsType::MREC);
}

} // namespace prison::Fennick_reskin
