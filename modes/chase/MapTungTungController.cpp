/*
 * Runs a chase round on one map: it fills the map with boosters, bots and monsters from the shared
 * pools, replaces the dead and hands the active ones back at the end. SetInfo does the setup in a
 * fixed order, but bots and monsters join later through coroutines and delayed calls. Deaths are
 * stored with their time, and Update acts on them once the delay is over. The active lists feed
 * the spawn point search and the target list, so they must be current before either is used.
 * ClearMapEntities empties the lists before setup and on disable or destroy.
 */
#include "modes/chase/MapTungTungController.h"

#include "modes/chase/ChaseHud.h"
#include "modes/chase/ChaseText.h"
#include "modes/chase/bots/TTBotController.h"
#include "modes/chase/monsters/MonsterBehavior.h"
#include "modes/chase/monsters/MonsterController.h"
#include "modes/chase/player/FirstPersonController.h"
#include "modes/chase/props/Booster.h"
#include "modes/chase/props/HideObject.h"

#include "shell/datas/BuildConstants.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"

#include "framework/core/WaitUtils.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <unordered_set>

namespace chase {
namespace {
using shell::Fennick_reskin::BoosterType;
using MonsterState = shell::Fennick_reskin::MonsterState;

// Exclusive limit: an entity 0.9 away blocks a point, one exactly 1.0 away does not.
constexpr float kOccupiedDistance = 1.0f;
constexpr float kActivateDelay = 0.1f; // real seconds from a take to a bot's or monster's start
// The size of a round's roster, and the number of active monsters at which RespawnMonster stops.
// PeriodicMonsterSpawn does not test it, so more can be on the map.
constexpr int kRosterMonsters = 3;

shell::GameManager* Manager() {
    return shell::GameManager::Instance().get();
}

const char* StateName(MonsterState s) {
    switch (s) {
    case MonsterState::Idle:
        return "Idle";
    case MonsterState::Move:
        return "Move";
    case MonsterState::Attack:
        return "Attack";
    case MonsterState::Follow:
        return "Follow";
    case MonsterState::Die:
        return "Die";
    }
    // Reached only by a value outside the enumerators above. The switch has no default, which lets
    // a compiler warn when a new state is not handled.
    return "Idle";
}

template <class T> bool Contains(const std::vector<T>& v, const T& x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

// Removes every entry that refers to x and keeps the order of the rest; a missing x changes
// nothing.
template <class T> void Erase(std::vector<engine::Ref<T>>& v, const T* x) {
    v.erase(std::remove_if(v.begin(), v.end(), [x](const engine::Ref<T>& r) { return r.get() == x; }),
            v.end());
}
} // namespace

MapTungTungController::MapTungTungController() {
    GameType = shell::GameType::RozaRoviZiZav;
}

// Picks with equal chance among the points that no listed entity stands near. Live positions
// decide, not where something was spawned, so a bot walking past blocks a point and one that has
// left frees it. Empty refs are skipped, and the result is null when no point is free.
template <class T>
engine::Transform*
MapTungTungController::GetUnoccupiedSpawnPoint(const std::vector<engine::Ref<engine::Transform>>& points,
                                               const std::vector<engine::Ref<T>>& activeEntities) {
    std::vector<engine::Transform*> free;
    for (const engine::Ref<engine::Transform>& point : points) {
        if (!point) continue;
        bool occupied = false;
        // An entity counts where it stands, also one already back in the pool.
        for (const engine::Ref<T>& e : activeEntities)
            if (e && engine::Distance(e->transform()->position(), point->position()) < kOccupiedDistance) {
                occupied = true;
                break;
            }
        if (!occupied) free.push_back(point.get());
    }
    if (free.empty()) return nullptr;
    // Counts on an exclusive upper bound: three free points give index 0, 1 or 2.
    return free[engine::Random::Range(0, static_cast<int>(free.size()))];
}

// The template's body is in this source file, so other files can link only against the entity
// types instantiated here. A new type needs its own line.
template engine::Transform*
MapTungTungController::GetUnoccupiedSpawnPoint<Booster>(const std::vector<engine::Ref<engine::Transform>>&,
                                                        const std::vector<engine::Ref<Booster>>&);
template engine::Transform* MapTungTungController::GetUnoccupiedSpawnPoint<TTBotController>(
    const std::vector<engine::Ref<engine::Transform>>&, const std::vector<engine::Ref<TTBotController>>&);
template engine::Transform* MapTungTungController::GetUnoccupiedSpawnPoint<MonsterController>(
    const std::vector<engine::Ref<engine::Transform>>&, const std::vector<engine::Ref<MonsterController>>&);

void MapTungTungController::Start() {
    SetInfo();
}

void MapTungTungController::SetInfo() {
    // Clearing first lets the setup run again on a map already in play without leaving pooled
    // objects behind.
    ClearMapEntities();
    const auto controller = shell::GameController::Instance();
    if (controller) controller->GameType = GameType;
    _isGameStarted = false;
    // The player is looked up before boosters and targets are handled: SpawnBooster leaves out the
    // type in use, and the target list starts with the player.
    playerController = nullptr;
    if (controller && controller->chaseModePlayer)
        playerController = controller->chaseModePlayer->GetComponent<Talvenor::FirstPersonController>();
    // Stays off until SetPositionPlayer has moved the player to the start point.
    if (playerController && playerController->_controller) playerController->_controller->SetEnabled(false);
    SpawnInitialBoosters();
    if (shell::GameManager* manager = Manager())
        manager->GameConfig.lightingDataCollection.SetLightingData(GameType);
    StartCoroutine(SpawnInitialAIs());
    // No bot has joined yet, as the coroutine above adds them after its waits, so the list holds
    // the player at most.
    UpdatePotentialTargets();
    ChaseHud::TimeCountSetInfo();
    StartGame();
    SpawnInitialMonsters();
    StartCoroutine(PeriodicMonsterSpawn());
    const int level = Manager() ? Manager()->PlayerProfile->TungTungChaseProfile.Level : 1;
    nameCurrentScene_ = std::string(shell::BuildConstants::Scenes::kChaseMapPrefix) + std::to_string(level);
    if (controller) controller->sceneString = nameCurrentScene_;
    const std::vector<MonsterType>* selected = Manager() ? &Manager()->selectedMonsters : nullptr;
    // SpawnInitialMonsters has run by now and replaces a selection of the wrong size when it can.
    // Two selected with five available therefore pass this test; the error remains for when it
    // returned before drawing three.
    if (selected && selected->size() == kRosterMonsters) {
        for (MonsterType type : *selected)
            SetNextGameMonster(type);
    } else {
        engine::Debug::LogError("MapTungTungController: Expected 3 selected monsters, got {0}",
                                selected ? selected->size() : 0);
    }
    StartCoroutine(SetPositionPlayer());
    if (playerController) playerController->PlayerSetinfo();
}

// Nothing in the chase calls it, so a chase round tracks no "play_level".
void MapTungTungController::LoadGame() {
    SetInfo();
    GameBase::LoadGame();
}

// Opens the gate that Update and PeriodicMonsterSpawn check. In SetInfo this runs before the
// monsters are spawned, so there the loop finds nobody to unpause; ResetMonsterState clears the
// flag on those that follow.
void MapTungTungController::StartGame() {
    _isGameStarted = true;
    for (const engine::Ref<MonsterController>& m : activeMonsters)
        if (m) m->_isUpdatesPaused = false;
}

// --- registration

void MapTungTungController::RegisterMonster(MonsterController* monster) {
    // A monster already listed is not added twice, so StartMonster may run again on the same one.
    if (!monster || Contains(activeMonsters, engine::Ref<MonsterController>(monster))) return;
    activeMonsters.emplace_back(monster);
}

void MapTungTungController::UnregisterMonster(MonsterController* monster) {
    Erase(activeMonsters, monster);
}

void MapTungTungController::RegisterMonsterDeath(MonsterController* monster, MonsterType, float deathTime) {
    // One entry per monster: a second report before the respawn restarts the delay instead of
    // queueing another respawn. The active list is left alone here, and UnregisterMonster is what
    // takes the monster off it.
    for (auto& [m, time] : deadMonsters)
        if (m.get() == monster) {
            time = deathTime;
            return;
        }
    deadMonsters.emplace_back(monster, deathTime);
}

void MapTungTungController::RegisterAIDeath(TTBotController* ai, float deathTime) {
    // Taken off the active list first, so that the target rebuild at the end no longer finds the
    // dead bot there.
    Erase(activeAIs, ai);
    bool found = false;
    for (auto& [bot, time] : deadAIs)
        if (bot.get() == ai) {
            time = deathTime;
            found = true;
        }
    if (!found) deadAIs.emplace_back(ai, deathTime);
    UpdatePotentialTargets();
}

void MapTungTungController::AssignRoute(TTBotController* ai) {
    std::vector<int> candidates;
    for (int i = 0; i < static_cast<int>(routes.size()); ++i) {
        const auto it = routeAssignments.find(i);
        // A route takes two bots: no count, then 1, and at 2 it drops out. When no route is left
        // the bot gets none here, yet ActivateBotLater still starts it.
        if (it == routeAssignments.end() || it->second <= 1) candidates.push_back(i);
    }
    if (candidates.empty() || !ai) return;
    const int index = candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
    Route* route = routes[index].get();
    if (!route || route->waypoints.empty()) return;
    ai->SetRoute(route, index);
    // The index operator creates a count of 0 on first use, so the first bot brings it to 1.
    // Counting comes after the checks, so an empty route that was drawn costs nothing.
    ++routeAssignments[index];
}

// Neither argument is used, because the rebuild asks the hiding places themselves. A place must
// therefore have recorded the change before it calls this.
void MapTungTungController::SetTargetHidden(engine::Transform*, bool) {
    UpdatePotentialTargets();
}

void MapTungTungController::UnregisterBooster(Booster* booster) {
    Erase(activeBoosters, booster);
}

// --- boosters

void MapTungTungController::SpawnInitialBoosters() {
    if (boosterTransforms.empty()) return;
    activeBoosters.clear();
    // A copy, because used points are struck off below while the full list is still needed for
    // later spawns.
    std::vector<engine::Ref<engine::Transform>> points = boosterTransforms;
    // At most one attempt per point: six boosters wanted on four points make four attempts. A
    // failed attempt is not repeated here; Update fills the gap later.
    const int attempts = std::min(initialBoosterCount, static_cast<int>(boosterTransforms.size()));
    for (int i = 0; i < attempts && !points.empty(); ++i) {
        engine::Transform* point = GetUnoccupiedSpawnPoint(points, activeBoosters);
        if (!point) continue;
        if (Booster* b = SpawnBooster(point->position())) {
            activeBoosters.emplace_back(b);
            Erase(points, point);
        }
    }
}

// Gives up quietly when no point is free. Update calls it again in the next frame while boosters
// are lacking, so nothing needs to be queued.
void MapTungTungController::SpawnBoosterAtRandomTransform() {
    if (boosterTransforms.empty()) return;
    engine::Transform* point = GetUnoccupiedSpawnPoint(boosterTransforms, activeBoosters);
    if (!point) return;
    if (Booster* b = SpawnBooster(point->position())) activeBoosters.emplace_back(b);
}

// Shield, speed and box equally likely (two entries each), never the type the player is using.
Booster* MapTungTungController::SpawnBooster(const engine::Vector3& position) {
    shell::GameManager* manager = Manager();
    if (!manager) return nullptr;
    const BoosterType current = playerController ? playerController->CurrentBooster() : BoosterType::none;
    std::vector<BoosterType> candidates;
    for (BoosterType type : {BoosterType::shield, BoosterType::speedUp, BoosterType::speedUp,
                             BoosterType::shield, BoosterType::Box, BoosterType::Box}) {
        // The enumerator's value doubles as the index into the pool's lists, so their order must
        // match. A type with no list or an empty one is left out.
        const std::size_t i = static_cast<std::size_t>(type);
        if (i < manager->Pool.boosters.size() && !manager->Pool.boosters[i].empty() && type != current)
            candidates.push_back(type);
    }
    if (candidates.empty()) return nullptr;
    // With all three pooled and the player using the shield, two speedUp and two Box entries
    // remain, so each has a chance of 1 in 2.
    const BoosterType type = candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
    Booster* b = manager->Pool.InstantiateBooster<Booster>(type, position);
    // ClearMapEntities returns the booster under this type, so it has to match the list it was
    // taken from.
    if (b) b->boosterType = type;
    return b;
}

// --- bots

engine::IEnumerator MapTungTungController::SpawnInitialAIs() {
    if (respawnTransforms.empty() || routes.empty()) co_return;
    // A second run waits for the first to finish, since both fill the same active list and the
    // same candidates.
    while (isSpawning)
        co_await framework::WaitUtils::WaitForFrame;
    isSpawning = true;
    activeAIs.clear();
    // A member and not a local, because the delayed starts erase from it through a pointer and the
    // last of them can run after this coroutine has ended.
    botCandidates_ = respawnTransforms;
    for (int i = 0; i < initialAICount && !botCandidates_.empty(); ++i) {
        // At normal speed this wait outlasts the 0.1 s start delay, so the previous bot is listed
        // and its point struck off before the next choice. A pass that finds no free point is used
        // up: five passes with one blocked give four bots.
        co_await framework::WaitUtils::Wait0p5Sec;
        engine::Transform* point = GetUnoccupiedSpawnPoint(botCandidates_, activeAIs);
        if (!point) continue;
        if (TTBotController* bot = SpawnAI(point->position())) {
            bot->ResetAI();
            ActivateBotLater(bot, point, &botCandidates_);
        }
    }
    isSpawning = false;
}

// Joins the round 0.1 s (real time) after the take; nothing once the controller is gone or disabled.
void MapTungTungController::ActivateBotLater(TTBotController* bot, engine::Ref<engine::Transform> usedPoint,
                                             std::vector<engine::Ref<engine::Transform>>* candidates) {
    // Refs instead of raw pointers, so the callback can tell whether the controller or the bot has
    // gone in the meantime.
    const engine::Ref<MapTungTungController> self(this);
    const engine::Ref<TTBotController> ref(bot);
    engine::Tweens::DelayedCall(kActivateDelay, [self, ref, usedPoint, candidates] {
        if (!self || !self->enabled() || !ref) return;
        self->AssignRoute(ref.get());
        // Must come before the target rebuild, which walks this list; otherwise the new bot would
        // not be a target until the next rebuild.
        self->activeAIs.push_back(ref);
        ref->StartBehavior();
        self->UpdatePotentialTargets();
        if (candidates) Erase(*candidates, usedPoint.get());
    }).SetLink(this);
}

// Returns null without a manager or when the pool gives no bot. The bot is placed but not yet in
// the active list; the caller passes it to ActivateBotLater for that.
TTBotController* MapTungTungController::SpawnAI(const engine::Vector3& position) {
    shell::GameManager* manager = Manager();
    TTBotController* bot = manager ? manager->Pool.InstantiateTTBotController<TTBotController>() : nullptr;
    if (!bot) return nullptr;
    bot->transform()->SetPosition(position);
    bot->Init();
    return bot;
}

// The argument is not used: whichever bot the pool gives takes the dead one's place. Update has
// already erased the entry, so a respawn that finds no free point is not tried again.
void MapTungTungController::RespawnAI(TTBotController*) {
    if (respawnTransforms.empty()) return;
    engine::Transform* point = GetUnoccupiedSpawnPoint(respawnTransforms, activeAIs);
    if (!point) return;
    if (TTBotController* bot = SpawnAI(point->position())) {
        bot->ResetAI();
        ActivateBotLater(bot, nullptr, nullptr);
    }
}

// --- targets

bool MapTungTungController::IsTransformHidden(const engine::Transform* target) const {
    for (const engine::Ref<HideObject>& place : hideObjects)
        if (place && place->IsTransformHidden(target)) return true;
    return false;
}

// Rebuilt from nothing each time, so dead, inactive and hidden entries drop out without being
// tracked one by one. It has to be called after each change to the active bots or to who is
// hiding.
void MapTungTungController::UpdatePotentialTargets() {
    potentialTargets.clear();
    if (playerController && !IsTransformHidden(playerController->transform()))
        potentialTargets.emplace_back(playerController->transform());
    for (const engine::Ref<TTBotController>& bot : activeAIs)
        if (bot && bot->gameObject()->activeInHierarchy() && !IsTransformHidden(bot->transform()))
            potentialTargets.emplace_back(bot->transform());
}

// --- monsters

void MapTungTungController::SpawnInitialMonsters() {
    if (monsterTransforms.empty()) {
        engine::Debug::LogWarning("MapTungTungController: No monster transforms available.");
        return;
    }
    activeMonsters.clear();
    shell::GameManager* manager = Manager();
    if (!manager) return;
    // A reference, so a roster drawn below is written back to the manager, where SetInfo checks it
    // afterwards.
    std::vector<MonsterType>& selected = manager->selectedMonsters;
    if (selected.size() != kRosterMonsters) {
        std::vector<MonsterType> available = GetAvailableMonsters();
        if (available.size() < kRosterMonsters) {
            engine::Debug::LogWarning("MapTungTungController: Only {0} monsters available, need 3.",
                                      available.size());
            return;
        }
        // Draws three by giving each entry a random key and sorting, which takes an entry at most
        // once. Keys 0.7, 0.2, 0.9 and 0.4 for the first to fourth entry select the second, fourth
        // and first.
        std::vector<std::pair<float, MonsterType>> keyed;
        for (MonsterType t : available)
            keyed.emplace_back(engine::Random::value(), t);
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        selected.clear();
        for (int i = 0; i < kRosterMonsters; ++i)
            selected.push_back(keyed[i].second);
    }
    // Every choice is made in this frame, before the delayed starts: two monsters may share a point.
    std::vector<engine::Ref<engine::Transform>> points = monsterTransforms;
    // Limited by the points as well: three selected monsters on a map with two points give two,
    // and the third is left out.
    const int count = std::min(kRosterMonsters, static_cast<int>(monsterTransforms.size()));
    for (int i = 0; i < count; ++i) {
        engine::Transform* point = GetUnoccupiedSpawnPoint(points, activeMonsters);
        if (!point) {
            engine::Debug::LogWarning("MapTungTungController: No available spawn point for monster.");
            continue;
        }
        MonsterController* monster =
            manager->Pool.InstantiateMonster<MonsterController>(selected[i], point->position());
        if (!monster) continue;
        ResetMonsterState(monster);
        const engine::Ref<MapTungTungController> self(this);
        const engine::Ref<MonsterController> ref(monster);
        // The monster is reset at once but listed only when this fires. Init runs before
        // StartMonster, so the target and the Follow state set there come last.
        engine::Tweens::DelayedCall(kActivateDelay, [self, ref] {
            if (!self || !self->enabled() || !ref) return;
            ref->Init();
            self->StartMonster(ref.get());
        }).SetLink(this);
    }
    // Drops a request made before this roster; SetInfo passes the selected types on again
    // afterwards.
    forcedMonsterType.reset();
    std::string names;
    for (MonsterType t : selected)
        names += (names.empty() ? "" : ", ") + std::string(shell::EnumName(t));
    engine::Debug::Log("MapTungTungController: Spawned monsters: " + names);
}

// Registered, alive, moving and following its nearest target.
void MapTungTungController::StartMonster(MonsterController* monster) {
    RegisterMonster(monster);
    monster->isDead = false;
    if (monster->navMeshAgent && monster->navMeshAgent->isOnNavMesh())
        monster->navMeshAgent->SetIsStopped(false);
    if (monster->botanim) monster->botanim->Move();
    // The target is chosen before the state changes, so Follow begins with it already set.
    // ResetMonsterState keeps the same order.
    monster->target = monster->FindClosestTarget();
    monster->ChangeState(MonsterState::Follow);
}

engine::IEnumerator MapTungTungController::PeriodicMonsterSpawn() {
    for (;;) {
        // The wait comes first, so the first extra monster appears one full interval after setup.
        // Every "continue" below also costs a whole interval before the next try.
        co_await engine::WaitForSeconds(TimeMonsterSpawn);
        while (!_isGameStarted)
            co_await framework::WaitUtils::WaitForFrame;
        shell::GameManager* manager = Manager();
        if (monsterTransforms.empty() || !manager) continue;
        const std::vector<MonsterType> unlocked = GetUnlockedMonsterTypes();
        std::vector<MonsterType> candidates = GetAvailableMonsterTypes(unlocked);
        // Types not on the map are preferred. Once all unlocked types are active, any of them may
        // come a second time.
        if (candidates.empty()) candidates = unlocked;
        if (candidates.empty()) {
            forcedMonsterType.reset();
            continue;
        }
        // A requested type counts only if it is a candidate: when it is already on the map while
        // another unlocked type is not, the draw is random instead. The request is used up either
        // way, even if no spawn point is found below.
        const MonsterType type =
            forcedMonsterType && Contains(candidates, *forcedMonsterType)
                ? *forcedMonsterType
                : candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
        forcedMonsterType.reset();
        engine::Transform* point = GetUnoccupiedSpawnPoint(monsterTransforms, activeMonsters);
        if (!point) continue;
        MonsterController* monster =
            manager->Pool.InstantiateMonster<MonsterController>(type, point->position());
        if (!monster) continue;
        monster->Init();
        StartMonster(monster);
    }
}

void MapTungTungController::ResetMonsterState(MonsterController* monster) {
    // A pooled monster keeps flags from its last use, and ClearMapEntities marks monsters dead
    // before returning them, so without this a reused one would start out dead.
    monster->isDead = monster->isStunned = monster->_isUpdatesPaused = false;
    if (monster->navMeshAgent && monster->navMeshAgent->isOnNavMesh()) monster->navMeshAgent->ResetPath();
    if (monster->botanim) monster->botanim->Move();
    monster->ResetAI();
    monster->target = monster->FindClosestTarget();
    monster->ChangeState(MonsterState::Follow);
    // There may be no target, in which case the log shows an empty text instead of reading a null
    // pointer.
    const std::string targetAt = monster->target ? text::Vec(monster->target->position()) : "";
    engine::Debug::Log(
        "Reset monster {0} state: Position={1}, Target={2}, State={3}",
        std::string(shell::EnumName(monster->monsterType)), text::Vec(monster->transform()->position()),
        targetAt, StateName(monster->Behaviour ? monster->Behaviour->GetCurrentState() : MonsterState::Idle));
}

void MapTungTungController::RespawnMonster(MonsterController* monster) {
    shell::GameManager* manager = Manager();
    // Periodic spawns may have filled the map since the death. With three or more active the
    // respawn is dropped, and Update does not repeat it.
    if (monsterTransforms.empty() || activeMonsters.size() >= kRosterMonsters || !manager) return;
    // Any point may be drawn here, even an occupied one, unlike in the other spawns.
    engine::Transform* point =
        monsterTransforms[engine::Random::Range(0, static_cast<int>(monsterTransforms.size()))].get();
    if (!point) return;
    // Only the type is taken from the dead monster; the pool decides which object comes back.
    MonsterController* fresh =
        manager->Pool.InstantiateMonster<MonsterController>(monster->monsterType, point->position());
    if (!fresh) return;
    ResetMonsterState(fresh);
    fresh->Init();
    StartMonster(fresh);
}

// Follows the same rule and order as UnlockedMonsterSet in ChasePlay, so a change to what counts
// as unlocked has to be made in both.
std::vector<shell::MonsterType> MapTungTungController::GetUnlockedMonsterTypes() const {
    std::vector<MonsterType> out;
    shell::GameManager* manager = Manager();
    if (!manager) return out;
    for (const shell::RawMonsterData& row : manager->rawMonsterData.rawMonsterDatas)
        if (row.UnlockType == shell::UnlockType::Unlocked && !Contains(out, row.MonsterType))
            out.push_back(row.MonsterType);
    for (MonsterType t : manager->PlayerProfile->TungTungChaseProfile.UnlockedMonsters)
        if (!Contains(out, t)) out.push_back(t);
    return out;
}

std::vector<shell::MonsterType>
MapTungTungController::GetAvailableMonsterTypes(const std::vector<MonsterType>& unlocked) const {
    std::vector<MonsterType> out;
    for (MonsterType t : unlocked) {
        // A single active monster of a type is enough to rule that type out; empty refs are passed
        // over.
        const bool active =
            std::any_of(activeMonsters.begin(), activeMonsters.end(),
                        [t](const engine::Ref<MonsterController>& m) { return m && m->monsterType == t; });
        if (!active) out.push_back(t);
    }
    return out;
}

// Narrower than GetUnlockedMonsterTypes: a row counts only if the profile lists its monster, even
// when the row is unlocked from the start. The result is in row order, and a profile entry without
// a row is left out.
std::vector<shell::MonsterType> MapTungTungController::GetAvailableMonsters() const {
    std::vector<MonsterType> out;
    shell::GameManager* manager = Manager();
    if (!manager) return out;
    const auto& unlocked = manager->PlayerProfile->TungTungChaseProfile.UnlockedMonsters;
    for (const shell::RawMonsterData& row : manager->rawMonsterData.rawMonsterDatas)
        if (Contains(unlocked, row.MonsterType)) out.push_back(row.MonsterType);
    return out;
}

engine::IEnumerator MapTungTungController::SetPositionPlayer() {
    co_await framework::WaitUtils::Wait0p2Sec;
    if (!playerController || !playerStartPos) co_return;
    // Moved while _controller is still off, and switched on afterwards, so it starts from the new
    // position.
    playerController->transform()->SetPosition(playerStartPos->position());
    if (playerController->_controller) playerController->_controller->SetEnabled(true);
}

// --- per frame

void MapTungTungController::Update() {
    if (!_isGameStarted) return;
    // At most one booster per frame: three missing ones come back over three frames if points are
    // free.
    if (static_cast<int>(activeBoosters.size()) < initialBoosterCount) SpawnBoosterAtRandomTransform();
    const float now = engine::Time::time();
    for (std::size_t i = 0; i < deadAIs.size();) {
        // A bot that died at 12 s with a delay of 5 s comes back in the first frame at or after 17
        // s.
        if (deadAIs[i].second + respawnDelay <= now) {
            TTBotController* bot = deadAIs[i].first.get();
            // The next entry slides into this slot, so i advances only in the other branch.
            // Advancing here as well would skip an entry.
            deadAIs.erase(deadAIs.begin() + static_cast<std::ptrdiff_t>(i));
            RespawnAI(bot);
        } else {
            ++i;
        }
    }
    for (std::size_t i = 0; i < deadMonsters.size();) {
        if (deadMonsters[i].second + monsterRespawnDelay <= now) {
            // A copy of the ref, because erasing the entry on the next line destroys the original.
            const engine::Ref<MonsterController> dead = deadMonsters[i].first;
            deadMonsters.erase(deadMonsters.begin() + static_cast<std::ptrdiff_t>(i));
            if (dead) RespawnMonster(dead.get());
        } else {
            ++i;
        }
    }
}

// --- emptying

void MapTungTungController::ClearMapEntities() {
    // Without a manager nothing can be returned to the pools, but the lists are still emptied.
    shell::GameManager* manager = Manager();
    std::unordered_set<int> returned; // each object goes back once, however often it is listed
    const auto once = [&returned](engine::GameObject* go) {
        // True only the first time an id is seen. The callers test it last, so an object is noted
        // only when it is really being returned.
        return returned.insert(go->GetInstanceID()).second;
    };
    for (const engine::Ref<TTBotController>& bot : activeAIs)
        if (bot && manager && once(bot->gameObject()))
            manager->Pool.DestroyTTBotController(bot->gameObject());
    activeAIs.clear();
    // Emptied along with the active list, or Update would respawn this round's dead in the next
    // one.
    deadAIs.clear();
    routeAssignments.clear();
    for (const engine::Ref<MonsterController>& m : activeMonsters) {
        if (!m) continue;
        m->isDead = true;
        if (manager && once(m->gameObject())) manager->Pool.DestroyMonster(m->monsterType, m->gameObject());
    }
    activeMonsters.clear();
    deadMonsters.clear();
    // A booster can still be listed after it has left the map; such a one is dropped from the list
    // without being returned here.
    for (const engine::Ref<Booster>& b : activeBoosters)
        if (b && b->IsOnMap() && manager && once(b->gameObject()))
            manager->Pool.DestroyBooster(b->boosterType, b->gameObject());
    activeBoosters.clear();
    potentialTargets.clear();
}

void MapTungTungController::OnDisable() {
    ClearMapEntities();
}
// May follow OnDisable; the second pass then finds empty lists and returns nothing twice.
void MapTungTungController::OnDestroy() {
    ClearMapEntities();
}

} // namespace chase
