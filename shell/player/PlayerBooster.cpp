/*
 * Turns booster events into changes the player sees and feels. UseBooster lists a type and raises
 * a BoosterEvent; OnUseBooster, subscribed while the component is enabled, answers that event and
 * those raised elsewhere by updating the list, models and effects, then the player's flags and
 * tuning. A timed booster ends through a coroutine that unlists it and raises the matching off
 * event, so its undoing also runs through Off. BoosterTypes is the shared state: the model display
 * here and the gravity and jump rules in PlayerMove read it, so it has to change before they run.
 */
#include "shell/player/PlayerBooster.h"

#include "shell/manager/GameManager.h"
#include "shell/manager/ModeLinks.h"
#include "shell/manager/UIManager.h"
#include "shell/player/Damageable.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerAnimator.h"
#include "shell/player/PlayerHealth.h"
#include "shell/player/PlayerJetpack.h"
#include "shell/player/PlayerMove.h"
#include "shell/player/RunningMode.h"
#include "shell/player/PlayerOutFit.h"

#include "framework/core/EventManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TransformTweens.h"

#include <algorithm>

namespace shell::Fennick_reskin {
namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Falls back to 0 when there is no manager, profile or premium item in use, which makes the first
// model of each list the default.
int PremiumId() {
    const auto manager = GameManager::Instance();
    if (!manager || !manager->PlayerProfile) return 0;
    const AccessoryUnit* unit = manager->PlayerProfile->ShopProfile.GetProfileUsing(AccessoryType::Premium);
    return unit ? unit->ID : 0;
}

} // namespace

void PlayerBooster::Awake() {
    if (!player) player = GetComponent<Player>();
}

void PlayerBooster::Start() {
    if (playerOutFit) playerOutFit->onSkeleton.AddListener(this, [this] { ChangeSkeleton(); });
    // The listener only hears later skeleton changes, so the models are brought in line once here.
    ChangeSkeleton();
}

void PlayerBooster::OnEnable() {
    framework::EventManager::Instance().AddListener(this, &PlayerBooster::OnUseBooster);
}

void PlayerBooster::OnDisable() {
    framework::EventManager::Instance().RemoveListener(this, &PlayerBooster::OnUseBooster);
}

// Empties the list without raising off events, so Off does not run: tuning, scale and effects stay
// as they are. RemoveAllBooster is the call that resets those.
void PlayerBooster::SetInfo() {
    BoosterTypes.clear();
    if (player && player->playerHealth) player->playerHealth->isTrigger = true;
    if (_ieStopBooster.IsRunning()) StopCoroutine(_ieStopBooster);
}

bool PlayerBooster::BoosterUse(BoosterType t) const {
    return std::find(BoosterTypes.begin(), BoosterTypes.end(), t) != BoosterTypes.end();
}

// Shows at most one model per list, the one whose index equals the premium id. With id 2 and the
// jetpack running, jetPackTemplates[2] is shown and the others are hidden; an id beyond the list
// hides them all.
void PlayerBooster::ChangeSkeleton() {
    const int id = PremiumId();
    const bool jetpack = BoosterUse(BoosterType::jetpack);
    for (std::size_t i = 0; i < jetPackTemplates.size(); ++i)
        Show(jetPackTemplates[i], static_cast<int>(i) == id && jetpack);
    if (basketballTemplates.empty()) return;
    const bool ball = ModeLinks::RezuvHaven().IsHasBasketball();
    for (std::size_t i = 0; i < basketballTemplates.size(); ++i)
        Show(basketballTemplates[i], static_cast<int>(i) == id && ball);
}

