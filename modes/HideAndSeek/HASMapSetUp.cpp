/*
 * Runs one round as a state machine that Update advances frame by frame. Awake prepares the camera
 * and player, picks a map and fills the position lists from that map's parents. The round rests in
 * SelectType until another class sets SpawnCharacter, which fills listHidder and listSeeker; Wait
 * and StartGame then spend the two timers, and a win state shows its popup and falls back to
 * SelectType. Hider bots erase themselves from listHidder when hit, so an empty list means the
 * seekers have won. The timers are not refilled here, so a new round goes through ReloadScene.
 */
#include "modes/HideAndSeek/HASMapSetUp.h"

#include "modes/HideAndSeek/HideAndSeekController.h"
#include "modes/HideAndSeek/player/PlayerChangeModel.h"
#include "modes/HideAndSeek/ui/HASPanels.h"
#include "modes/HideAndSeek/HASReach.h"

#include "shell/Camera/FollowPlayer.h"
#include "shell/datas/BuildConstants.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/UIManager.h"
#include "shell/player/AnimatorParameters.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerAnimator.h"
#include "shell/player/PlayerMove.h"
#include "shell/ui/LoadingInGame.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace HideAndSeek {
namespace {

using shell::Fennick_reskin::Player;

// Null while there is no controller or it has no player, so each caller checks the result.
Player* SharedPlayer() {
    const auto controller = shell::GameController::Instance();
    return controller ? controller->player.get() : nullptr;
}

void SetJoystick(bool on) {
    if (Player* p = SharedPlayer(); p && p->playerMove) p->playerMove->useJoystick = on;
}

// The direct children's positions of `parents[index]`, when there is such an entry.
void Children(const std::vector<engine::Ref<engine::GameObject>>& parents, int index,
              std::vector<engine::Vector3>& out) {
    // Cleared before the checks, so a map without a parent entry gives an empty list and not the
    // positions of an earlier call. The index comes from mapType, an unsigned value, so only the
    // upper bound is tested.
    out.clear();
    if (index >= static_cast<int>(parents.size()) || !parents[static_cast<std::size_t>(index)]) return;
    const engine::Transform* parent = parents[static_cast<std::size_t>(index)]->transform();
    for (int i = 0; i < parent->childCount(); ++i)
        out.push_back(parent->GetChild(i)->position());
}

// Spawn point indices 1 .. count-1 in a random order, at most `wanted` of them. A side with fewer free
// points than bots gets as many bots as it has points.
std::vector<int> DrawPoints(int count, int wanted, const char* side) {
    std::vector<int> drawn;
    // Point 0 is left out because SetPosPlayer puts the player there. With 5 points, free is 4, so
    // a wish for 6 bots is cut to 4 and they take points 1 to 4.
    const int free = std::max(count - 1, 0);
    if (wanted > free) {
        engine::Debug::LogWarning("{0}: {1} bots wanted but only {2} spawn points free; spawning {2}", side,
                                  wanted, free);
        wanted = free;
    }
    // Draws again on a duplicate. The loop can end only because wanted is at most the number of
    // distinct indices, which the cut above ensures; with no free point it doesn't run at all.
    while (static_cast<int>(drawn.size()) < wanted) {
        const int index = engine::Random::Range(1, count);
        if (std::find(drawn.begin(), drawn.end(), index) == drawn.end()) drawn.push_back(index);
    }
    return drawn;
}

} // namespace

HASMapSetUp::HASMapSetUp() {
    // Later than HideAndSeekController, which uses -10, so the player and the camera rig exist
    // when Awake calls SetInfo.
    SetExecutionOrder(-5);
}

