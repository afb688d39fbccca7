/*
 * Runs the chef's room and its exit door, which listen for bot deaths separately. A death slides
 * the door open and clears the room, each behind its own flag. On a replay of the room's
 * checkpoint, Kitchen resets the chef and then the door, which shuts and starts a coroutine that
 * waits on his health.
 */
#include "modes/prison/rooms/Kitchen.h"

#include "modes/prison/bots/Bot_Cheif.h"
#include "modes/prison/course/PrisonSave.h"

#include "shell/game_event/BotDieEvent.h"
#include "shell/game_event/ReplayEvent.h"
#include "shell/manager/AudioManager.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerWeapons.h"

#include "framework/core/EventManager.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace prison {

void DoorActionBot::Start() {
    if (cua) pos_cua = cua->localPosition();
}

void DoorActionBot::OnEnable() {
    framework::EventManager::Instance().AddListener(this, &DoorActionBot::OnBotDie);
}

void DoorActionBot::OnDisable() {
    framework::EventManager::Instance().RemoveListener(this, &DoorActionBot::OnBotDie);
}

void DoorActionBot::OnBotDie(shell::Fennick_reskin::BotDieEvent&) {
    // The flag lets the first death event slide the door and ignores later ones until Reset clears
    // it.
    if (isDoorOpened) return;
    Slide();
    isDoorOpened = true;
}

void DoorActionBot::Reset() {
    isDoorOpened = false;
    if (cua) {
        // A slide still running would go on moving the leaf after it was put back, so its tweens
        // are killed first.
        engine::KillTweens(cua.get());
        cua->SetLocalPosition(pos_cua);
    }
    StartCoroutine(OpenOnceChefDies());
}

engine::IEnumerator DoorActionBot::OpenOnceChefDies() {
    engine::WaitUntil chefDead([this] { return !_botCheif || _botCheif->hpCur <= 0; });
    co_await chefDead;
    // A chef who no longer exists also ends the wait, but then the door stays shut.
    if (_botCheif) Slide();
}

void DoorActionBot::OpenDoor() {
    Slide();
}

void DoorActionBot::Slide() {
    // The slide starts from wherever the leaf is and takes 3 s whatever the distance left.
    if (cua) engine::TweenLocalMove(cua.get(), pos_end, kOpenSeconds);
}

void Kitchen::OnEnable() {
    framework::EventManager::Instance().AddListener(this, &Kitchen::OnBotDie);
    framework::EventManager::Instance().AddListener(this, &Kitchen::OnReplay);
}

void Kitchen::OnDisable() {
    framework::EventManager::Instance().RemoveListener(this, &Kitchen::OnBotDie);
    framework::EventManager::Instance().RemoveListener(this, &Kitchen::OnReplay);
}

void Kitchen::OnBotDie(shell::Fennick_reskin::BotDieEvent&) {
    if (isCleanupStarted) return;
    isCleanupStarted = true;
    for (const engine::Ref<engine::GameObject>& go : allObj)
        if (go) go->SetActive(false);
    StartCoroutine(HideChef());
}

engine::IEnumerator Kitchen::HideChef() {
    co_await engine::WaitForSeconds(kHideChefAfter);
    if (botCheif) botCheif->gameObject()->SetActive(false);
}

void Kitchen::OnReplay(shell::Fennick_reskin::ReplayEvent& e) {
    if (e.check_point != ID) return;
    // The chef comes before the door because the door's wait reads his health: if that were still
    // at zero, the door would slide open again at once.
    if (botCheif) botCheif->Reset();
    if (doorActionBot) doorActionBot->Reset();
    // HideChef may have switched his object off after his death, so it is switched on again here.
    if (botCheif) botCheif->gameObject()->SetActive(true);
    if (bazooKa) bazooKa->SetActive(true);
    if (shell::Fennick_reskin::Player* player = SharedPlayer()) {
        player->bulletCount = 0;
        if (player->playerWeapons) player->playerWeapons->ChangeBullet(0, true);
    }
    if (const auto audio = shell::AudioManager::Instance())
        audio->PlayMusic(shell::MusicType::Default, 1, true);
}

} // namespace prison
