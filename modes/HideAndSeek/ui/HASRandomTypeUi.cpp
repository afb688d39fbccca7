/*
 * Runs the role roulette from SetInfo to the closed panel. The active state of imgSeeker is the
 * working value: the flips change it, the label follows it, and SetTypeForPlayer turns it into the
 * player's role and list entry. RandomType is the main path: flip, offer the switch button, wait,
 * apply the role, then let HideInfo open the matching HUD. The rewarded ad cuts in through
 * ChangeSide and is accepted only until HideInfo sets roleApplied_.
 */
#include "modes/HideAndSeek/HASMapSetUp.h"
#include "modes/HideAndSeek/HideAndSeekController.h"
#include "modes/HideAndSeek/player/PlayerChangeModel.h"
#include "modes/HideAndSeek/ui/HASPanels.h"
#include "modes/HideAndSeek/HASReach.h"

#include "shell/manager/UIManager.h"

#include "framework/ads/AdManager.h"
#include "framework/tracking/TrackingManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace HideAndSeek {
namespace {

// The test is inclusive, so 21 of the 100 draws start on Hider. The 17 flips are an odd number and
// end on the opposite picture, so the roulette lands on Seeker for 21 draws and on Hider for 79.
constexpr int kHiderOdds = 20; // r at or below it starts on Hider, out of [0, 100)
constexpr engine::Color kSeekerColor{247 / 255.f, 42 / 255.f, 13 / 255.f, 1};
constexpr engine::Color kHiderColor{6 / 255.f, 248 / 255.f, 77 / 255.f, 1};

void ShowButton(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->gameObject()->SetActive(on);
}

bool AdOnScreen() {
    const auto ads = framework::AdManager::Instance();
    return ads && ads->isShowingAds;
}

} // namespace

HASRandomTypeUi* HASRandomTypeUi::Get() {
    const auto ui = shell::UIManager::Instance();
    return ui ? dynamic_cast<HASRandomTypeUi*>(ui->hasRandomTypeUi.get()) : nullptr;
}

bool HASRandomTypeUi::SeekerShown() const {
    return imgSeeker && imgSeeker->activeSelf();
}

void HASRandomTypeUi::SetInfo() {
    PlayerChangeModel* part = PlayerChangeModel::Shared();
    // Comes before the isOn test, so a repeated call hides the player's model too but cannot start
    // a second roulette over the running one.
    if (part) SetShown(part->modelPlayer, false);
    if (isOn) return;
    roleApplied_ = false;
    ShowButton(btnChangeSide, false);
    StartCoroutine(RandomType());
    UpdateValueType();
    isOn = true;
    Show();
}

engine::IEnumerator HASRandomTypeUi::RandomType() {
    const int r = engine::Random::Range(0, 100);
    const bool hider = r <= kHiderOdds;
    SetShown(imgHider, hider);
    SetShown(imgSeeker, !hider);
    co_await ToggleActiveState(0.2f, 10);
    co_await ToggleActiveState(0.4f, 5);
    co_await ToggleActiveState(0.75f, 2);
    ShowButton(btnChangeSide, true);
    // The button goes after 2.5 s and the role is applied after 4 s at the earliest, both counted
    // from here, which leaves an ad opened at the last moment 1.5 s to come up before the wait
    // below looks for it.
    engine::DelayedCall::After(
        this, kSwitchSeconds, [this] { ShowButton(btnChangeSide, false); }, true);
    co_await engine::WaitForSecondsRealtime(kApplySeconds);
    // The game is paused behind a full-screen ad on the device, so the switch it pays for lands first.
    co_await engine::WaitWhile(AdOnScreen);
    if (!SetUp()) { // the round is gone: the roulette closes with nothing to apply
        Hide();
        isOn = false;
        co_return;
    }
    SetTypeForPlayer();
    HideInfo();
    if (HASMapSetUp* setUp = SetUp()) setUp->ChangeStateMap(HideAndSeekState::SpawnCharacter);
}

engine::IEnumerator HASRandomTypeUi::ToggleActiveState(float wait, int iterations) {
    for (int i = 0; i < iterations; ++i) {
        co_await engine::WaitForSeconds(wait);
        // Both pictures are set from one reading taken before the change; reading again after the
        // first SetShown would give the flipped value and break the pair.
        const bool seeker = SeekerShown();
        SetShown(imgSeeker, !seeker);
        SetShown(imgHider, seeker);
        UpdateValueType();
    }
}