void HASMapSetUp::SetInfo() {
    if (const auto rig = shell::FollowPlayer::Instance()) {
        rig->ResetCam();
        rig->SetInfo();
    }
    if (HASRandomTypeUi* roulette = HASRandomTypeUi::Get()) roulette->SetInfo();
    Player* player = SharedPlayer();
    if (player) {
        player->SetInfo();
        if (const auto manager = shell::GameManager::Instance())
            manager->GameConfig.playerConfigCollection.SetPlayerConfig(shell::GameType::HideAndSeek, player);
    }
    // Has to come before the three GetAllPos calls, since they read the parents at the index
    // RandomMap stores in mapType.
    RandomMap();
    GetAllPosMove();
    GetAllPosSpawnHidder();
    GetAllPosSpawnSeeker();
    if (PlayerChangeModel* part = PlayerChangeModel::Shared()) {
        // RandomMap has already passed this index on, except when listMap is empty: then mapType
        // keeps its old value and this is the only call.
        part->GetModelChildren(static_cast<int>(mapType));
        part->ActiveHammer(false);
    }
    if (const auto rig = shell::FollowPlayer::Instance()) rig->ResetCamType();
}

void HASMapSetUp::RandomMap() {
    if (listMap.empty()) {
        engine::Debug::LogError("HASMapSetUp: no map to play");
        return;
    }
    const int index = engine::Random::Range(0, static_cast<int>(listMap.size()));
    // All maps are switched off first so that just the drawn one is left active.
    ActiveFalseMap();
    if (const auto& map = listMap[static_cast<std::size_t>(index)]) map->SetActive(true);
    // The position in listMap is the map's identity everywhere: index 2 becomes map3, and the
    // waypoints and spawn points then come from entry 2 of each parent list. These lists must
    // therefore keep the same order.
    mapType = static_cast<HideAndSeek::MapType>(index);
    if (PlayerChangeModel* part = PlayerChangeModel::Shared()) part->GetModelChildren(index);
}

void HASMapSetUp::GetAllPosMove() {
    Children(parrentMove, static_cast<int>(mapType), listBotMove);
}
void HASMapSetUp::GetAllPosSpawnHidder() {
    Children(parrentSpawnHidder, static_cast<int>(mapType), listBotSpawnHidder);
}
void HASMapSetUp::GetAllPosSpawnSeeker() {
    Children(parrentSpawnSeeker, static_cast<int>(mapType), listBotSpawnSeeker);
}

void HASMapSetUp::Start() {
    StartCoroutine(FirstFrame());
}

engine::IEnumerator HASMapSetUp::FirstFrame() {
    // Lets the first frame finish before the state is set, so a state set by other code during
    // that frame is overwritten with SelectType.
    co_await engine::WaitForEndOfFrame();
    ChangeStateMap(HideAndSeekState::SelectType);
}

// EndGame counts as undecided because it names no winner yet; the next Update chooses between
// HidderWin and SeekerWin.
bool HASMapSetUp::IsUndecided() const {
    return hideAndSeekState == HideAndSeekState::Wait || hideAndSeekState == HideAndSeekState::StartGame ||
           hideAndSeekState == HideAndSeekState::EndGame;
}

void HASMapSetUp::UpdateHuds() {
    if (SeekerMoveUi* s = SeekerMoveUi::Get()) s->UpdateText();
    if (HidderMoveUi* h = HidderMoveUi::Get()) h->UpdateText();
}

