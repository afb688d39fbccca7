/*
 * Drives a hider bot through its states: it idles until the round is in Wait, walks to a random
 * waypoint, changes its disguise, pauses and walks again. A hammer hit breaks this loop and leads
 * to the die state, which takes the bot out of listHidder and so can end the round. BotHidderState
 * owns one object per state, and botHidder only points at the current one. The states reach the
 * bot and each other through their back pointer, so all of them must exist before the first is
 * entered.
 */
#include "modes/HideAndSeek/bots/BotHidderState.h"

#include "modes/HideAndSeek/HASMapSetUp.h"
#include "modes/HideAndSeek/HideAndSeekController.h"
#include "modes/HideAndSeek/player/Hammer.h"
#include "modes/HideAndSeek/player/PlayerChangeModel.h"
#include "modes/HideAndSeek/ui/HASPanels.h"
#include "modes/HideAndSeek/HASReach.h"

#include "shell/datas/BuildConstants.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>

namespace HideAndSeek {
// --- states

void BotHidderIdle::OnEnter() {
    SetShown(botHidderState->smoker, false);
    botHidderState->botHidderChangeModel->RandomModel();
}

void BotHidderIdle::OnUpdate() {
    const HASMapSetUp* setUp = SetUp();
    if (!setUp || setUp->hideAndSeekState != HideAndSeekState::Wait) return;
    if (botHidderState->navMeshAgent) botHidderState->navMeshAgent->SetEnabled(true);
    // The agent may not be ready in the frame it is enabled, so this is tried again on each update
    // while the round is in Wait.
    if (botHidderState->AgentReady()) botHidderState->ChangeState(botHidderState->botHidderMove.get());
}

void BotHidderMove::OnEnter() {
    const HASMapSetUp* setUp = SetUp();
    // Without waypoints the bot stays put.
    if (!setUp || setUp->listBotMove.empty()) {
        // An empty target makes OnUpdate return early, so the bot stays in this state without
        // moving.
        botHidderState->currentTarget.reset();
        return;
    }
    // The draw may give the waypoint the bot is already standing at. It is then within rangeCheck
    // on the next update with a ready agent and changes its disguise without walking.
    botHidderState->currentTarget = setUp->listBotMove[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(setUp->listBotMove.size())))];
}

void BotHidderMove::OnUpdate() {
    if (!botHidderState->AgentReady() || !botHidderState->currentTarget) return;
    const engine::Vector3 target = *botHidderState->currentTarget;
    botHidderState->navMeshAgent->SetDestination(target);
    if (engine::Distance(botHidderState->transform()->position(), target) < rangeCheck)
        botHidderState->ChangeState(botHidderState->botHidderChangeModel.get());
}

void BotHidderChangeModel::OnEnter() {
    RandomModel();
    // This runs inside the ChangeState call that entered this state. That works because botHidder
    // is set before OnEnter is called, so the inner call leaves this state properly and Wait
    // remains current. Keep it as the last step.
    botHidderState->ChangeState(botHidderState->botHidderWait.get());
}

void BotHidderChangeModel::RandomModel() {
    std::vector<engine::Ref<engine::GameObject>>& models = botHidderState->objRandom;
    if (models.empty()) return;
    const int picked = engine::Random::Range(0, static_cast<int>(models.size()));
    // All are hidden first, so one disguise at most is visible. The draw can repeat the old one.
    for (const auto& m : models)
        SetShown(m, false);
    SetShown(models[static_cast<std::size_t>(picked)], true);
}

void BotHidderWait::OnUpdate() {
    time += engine::Time::deltaTime();
    if (time >= maxTime) {
        // Reset on the way out, so the next visit starts from zero.
        time = 0;
        botHidderState->ChangeState(botHidderState->botHidderMove.get());
    }
}

void BotHidderDie::OnEnter() {
    BotHidderState& bot = *botHidderState;
    SetShown(bot.effect, true);
    if (HASMapSetUp* setUp = SetUp()) {
        auto& list = setUp->listHidder;
        // The set-up reads an empty listHidder as a seeker win, so erasing the last entry decides
        // the round. It is done before the HUDs are refreshed at the end.
        list.erase(std::remove_if(
                       list.begin(), list.end(),
                       [&](const engine::Ref<engine::GameObject>& r) { return r.get() == bot.gameObject(); }),
                   list.end());
    }
    bot.currentTarget.reset();
    if (bot.navMeshAgent) bot.navMeshAgent->SetEnabled(false);
    SetShown(bot.objPlayer, true);
    SetShown(bot.objStun, true);
    for (const auto& m : bot.objRandom)
        SetShown(m, false);
    // Looked up again now that objPlayer has replaced the disguises, since the search in Start was
    // made before that switch.
    bot.anim = bot.GetComponentInChildren<engine::Animator>();
    if (bot.anim) bot.anim->SetTrigger("Stun");
    // The lambdas hold the bot by reference, so they are valid only while the bot exists; it is
    // also passed as the call's first argument.
    engine::DelayedCall::After(
        &bot, BotHidderState::kSmokeDelay, [&bot] { SetShown(bot.smoker, true); }, true);
    engine::DelayedCall::After(
        &bot, BotHidderState::kFlashSeconds, [&bot] { SetShown(bot.effect, false); }, true);
    if (SeekerMoveUi* s = SeekerMoveUi::Get()) s->UpdateText();
    if (HidderMoveUi* h = HidderMoveUi::Get()) h->UpdateText();
}