void HASRandomTypeUi::UpdateValueType() {
    if (!txtType) return;
    const bool seeker = SeekerShown();
    txtType->SetText(seeker ? "Seeker" : "Hider");
    txtType->SetColor(seeker ? kSeekerColor : kHiderColor);
}

void HASRandomTypeUi::SetTypeForPlayer() {
    PlayerChangeModel* part = PlayerChangeModel::Shared();
    HASMapSetUp* setUp = SetUp();
    const bool seeker = SeekerShown();
    if (part) part->playerType = seeker ? HASPlayerType::seeker : HASPlayerType::hidder;
    currentMode = seeker ? imgSeeker : imgHider;
    // Adds to one list and removes from the other, so a second call with the other picture moves
    // the player. After a reward on Hider the player is first put in listHidder; the pictures
    // flip, and RandomType's own call adds the player to listSeeker and erases the listHidder
    // entry. Two calls with the same picture would list the player twice.
    if (setUp && part) {
        auto& mine = seeker ? setUp->listSeeker : setUp->listHidder;
        auto& other = seeker ? setUp->listHidder : setUp->listSeeker;
        mine.emplace_back(part->gameObject());
        const auto it =
            std::find_if(other.begin(), other.end(), [&](const engine::Ref<engine::GameObject>& r) {
                return r.get() == part->gameObject();
            });
        if (it != other.end()) other.erase(it);
    }
    if (part) {
        SetShown(part->modelPlayer, seeker);
        SetShown(part->modelMorph, !seeker);
    }
}

void HASRandomTypeUi::HideInfo() {
    // Set at once, while isOn stays true for the 0.5 s until the panel hides, so it is this flag
    // that turns away a reward arriving in that gap.
    roleApplied_ = true;
    engine::DelayedCall::After(
        this, kCloseSeconds,
        [this] {
            if (PlayerChangeModel* part = PlayerChangeModel::Shared()) part->gameObject()->SetActive(true);
            Hide();
            isOn = false;
        },
        true);
    const PlayerChangeModel* shared = PlayerChangeModel::Shared();
    const bool hider = shared && shared->playerType == HASPlayerType::hidder;
    if (hider) {
        if (HidderMoveUi* h = HidderMoveUi::Get()) h->SetInfo();
    } else if (SeekerMoveUi* s = SeekerMoveUi::Get()) {
        s->SetInfo();
    }
    currentMode = nullptr;
    if (HASMapSetUp* setUp = SetUp()) setUp->ChangeStateMap(HideAndSeekState::SpawnCharacter);
    if (hider) {
        PlayerChangeModel* part = PlayerChangeModel::Shared();
        SetShown(part->modelPlayer, false);
        part->RandomObjMorph();
    }
}

void HASRandomTypeUi::ChangeSide() {
    if (const auto ads = framework::AdManager::Instance())
        ads->ShowRewardedVideo(
            [this, self = engine::Ref<HASRandomTypeUi>(this)] {
                if (self) OnChangeSideReward();
            },
            {}, kPlacement);
}

void HASRandomTypeUi::OnChangeSideReward() {
    // Once the round's role is set, a switch would list the player on both sides.
    if (roleApplied_ || !isOn || !SetUp()) {
        engine::Debug::LogWarning("Change side: the role is already set");
        return;
    }
    // Must run before ToggleCurrentMode, which flips away from the currentMode set here; with
    // currentMode null the toggle would show Hider whatever the picture was.
    SetTypeForPlayer();
    const PlayerChangeModel* part = PlayerChangeModel::Shared();
    const std::string applied = part && part->playerType == HASPlayerType::seeker ? "seeker" : "hidder";
    ToggleCurrentMode();
    ShowButton(btnChangeSide, false);
    framework::TrackingManager::TrackEvent("Reward change side: ", "Value: ", applied);
}

void HASRandomTypeUi::ToggleCurrentMode() {
    const bool wasHider = currentMode && currentMode.get() == imgHider.get();
    SetShown(imgSeeker, wasHider);
    SetShown(imgHider, !wasHider);
    currentMode = wasHider ? imgSeeker : imgHider;
    UpdateValueType();
}

} // namespace HideAndSeek