void HASMapSetUp::Update() {
    switch (hideAndSeekState) {
    case HideAndSeekState::SelectType:
        return;
    case HideAndSeekState::SpawnCharacter:
        // Moves the state on to Wait itself, so this case runs for a single frame. The HUDs are
        // refreshed last, when both lists are filled.
        SpawnCharacter();
        SetPosPlayer();
        UpdateHuds();
        return;
    case HideAndSeekState::Wait: {
        // A seeking player is held still while the hiders spread out. The joystick is given back
        // for either role when the time is up.
        if (Role() == HASPlayerType::seeker) SetJoystick(false);
        timeWait -= engine::Time::deltaTime();
        if (timeWait <= 0) {
            SetJoystick(true);
            ChangeStateMap(HideAndSeekState::StartGame);
        }
        // The cast drops the fraction: 9.98 shows as 9, and a last step to -0.01 shows as 0, not
        // as a negative number.
        SetText(std::to_string(static_cast<int>(timeWait)));
        for (HASMoveUi* hud :
             {static_cast<HASMoveUi*>(HidderMoveUi::Get()), static_cast<HASMoveUi*>(SeekerMoveUi::Get())})
            if (hud && hud->tutorial) hud->tutorial->gameObject()->SetActive(true);
        return;
    }
    case HideAndSeekState::StartGame:
        for (HASMoveUi* hud :
             {static_cast<HASMoveUi*>(HidderMoveUi::Get()), static_cast<HASMoveUi*>(SeekerMoveUi::Get())})
            if (hud && hud->tutorial) hud->tutorial->Close();
        timeStart -= engine::Time::deltaTime();
        SetText(std::to_string(static_cast<int>(timeStart)));
        if (timeStart <= 0) ChangeStateMap(HideAndSeekState::EndGame);
        // Tested after the timer so that it has the last word: if the last hider is caught in the
        // frame the time runs out, SeekerWin replaces EndGame.
        if (listHidder.empty()) ChangeStateMap(HideAndSeekState::SeekerWin);
        return;
    case HideAndSeekState::EndGame:
        // One more frame in which a catch can count. The order is the same as in StartGame, so an
        // empty listHidder again beats the spent timer.
        if (timeStart <= 0) ChangeStateMap(HideAndSeekState::HidderWin);
        if (listHidder.empty()) ChangeStateMap(HideAndSeekState::SeekerWin);
        return;
    case HideAndSeekState::SeekerWin:
        if (SeekerWinUi* popup = SeekerWinUi::Get()) popup->SetInfo();
        // The controller's EndGame is called only when the player is on the winning side;
        // otherwise just the popup appears.
        if (Role() == HASPlayerType::seeker)
            if (const auto game = HideAndSeekController::Instance()) game->EndGame(true);
        // Leaving the win state at once keeps the popup and EndGame from being triggered again on
        // the next frame.
        ChangeStateMap(HideAndSeekState::SelectType);
        return;
    case HideAndSeekState::HidderWin:
        if (HidderWinUi* popup = HidderWinUi::Get()) popup->SetInfo();
        if (Role() == HASPlayerType::hidder)
            if (const auto game = HideAndSeekController::Instance()) game->EndGame(true);
        ChangeStateMap(HideAndSeekState::SelectType);
        return;
    }
}

void HASMapSetUp::SpawnCharacter() {
    engine::Debug::Log("SpawnCharacter");
    const auto manager = shell::GameManager::Instance();
    // Both sides need spawn points: if either list is empty, no bot of either side is spawned.
    if (listBotSpawnHidder.empty()) {
        engine::Debug::LogError("listBotSpawnHidder is null or empty");
    } else if (listBotSpawnSeeker.empty()) {
        engine::Debug::LogError("listBotSpawnSeeker is null or empty");
    } else if (!manager) {
        engine::Debug::LogError("GameManager.Instance is null");
    } else {
        shell::Fennick_reskin::Pool& pool = manager->Pool;
        engine::Transform* parent = parentPool ? parentPool->transform() : transform();
        const auto place = [&](engine::GameObject* bot, const engine::Vector3& at,
                               std::vector<engine::Ref<engine::GameObject>>& side) {
            bot->transform()->SetParent(parent, true);
            // Only x and z come from the spawn point; the height is fixed at 1.
            bot->transform()->SetPosition({at.x, 1, at.z});
            side.emplace_back(bot);
        };
        // Each index is used once, so no two bots of a side share a point. When the pool returns
        // null, the point stays empty and the side is one bot short.
        for (int index : DrawPoints(static_cast<int>(listBotSpawnHidder.size()), numberHidderSpawn, "Hiders"))
            if (engine::GameObject* bot = pool.InstantiateBotHidderState())
                place(bot, listBotSpawnHidder[static_cast<std::size_t>(index)], listHidder);
        for (int index :
             DrawPoints(static_cast<int>(listBotSpawnSeeker.size()), numberSeekerSpawn, "Seekers"))
            if (engine::GameObject* bot = pool.InstantiateBotSeekerState())
                place(bot, listBotSpawnSeeker[static_cast<std::size_t>(index)], listSeeker);
    }
    // Reached after a failed spawn too. Without it Update would come back here and log the same
    // error every frame.
    ChangeStateMap(HideAndSeekState::Wait);
}