void PlayerBooster::OnUseBooster(BoosterEvent& e) {
    switch (e.boosterType) {
    case BoosterType::jetpack:
        ChangeSkeleton();
        break;
    case BoosterType::shield:
        Show(shieldTemplates, e.use);
        break;
    case BoosterType::speedUp:
        Show(EffectSpeedUp, e.use);
        break;
    case BoosterType::WildGrowth:
        Show(ScaleUpEffect, e.use);
        break;
    default:
        break;
    }
    if (e.use) {
        // UseBooster has already listed the type before raising the event, while an event raised
        // elsewhere has not, so the test keeps each type listed once.
        if (!BoosterUse(e.boosterType)) BoosterTypes.push_back(e.boosterType);
        // Comes after the list change because the jetpack model's visibility is read from the
        // list.
        ChangeSkeleton();
        On(e.boosterType);
    } else {
        // For a timed booster StopBoosterLater has already removed the entry, so finding nothing
        // is normal here and Off still has to run.
        if (const auto it = std::find(BoosterTypes.begin(), BoosterTypes.end(), e.boosterType);
            it != BoosterTypes.end())
            BoosterTypes.erase(it);
        ChangeSkeleton();
        Off(e.boosterType);
    }
}

void PlayerBooster::On(BoosterType t) {
    if (!player) return;
    skarrow::PlayerConfig& config = player->playerConfig;
    switch (t) {
    case BoosterType::jetpack:
        if (player->rb) {
            // Clearing the velocity keeps an earlier fall or jump from carrying on without
            // gravity. PlayerMove::CheckLadder sets the gravity flag again from the booster list,
            // so the list and this flag must agree.
            player->rb->SetUseGravity(false);
            player->rb->SetVelocity(engine::Vec3::zero);
        }
        return;
    case BoosterType::shield:
        player->isCannotMove = false;
        if (player->playerHealth) {
            // With isTrigger off, PlayerHealth::CanBeHurt fails and PlayerDamageable drops blows.
            // Lava is still accepted because of the shielded flag, but drains at the lower shield
            // rate.
            player->playerHealth->isTrigger = false;
            player->playerHealth->SetIsShielded(true);
        }
        if (player->Damageable) player->Damageable->HasSheild = true;
        return;
    case BoosterType::doubleUp:
        player->jumpState = JumpState::Double;
        return;
    case BoosterType::speedUp:
        if (player->playerMove) player->playerMove->ChangeSpeed();
        return;
    case BoosterType::Spring:
        // PlayerMove::Launch takes the square root of the jump force, so 2.5 times the force gives
        // about 1.58 times the take-off speed and, under the same gravity, 2.5 times the height.
        config.jumpForce *= 2.5f;
        engine::Physics::SetGravity({0, -9.81f, 0});
        return;
    case BoosterType::WildGrowth:
        engine::TweenScale(transform(), transform()->localScale() * 1.5f, 0.5f);
        // Refilled before the bar is set, so the bar is drawn from the new hp.
        config.hp = config.maxHp;
        if (player->playerHealth) player->playerHealth->SetHeathBar(config.hp);
        config.speed *= 1.5f;
        return;
    default:
        return;
    }
}

void PlayerBooster::SetConfigOf(GameType mode) {
    const auto manager = GameManager::Instance();
    if (!manager) return;
    manager->GameConfig.playerConfigCollection.SetPlayerConfig(mode, player.get());
    // Has to follow the loading of the config: the slow multiplies whatever speed is in place at
    // that moment.
    if (player->playerHealth) player->playerHealth->SlowIfInLava();
}