// --- the bot

void BotHidderState::Start() {
    if (!navMeshAgent) navMeshAgent = GetComponent<engine::NavMeshAgent>();
    if (!anim) anim = GetComponentInChildren<engine::Animator>();
    // Fills objRandom, from which the idle state draws a disguise as soon as it is entered.
    CheckObject();
    SetShown(objPlayer, false);
    botHidderIdle = std::make_unique<BotHidderIdle>(this);
    botHidderMove = std::make_unique<BotHidderMove>(this);
    botHidderWait = std::make_unique<BotHidderWait>(this);
    botHidderChangeModel = std::make_unique<BotHidderChangeModel>(this);
    botHidderDie = std::make_unique<BotHidderDie>(this);
    // Comes after all five states are made, because entering idle already uses
    // botHidderChangeModel.
    ChangeState(botHidderIdle.get());
}

// The new state is stored before its OnEnter, which lets OnEnter change the state again. Null is
// allowed and leaves the bot without a state.
void BotHidderState::ChangeState(BotHidder* state) {
    if (botHidder) botHidder->OnExit();
    botHidder = state;
    if (botHidder) botHidder->OnEnter();
}

void BotHidderState::CheckObject() {
    const HASMapSetUp* setUp = SetUp();
    // Picks the disguise set made for the map: on map2 this is 1, and the children of
    // objParentRandom[1] become the choices. Past the end of that list objRandom stays empty and
    // RandomModel does nothing.
    numberMap = setUp ? static_cast<int>(setUp->mapType) : 0;
    for (const auto& parent : objParentRandom)
        SetShown(parent, false);
    objRandom.clear();
    if (numberMap >= static_cast<int>(objParentRandom.size())) return;
    const engine::Ref<engine::GameObject>& parent = objParentRandom[static_cast<std::size_t>(numberMap)];
    if (!parent) return;
    parent->SetActive(true);
    for (int i = 0; i < parent->transform()->childCount(); ++i)
        objRandom.emplace_back(parent->transform()->GetChild(i)->gameObject());
}

// Leaving idle and setting a destination both depend on this, so a disabled agent or one off the
// mesh is never sent anywhere.
bool BotHidderState::AgentReady() const {
    return navMeshAgent && navMeshAgent->isActiveAndEnabled() && navMeshAgent->isOnNavMesh();
}

void BotHidderState::OnTriggerEnter(engine::Collider* other) {
    if (botHidder) botHidder->OnTriggerEnter(other);
    if (!other || !other->gameObject()->CompareTag(shell::BuildConstants::Tags::Hammer)) return;
    const auto game = HideAndSeekController::Instance();
    if (!game || !game->mapSetUp) {
        engine::Debug::LogError("mapSetUp is not initialized.");
        return;
    }
    // The bot's place among the hider bots: its index in listHidder, the hiding player's entry not counted.
    const PlayerChangeModel* part = PlayerChangeModel::Shared();
    const engine::GameObject* playerObject = part ? part->gameObject() : nullptr;
    int position = -1, seen = 0;
    for (const engine::Ref<engine::GameObject>& entry : game->mapSetUp->listHidder) {
        // The player has no entry in hiderNames, so it must not shift the count. With the list
        // player, A, B and a hit on B, A raises seen to 1 and B gets position 1, the second name.
        if (entry.get() == playerObject) continue;
        if (entry.get() == gameObject()) {
            position = seen;
            break;
        }
        ++seen;
    }
    // A bot already caught is no longer in listHidder and keeps position -1, so a second hit ends
    // here and does not enter the die state again.
    if (position < 0 || position >= static_cast<int>(game->hiderNames.size())) return;
    const std::string seekerName = game->seekerNames.empty()
                                       ? std::string()
                                       : game->seekerNames[static_cast<std::size_t>(engine::Random::Range(
                                             0, static_cast<int>(game->seekerNames.size())))];
    const std::string& hiderName = game->hiderNames[static_cast<std::size_t>(position)];
    const HammerType* hammer = other->gameObject()->GetComponent<HammerType>();
    if (SeekerMoveUi* s = SeekerMoveUi::Get(); s && s->IsLive()) {
        // On the seeker's HUD the hammer tells whether the player made the catch. A bot's hammer
        // does not say whose it is, so the name shown is drawn at random from the seekers.
        if (hammer && hammer->charType == CharType::player)
            s->SetBoardName(hiderName, "You");
        else if (hammer)
            s->SetBoardName(hiderName, seekerName);
    }
    if (HidderMoveUi* h = HidderMoveUi::Get(); h && h->IsLive()) h->SetBoardName(hiderName, seekerName);
    // Must follow the name lookup, because entering this state erases the list entry that gave the
    // position.
    ChangeState(botHidderDie.get());
}

} // namespace HideAndSeek