void HASMapSetUp::SetPosPlayer() {
    Player* player = SharedPlayer();
    if (!player) return;
    // A player with the role none is treated like a seeker here.
    const std::vector<engine::Vector3>& points =
        Role() == HASPlayerType::hidder ? listBotSpawnHidder : listBotSpawnSeeker;
    // The body is kinematic during the jump so that physics does not act on it between the two
    // positions, then becomes dynamic again. If the side has no points, the player stays at the
    // origin.
    if (player->rb) player->rb->SetIsKinematic(true);
    player->transform()->SetPosition({0, 0, 0});
    if (!points.empty()) player->transform()->SetPosition(points.front());
    if (player->rb) player->rb->SetIsKinematic(false);
}

void HASMapSetUp::SetText(const std::string& text) {
    for (HASMoveUi* hud :
         {static_cast<HASMoveUi*>(HidderMoveUi::Get()), static_cast<HASMoveUi*>(SeekerMoveUi::Get())})
        if (hud && hud->txtStateGame) hud->txtStateGame->SetText(text);
}

// Empties both lists even when there is no manager to take the bots back. Since an empty
// listHidder means a seeker win, calling this in StartGame or EndGame makes the next Update
// declare SeekerWin.
void HASMapSetUp::ReturnAllToPool() {
    const auto manager = shell::GameManager::Instance();
    Player* player = SharedPlayer();
    const auto giveBack = [&](std::vector<engine::Ref<engine::GameObject>>& side, bool hiders) {
        for (const engine::Ref<engine::GameObject>& ref : side) {
            engine::GameObject* go = ref.get();
            if (!go) continue;
            go->transform()->SetPosition({0, 0, 0});
            // The player's own entry stays active and out of the pools.
            if (player && go == player->gameObject()) continue;
            if (!manager) continue;
            if (hiders)
                manager->Pool.DestroyBotHidderState(go);
            else
                manager->Pool.DestroyBotSeekerState(go);
        }
        side.clear();
    };
    giveBack(listHidder, true);
    giveBack(listSeeker, false);
}

void HASMapSetUp::ActiveFalseMap() {
    for (const engine::Ref<engine::GameObject>& map : listMap)
        if (map) map->SetActive(false);
}

void HASMapSetUp::ReloadScene() {
    PlayerChangeModel* part = PlayerChangeModel::Shared();
    if (part) {
        part->UnActiveModel();
        if (part->modelPlayer) part->modelPlayer->SetActive(true);
        if (part->modelMorph) part->modelMorph->SetActive(false);
    }
    // Read before playerType is reset, because the choice of HUD to hide further down still needs
    // the old role.
    const HASPlayerType role = Role();
    if (part) part->playerType = HASPlayerType::none;
    if (Player* player = SharedPlayer(); player && player->playerAnimator && player->playerAnimator->animator)
        player->playerAnimator->animator->SetLayerWeight(shell::AnimatorParameters::kHammerLayer, 0);
    // Done before the unload, while this object's lists can still be reached.
    ReturnAllToPool();
    if (role == HASPlayerType::hidder) {
        if (HidderMoveUi* h = HidderMoveUi::Get()) h->HideInfo();
    } else if (SeekerMoveUi* s = SeekerMoveUi::Get()) {
        s->HideInfo();
    }
    const auto ui = shell::UIManager::Instance();
    shell::LoadingInGame* loading = ui ? ui->LoadingInGame.get() : nullptr;
    if (!loading) {
        engine::Debug::LogError("HASMapSetUp.ReloadScene: no LoadingInGame");
        // The round has been reset by now, but the scene stays loaded, as there is nothing to
        // unload and load it with.
        return;
    }
    loading->UnloadScene(shell::BuildConstants::Scenes::HideAndSeek);
    if (part) part->ActiveHammer(false);
    loading->LoadScene(shell::BuildConstants::Scenes::HideAndSeek, {}, engine::LoadSceneMode::Additive);
}

} // namespace HideAndSeek