void PlayerBooster::Off(BoosterType t) {
    if (!player) return;
    const GameType mode = RunningMode();
    switch (t) {
    case BoosterType::jetpack:
        if (player->rb) player->rb->SetUseGravity(true);
        player->isFlying = false;
        return;
    case BoosterType::shield:
        if (player->playerHealth) {
            player->playerHealth->isTrigger = true;
            player->playerHealth->SetIsShielded(false);
        }
        if (player->Damageable) player->Damageable->HasSheild = false;
        return;
    case BoosterType::doubleUp:
        player->jumpState = JumpState::Single;
        return;
    case BoosterType::speedUp:
        if (const auto manager = GameManager::Instance()) {
            // The speed is taken from the mode's config rather than divided back, which also wipes
            // the lava slow. PlayerHealth::LavaExit will divide by the slow factor later, so the
            // slow must go back on first: with speed 6 and a factor of 0.5, it becomes 3 and
            // leaving lava gives 6, where skipping this would give 12.
            player->playerConfig.speed =
                manager->GameConfig.playerConfigCollection.GetPlayerConfig(mode).speed;
            if (player->playerHealth) player->playerHealth->SlowIfInLava();
        }
        return;
    case BoosterType::Spring:
        // Elsewhere the raised jump force and gravity stay.
        if (mode == GameType::ColorRun) SetConfigOf(GameType::ColorRun);
        if (mode == GameType::Skarrow) ModeLinks::Skarrow().SetConfigPlayer();
        return;
    case BoosterType::WildGrowth:
        // A growth still tweening would otherwise finish after the reset.
        engine::KillTweens(transform());
        transform()->SetLocalScale(engine::Vec3::one);
        if (mode == GameType::ToiletWar) {
            SetConfigOf(GameType::ToiletWar);
            // Loading the mode's config replaces the tuned speed, so a speed boost that is still
            // running is added again on top.
            if (BoosterUse(BoosterType::speedUp) && player->playerMove) player->playerMove->ChangeSpeed();
        }
        return;
    default:
        return;
    }
}

// Resets models, effects, flags and scale directly, whichever boosters are running. The list is
// emptied first, so ChangeSkeleton hides the jetpack models and Off, when reached through the
// buttons at the end, sees no booster as still running. Without a player only the list, models,
// shield and speed effects are reset.
void PlayerBooster::RemoveAllBooster() {
    BoosterTypes.clear();
    ChangeSkeleton();
    Show(shieldTemplates, false);
    Show(EffectSpeedUp, false);
    if (!player) return;
    if (player->rb) player->rb->SetUseGravity(true);
    player->isFlying = false;
    if (player->playerJetpack) player->playerJetpack->IsUseJetpack = false;
    player->isCannotMove = false;
    if (player->playerHealth) {
        player->playerHealth->isTrigger = true;
        player->playerHealth->SetIsShielded(false);
    }
    if (player->Damageable) player->Damageable->HasSheild = false;
    player->jumpState = JumpState::Single;
    if (player->playerAnimator) player->playerAnimator->SetIDle();
    // A scale tween left alive would go on writing over the reset scale.
    engine::KillTweens(transform());
    transform()->SetLocalScale(engine::Vec3::one);
    Show(shieldTemplates, false);
    Show(EffectSpeedUp, false);
    Show(ScaleUpEffect, false);
    ChangeSkeleton();
    // Each listed button raises its "off" event: the off rules restore speed and the mode's tuning.
    if (const auto ui = UIManager::Instance()) ui->ResetAllBooster();
}

void PlayerBooster::UseBooster(BoosterType t, float duration) {
    // Refusing a running type keeps the multipliers in On, such as the 1.5 times speed of
    // WildGrowth, from being applied twice, and starts no second timer.
    if (BoosterUse(t)) return;
    BoosterTypes.push_back(t);
    BoosterEvent on(t, true);
    framework::EventManager::Instance().Raise(on);
    // A duration of 0 starts no timer: the booster then runs until an off event or a reset ends
    // it.
    if (duration != 0) _ieStopBooster = StartCoroutine(StopBoosterLater(t, duration));
}

engine::IEnumerator PlayerBooster::StopBoosterLater(BoosterType t, float duration) {
    co_await engine::WaitForSeconds(duration);
    const auto it = std::find(BoosterTypes.begin(), BoosterTypes.end(), t);
    // If the booster was switched off during the wait, its effects are already undone, so no
    // second off event is raised.
    if (it == BoosterTypes.end()) co_return;
    // Unlisted before the event goes out, so listeners that ask BoosterUse already get false.
    BoosterTypes.erase(it);
    BoosterEvent off(t, false);
    framework::EventManager::Instance().Raise(off);
}

} // namespace shell::Fennick_reskin
