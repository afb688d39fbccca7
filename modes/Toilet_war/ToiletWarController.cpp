/*
 * Runs a match from spawning to its end panel. LoadGame clears leftovers and looks up the player,
 * StartGame fills the lists and starts the intro, and Go enters Playing and starts the clock.
 * Deaths arrive as events in OnHumanDie, which shrinks the lists and calls WinGame or LoseGame.
 * Those two act only while the state is Playing and outcome_ is Open, so the first result stands;
 * whatever happened outside Playing is picked up by EnterPlaying. Revive reopens a match lost by
 * death and lets the clock run on from where it stopped.
 */
#include "modes/Toilet_war/ToiletWarController.h"

#include "modes/Toilet_war/BotTw/AIBoss/TWBossBehaviour.h"
#include "modes/Toilet_war/BotTw/AIBoss/TwBossToiletController.h"
#include "modes/Toilet_war/BotTw/BotOnline/TWBotOnlineController.h"
#include "modes/Toilet_war/BotTw/BotOnline/TWBotToiletOnlineBehavior.h"
#include "modes/Toilet_war/Data/TWConfig.h"
#include "modes/Toilet_war/Object/TWHealBox.h"
#include "modes/Toilet_war/TWFireBall.h"
#include "modes/Toilet_war/TWMissile.h"
#include "modes/Toilet_war/UI/TWScoreboardControl.h"
#include "modes/Toilet_war/UI/ToiletWarPanel.h"

#include "shell/Camera/FollowPlayer.h"
#include "shell/content/ShellTemplates.h"
#include "shell/manager/AudioManager.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/UIManager.h"
#include "shell/player/BtnBooster.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerAnimator.h"
#include "shell/player/PlayerBooster.h"
#include "shell/player/PlayerHealth.h"
#include "shell/player/PlayerMove.h"
#include "shell/ui/AdsBreakPanel.h"
#include "shell/ui/LosePanel.h"
#include "shell/ui/RevivePanel.h"
#include "shell/ui/WinPanel.h"

#include "framework/core/EventManager.h"
#include "framework/lib/SceneObjectUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <unordered_map>

namespace Toilet_war {
namespace {

using shell::GameType;
constexpr float kEndDelay = 3;    // seconds of real time before an end panel
constexpr float kIntroReady = 2;  // seconds of Ready
constexpr float kIntroGo = 1;     // seconds of Go
constexpr float kBotGiveBack = 2; // seconds a dead bot stays
constexpr int kWinGold = 200;

// The map is built on first use, so templates can be registered during static initialisation, in
// whatever order the source files are initialised.
std::unordered_map<std::string, ToiletAttackType>& BossTemplates() {
    static std::unordered_map<std::string, ToiletAttackType> templates;
    return templates;
}

shell::Fennick_reskin::Pool* SharedPool() {
    const auto manager = shell::GameManager::Instance();
    return manager ? &manager->Pool : nullptr;
}

shell::UIManager* Ui() {
    return shell::UIManager::Instance().get();
}

// A pool slot still holding the stand-in the later content replaces.
bool IsStandIn(const std::string& templ) {
    return templ.empty() || templ == shell::kPlaceholderTemplate;
}

// Draws from the enclosing cube until a point falls inside the sphere: (0.9, 0.9, 0) has a squared
// length of 1.62 and is drawn again. About 52% of the draws pass, so two are needed on average.
engine::Vector3 InsideUnitSphere() {
    for (;;) {
        const engine::Vector3 p(engine::Random::Range(-1.f, 1.f), engine::Random::Range(-1.f, 1.f),
                                engine::Random::Range(-1.f, 1.f));
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1) return p;
    }
}

// Places an agent's object without dragging its agent along the way.
void PlaceAgent(engine::GameObject* go, const engine::Vector3& at) {
    auto* agent = go->GetComponent<engine::NavMeshAgent>();
    if (agent) agent->SetEnabled(false);
    go->transform()->SetPosition(at);
    if (agent) agent->SetEnabled(true);
}

// Runs `fn` on the brain of every listed agent whose controller is of type Agent.
template <class Agent, class Fn>
void ForEachBrain(const std::vector<engine::Ref<engine::GameObject>>& list, Fn fn) {
    // The loop walks the list itself, so fn must not add or remove entries.
    for (const auto& go : list)
        if (go)
            if (auto* agent = go->GetComponent<Agent>(); agent && agent->behaviour) fn(*agent->behaviour);
}

// Removes the first entry that is this very object and leaves the list alone if there is none.
// OnHumanDie compares sizes to tell the two cases apart.
void RemoveFrom(std::vector<engine::Ref<engine::GameObject>>& list, const engine::GameObject* go) {
    const auto it = std::find_if(list.begin(), list.end(), [go](const auto& r) { return r.get() == go; });
    if (it != list.end()) list.erase(it);
}

} // namespace

ToiletWarController::ToiletWarController() {
    GameType = GameType::ToiletWar;
}

void ToiletWarController::RegisterBossTemplate(std::string name, ToiletAttackType attackType) {
    // Registering a name again replaces its attack type.
    BossTemplates()[std::move(name)] = attackType;
}

void ToiletWarController::Init() {
    GameBase::Init();
    LoadGame();
}

void ToiletWarController::Start() {
    StartGame();
}

void ToiletWarController::OnEnable() {
    framework::EventManager::Instance().AddListener(this, &ToiletWarController::OnHumanDie);
}

void ToiletWarController::OnDisable() {
    framework::EventManager::Instance().RemoveListener(this, &ToiletWarController::OnHumanDie);
    HidePanel();
}

void ToiletWarController::OnDestroy() {
    DestroyAllBot();
}

void ToiletWarController::LoadGame() {
    GameBase::LoadGame();
    DestroyAllBot();
    SetInfo();
}

void ToiletWarController::SetInfo() {
    toiletWarState = ToiletWarState::None;
    const auto controller = shell::GameController::Instance();
    // Without a GameController the player is an empty reference, which is why the other methods
    // test it before use.
    player = controller ? controller->player : engine::Ref<shell::Fennick_reskin::Player>();
    if (player) {
        player->SetInfo();
        if (const auto rig = shell::FollowPlayer::Instance()) rig->SetInfo();
        if (player->playerHealth) player->playerHealth->StopAllRoutinesInlava();
        if (const auto manager = shell::GameManager::Instance())
            manager->GameConfig.playerConfigCollection.SetPlayerConfig(GameType::ToiletWar, player.get());
    }
    if (auto* panel = ToiletWarPanel::Current()) panel->SetInfo();
    nameCurrentScene_ = TWConfig::Current().GetSceneByLevel();
    if (controller) {
        controller->indexScene = framework::SceneObjectUtils::GetSceneIndexByName(nameCurrentScene_);
        controller->sceneString = nameCurrentScene_;
    }
}

// Playing does not begin here but in Go, after the intro. A death before that decides nothing yet;
// EnterPlaying looks at the lists and the player once play starts.
void ToiletWarController::StartGame() {
    auto* panel = ToiletWarPanel::Current();
    if (panel) panel->SetInfo();
    if (player && player->playerBooster) player->playerBooster->RemoveAllBooster();
    occupiedPositions.clear();
    SpawnMonster();
    SpawnBot();
    SpawnHealBox();
    if (panel && panel->scoreboardControl) panel->scoreboardControl->UpdateTime(timeGame);
    if (player) {
        if (auto* health = player->playerHealth.get()) {
            health->ShowHealthBar(true);
            health->ShowYouTxt(true);
            health->SetHeathBar(player->playerConfig.hp);
        }
        if (auto* animator = player->playerAnimator.get()) {
            animator->Moving(false);
            animator->SetIDle();
        }
    }
    SetPositionPlayer();
    // Comes after the spawns, so that the scoreboard is refreshed with filled lists.
    RefreshScoreboard();
    ReadyGo();
}

// --- spawning

void ToiletWarController::SpawnMonster() {
    // The upper bound is exclusive, as the index draws below rely on. So n is 15 or 16, and with
    // the two fireball bosses taken off, 13 or 14 plain attackers follow.
    const int n = engine::Random::Range(15, 17);
    SpawnMonsterFireBall();
    for (int i = 0; i < n - 2; ++i)
        SpawnBoss(ToiletAttackType::Attack);
}

void ToiletWarController::SpawnMonsterFireBall() {
    for (int i = 0; i < 2; ++i)
        SpawnBoss(ToiletAttackType::FireBall);
}

// Only a boss that reaches listBoss counts towards the win. A missing template, a failed
// instantiation or a template without the controller component ends the spawn before that.
void ToiletWarController::SpawnBoss(ToiletAttackType type) {
    const engine::Vector3 at = GetUniqueRandomPosition(RandomMonsterPos(), kSpawnRadius, kSpawnSpacing);
    const std::string* templ = GetBossByTypeAttackRandom(type);
    if (!templ) return;
    // The boss becomes a child of this object, which is how DestroyAllBot finds it later, even
    // after its death has taken it off listBoss.
    engine::GameObject* go = engine::Instantiate(*templ, transform());
    if (!go) return;
    auto* boss = go->GetComponent<TwBossToiletController>();
    if (!boss) {
        engine::Debug::LogError("Boss template \"{0}\" has no TwBossToiletController", *templ);
        engine::Object::Destroy(go);
        return;
    }
    boss->SetInfo();
    PlaceAgent(go, at);
    boss->UpdateHp();
    listBoss.emplace_back(go);
}

// Collects the pool's templates registered with this type and draws one evenly; a name listed
// twice in the pool has twice the chance. The result points into the pool's own list, so it is
// good only while that list stays unchanged.
const std::string* ToiletWarController::GetBossByTypeAttackRandom(ToiletAttackType type) const {
    std::vector<const std::string*> matching;
    if (const auto* pool = SharedPool()) {
        for (const std::string& name : pool->twBossToiletController) {
            // A name never registered matches neither type and is passed over.
            const auto it = BossTemplates().find(name);
            if (it != BossTemplates().end() && it->second == type) matching.push_back(&name);
        }
    }
    if (matching.empty()) {
        engine::Debug::LogError("No monsters found with attack type: {0}", ToiletAttackTypeName(type));
        return nullptr;
    }
    return matching[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(matching.size())))];
}

void ToiletWarController::SpawnBot() {
    const auto* pool = SharedPool();
    if (!pool || IsStandIn(pool->twBotOnlineController)) {
        engine::Debug::LogError("SpawnBot: the pool has no online-bot template; none join the match");
        return;
    }
    // Gives 6 or 7 bots. A failed instantiation is skipped without another try, so fewer may join.
    const int n = engine::Random::Range(6, 8);
    for (int i = 0; i < n; ++i) {
        const engine::Vector3 at = GetUniqueRandomPosition(RandomMonsterPos(), kSpawnRadius, kSpawnSpacing);
        auto* bot = SharedPool()->InstantiateTwBotOnlineController<TWBotOnlineController>();
        if (!bot) continue;
        bot->SetInfo();
        PlaceAgent(bot->gameObject(), at);
        // Only listed bots count in GetHumanLive and are given back by DestroyAllBot.
        listBot.emplace_back(bot->gameObject());
    }
}

void ToiletWarController::SpawnHealBox() {
    listHealBox.clear();
    const auto* pool = SharedPool();
    if (!pool || IsStandIn(pool->twHealBox)) {
        engine::Debug::LogError("SpawnHealBox: the pool has no heal-box template; none are placed");
        return;
    }
    // Places one box on each spot that is set; empty slots in the authored list are skipped.
    for (const auto& spot : _listSpawnHealBox) {
        if (!spot) continue;
        auto* box = SharedPool()->InstantiateTwHealBox<TWHealBox>();
        if (!box) continue;
        box->transform()->SetPosition(spot->position());
        box->Init();
        listHealBox.emplace_back(box->gameObject());
    }
}

// Bosses and bots draw from the same anchors. Empty slots are dropped before the draw, so every
// remaining anchor has the same chance; with none left, the controller's own position serves.
engine::Vector3 ToiletWarController::RandomMonsterPos() const {
    std::vector<const engine::Transform*> anchors;
    for (const auto& a : positionBotInMaps)
        if (a) anchors.push_back(a.get());
    if (anchors.empty()) return transform()->position();
    return anchors[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(anchors.size())))]
        ->position();
}

// Spawns are not kept apart: no spawn adds its place to occupiedPositions.
engine::Vector3 ToiletWarController::GetUniqueRandomPosition(const engine::Vector3& center, float radius_,
                                                             float minDistance) {
    for (int draw = 0; draw < kSpawnDraws; ++draw) {
        const engine::Vector3 p = InsideUnitSphere();
        // Only x and z of the random point are used and the height stays the anchor's. With a
        // radius of 4, the point (0.5, 0.3, -0.25) moves the candidate by 2 in x and -1 in z.
        // Flattening a sphere this way makes places near the anchor likelier than those at the
        // rim.
        const engine::Vector3 candidate(center.x + radius_ * p.x, center.y, center.z + radius_ * p.z);
        engine::NavMeshHit hit;
        // A candidate with no walkable place in reach uses up one of the 30 draws.
        if (!engine::NavMesh::SamplePosition(candidate, hit, radius_, engine::NavMesh::AllAreas)) continue;
        // For an empty list all_of is true, so the first walkable place is then taken.
        const bool apart =
            std::all_of(occupiedPositions.begin(), occupiedPositions.end(), [&](const engine::Vector3& o) {
                return engine::Distance(o, hit.position) >= minDistance;
            });
        if (apart) return hit.position;
    }
    // The anchor itself is returned without a walkability or distance test, so the caller gets a
    // position in every case.
    engine::Debug::LogWarning("No walkable place within {0} m of the anchor at ({1}, {2}); spawning on it",
                              radius_, center.x, center.z);
    return center;
}

// Unlike the spawn search, this one also varies the height, makes a single attempt and keeps no
// distance from anything. If that attempt finds nothing walkable, the controller's position is the
// answer.
engine::Vector3 ToiletWarController::GetRandomPosInSurface() const {
    const engine::Vector3 centre = transform()->position();
    const engine::Vector3 p = InsideUnitSphere();
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(centre + p * radius, hit, radius, engine::NavMesh::AllAreas))
        return hit.position;
    return centre;
}

void ToiletWarController::SetPositionPlayer() {
    // Without a start position the flags at the end are not reset either.
    if (!player || !playerStartPos) return;
    auto* rb = player->rb.get();
    // The body is kinematic during the jump, so that it is placed rather than driven by physics,
    // and goes back to normal movement afterwards.
    if (rb) rb->SetIsKinematic(true);
    player->transform()->SetPosition(playerStartPos->position());
    player->transform()->SetRotation(playerStartPos->rotation());
    if (rb) rb->SetIsKinematic(false);
    // With isDie cleared, EnterPlaying cannot take a death from before this start for a loss.
    player->isDie = player->isCannotMove = player->isAttack = false;
}

// --- intro and clock

void ToiletWarController::ReadyGo() {
    SetJoystick(false);
    if (const auto audio = shell::AudioManager::Instance()) audio->PlaySfx(shell::SoundName::SfxReadyGo);
    if (auto* panel = ToiletWarPanel::Current()) panel->ShowReady();
    // The Go call is created only when the Ready call fires, so _tweenGo is empty for the first 2
    // seconds and play starts after 2 + 1 = 3. Both callbacks capture this object, which is why
    // they are linked to it.
    _tweenReady = engine::Tweens::DelayedCall(kIntroReady, [this] {
                      if (auto* panel = ToiletWarPanel::Current()) panel->ShowGo();
                      _tweenGo = engine::Tweens::DelayedCall(kIntroGo, [this] { Go(); }).SetLink(this);
                  }).SetLink(this);
}

void ToiletWarController::Go() {
    if (auto* panel = ToiletWarPanel::Current()) panel->HideReadyGo();
    // Must be set before EnterPlaying, which returns in any other state.
    toiletWarState = ToiletWarState::Playing;
    SetJoystick(true);
    // Stops a clock that may still run; two at once would take off two seconds for each one that
    // passes.
    StopCountDown();
    CountDownCoroutine = StartCoroutine(CountDown(false));
    // Comes last because a win or a death found here stops the clock again, which must already
    // have been started for that.
    EnterPlaying();
}

// Covers both stages of the intro: a tween not created yet tests false and is skipped.
void ToiletWarController::PauseTween() {
    if (_tweenReady) _tweenReady.Pause();
    if (_tweenGo) _tweenGo.Pause();
}

void ToiletWarController::ResumeTween() {
    if (_tweenReady) _tweenReady.Play();
    if (_tweenGo) _tweenGo.Play();
}

// A first run starts from the full 120 seconds, while a revive goes on with what remingTime still
// holds. The wait always begins with a whole second, so the part of a second already waited before
// a stop is not counted.
engine::IEnumerator ToiletWarController::CountDown(bool isRevive) {
    if (!isRevive) remingTime = timeGame;
    while (remingTime > 0) {
        co_await engine::WaitForSeconds(1);
        remingTime -= 1;
        // The exact comparison works because the clock falls from 120 in steps of 1, which a float
        // holds exactly, and meets 60 after 60 steps. It follows the subtraction, so a clock
        // resumed at 60 goes to 59 and does not open the break a second time.
        if (remingTime == halfTime)
            if (const auto ui = shell::UIManager::Instance(); ui && ui->AdsBreakPanel)
                ui->AdsBreakPanel->SetInfo(10);
        if (auto* panel = ToiletWarPanel::Current(); panel && panel->scoreboardControl)
            panel->scoreboardControl->UpdateTime(remingTime);
    }
    if (remingTime <= 0 && !listBoss.empty()) LoseGame(TypeLose::OverTime);
}

// Can be called with no clock running. Clearing the handle leaves nothing to stop on a second
// call.
void ToiletWarController::StopCountDown() {
    if (CountDownCoroutine.IsRunning()) StopCoroutine(CountDownCoroutine);
    CountDownCoroutine = {};
}

// Continues the clock without refilling it: stopped at 45, it next shows 44.
void ToiletWarController::ReCountDown() {
    StopCountDown();
    CountDownCoroutine = StartCoroutine(CountDown(true));
}

// --- outcomes

void ToiletWarController::SetToiletWarState(ToiletWarState state) {
    toiletWarState = state;
    if (state == ToiletWarState::Playing) EnterPlaying();
}

// A kill or a death while the match stood paused is answered when it plays again, so it never waits
// for the clock.
void ToiletWarController::EnterPlaying() {
    if (outcome_ != Outcome::Open || toiletWarState != ToiletWarState::Playing) return;
    // Bosses are looked at first, so if the last boss and the player both died in the meantime,
    // the match is won.
    if (listBoss.empty())
        WinGame();
    else if (player && player->isDie)
        LoseGame(TypeLose::Die);
}

void ToiletWarController::OnHumanDie(TWDieEvent& e) {
    engine::GameObject* go = e.gameObject.get();
    switch (e.ToiletCharacterType) {
    case ToiletCharacterType::BossToilet: {
        const auto before = listBoss.size();
        RemoveFrom(listBoss, go);
        // The size comparison makes sure that this event really took a boss off the list; one for
        // an unlisted boss cannot bring a win.
        if (listBoss.size() != before && listBoss.empty()) WinGame();
        break;
    }
    case ToiletCharacterType::BotOnline:
        // The bot leaves the living count at once, though its body stays in the scene for two more
        // seconds.
        RemoveFrom(listBot, go);
        DestroyBot(ToiletCharacterType::BotOnline, go);
        break;
    case ToiletCharacterType::Player:
        LoseGame(TypeLose::Die);
        break;
    default:
        break;
    }
    RefreshScoreboard();
}

// A bot already gone, or back in its pool by the teardown, is left alone.
void ToiletWarController::DestroyBot(ToiletCharacterType type, engine::GameObject* bot) {
    if (type != ToiletCharacterType::BotOnline || !bot) return;
    const engine::Ref<engine::GameObject> ref(bot);
    // Off listBot, the bot would be out of DestroyAllBot's reach during the wait; this list keeps
    // it there.
    dyingBots_.push_back(ref);
    // The callback holds a reference instead of the bare pointer and tests it, since the bot may
    // be gone when the delay ends.
    engine::Tweens::DelayedCall(kBotGiveBack, [this, ref] {
        RemoveFrom(dyingBots_, ref.get());
        if (auto* pool = SharedPool(); pool && ref && ref->activeSelf())
            pool->DestroyTwBotOnlineController(ref.get());
    }).SetLink(this);
}

void ToiletWarController::WinGame() {
    if (toiletWarState != ToiletWarState::Playing || outcome_ != Outcome::Open) return;
    outcome_ = Outcome::Won;
    EndGame(true);
    // Only the bots are sent to Idle, since the calls in this class come when listBoss is empty.
    SetBotIdleState();
    if (player && player->conFetti) player->conFetti->Play();
    // The level goes up just before the panel is filled, so the panel already finds the new level
    // in the profile.
    engine::Tweens::DelayedCall(kEndDelay, [] {
        const auto manager = shell::GameManager::Instance();
        if (manager && manager->PlayerProfile) manager->PlayerProfile->ToiletWarProfile.currentLevel += 1;
        if (auto* ui = Ui(); ui && ui->WinPanel) ui->WinPanel->SetInfo(GameType::ToiletWar, kWinGold);
    }).SetLink(this);
}

void ToiletWarController::LoseGame(TypeLose typeLose) {
    if (toiletWarState != ToiletWarState::Playing || outcome_ != Outcome::Open) return;
    switch (typeLose) {
    case TypeLose::Die:
        // The outcome is recorded before player->Die(), so that a death reported again from there
        // stops at the guard above.
        outcome_ = Outcome::Died;
        StopCountDown();
        // The state is set directly instead of through EndGame(), so GameBase::EndGame does not
        // run and Revive can still continue this match.
        toiletWarState = ToiletWarState::EndGame;
        StopAllBotAndBoss();
        if (player) player->Die();
        SetJoystick(false);
        HidePanel();
        engine::Tweens::DelayedCall(kEndDelay, [] {
            if (auto* ui = Ui(); ui && ui->RevivePanel) ui->RevivePanel->SetInfo(GameType::ToiletWar);
        }).SetLink(this);
        return;
    case TypeLose::OverTime:
        // The state stays Playing for the 3 seconds until the panel, as EndGame(false) would
        // return early otherwise. The outcome alone closes the match meanwhile: a last boss killed
        // one second after time ran out no longer wins.
        outcome_ = Outcome::TimedOut;
        if (player) player->Die();
        StopAllBotAndBoss();
        engine::Tweens::DelayedCall(kEndDelay, [this] {
            HidePanel();
            if (auto* ui = Ui(); ui && ui->LosePanel) ui->LosePanel->SetInfo(GameType::ToiletWar);
            EndGame(false);
        }).SetLink(this);
        return;
    }
}

void ToiletWarController::EndGame(bool isWin) {
    // Lets the base class's ending run only once for a match, however often this is called.
    if (toiletWarState == ToiletWarState::EndGame) return;
    toiletWarState = ToiletWarState::EndGame;
    HidePanel();
    // The player is flagged dead after a win too. EnterPlaying does not mistake this for a loss,
    // because outcome_ has already left Open.
    if (player) player->isDie = player->isCannotMove = true;
    StopCountDown();
    GameBase::EndGame(isWin);
}

void ToiletWarController::Revive() {
    // Only a death can be taken back; a won or timed-out match keeps its outcome.
    if (outcome_ == Outcome::Died) outcome_ = Outcome::Open;
    if (player) {
        player->playerConfig.hp = player->playerConfig.maxHp;
        if (player->playerHealth) player->playerHealth->SetHeathBar(player->playerConfig.hp);
        // Must be cleared before EnterPlaying below, which would otherwise lose the match again at
        // once.
        player->isDie = false;
        if (player->playerAnimator) player->playerAnimator->SetIDle();
    }
    SetJoystick(true);
    StartAllBotAndBoss();
    toiletWarState = ToiletWarState::Playing;
    auto* panel = ToiletWarPanel::Current();
    if (panel) panel->SetInfo();
    if (panel && panel->BtnBoosterShield) panel->BtnBoosterShield->UseBoosterForTime(10);
    ReCountDown();
    // The last boss may have died while the player was down, when WinGame refused to act; the win
    // is then given here.
    EnterPlaying();
}

void ToiletWarController::RestartGame() {
    DestroyAllBot();
    listBot.clear();
    // DestroyAllBot destroys the bosses but does not clear this list. Entries left over would keep
    // it from ever becoming empty, and an empty list is what wins the match.
    listBoss.clear();
    // Without this, the guards in WinGame and LoseGame would turn away every result of the new
    // round.
    outcome_ = Outcome::Open;
    ResetPlayer();
    engine::Tweens::DelayedCall(0.3f, [this] { StartGame(); }).SetLink(this);
}

void ToiletWarController::ResetPlayer() {
    if (const auto rig = shell::FollowPlayer::Instance()) rig->ResetCam();
    if (!player) return;
    player->SetInfo();
    if (const auto manager = shell::GameManager::Instance())
        manager->GameConfig.playerConfigCollection.SetPlayerConfig(GameType::ToiletWar, player.get());
    // The bar takes its value from playerConfig, so it is set after the mode's config has been
    // applied.
    if (player->playerHealth) player->playerHealth->SetHeathBar(player->playerConfig.hp);
}

// Safe to run twice: the way home runs it before the scene's own teardown does.
void ToiletWarController::DestroyAllBot() {
    if (auto* pool = SharedPool()) {
        for (const auto& bot : listBot)
            if (bot && bot->activeSelf()) pool->DestroyTwBotOnlineController(bot.get());
        for (const auto& bot : dyingBots_)
            if (bot && bot->activeSelf()) pool->DestroyTwBotOnlineController(bot.get());
        for (const auto& box : listHealBox)
            if (box && box->activeSelf()) pool->DestroyTwHealBox(box.get());
    }
    listBot.clear();
    dyingBots_.clear();
    listHealBox.clear();
    // Searches the children instead of listBoss, so bosses that died and left the list are removed
    // too.
    for (TwBossToiletController* boss : GetComponentsInChildren<TwBossToiletController>(true))
        engine::Object::Destroy(boss->gameObject());
    ReturnProjectiles();
}

// Fireballs and missiles in flight belong to the match: none outlives its scene.
void ToiletWarController::ReturnProjectiles() {
    auto* pool = SharedPool();
    if (!pool) return;
    // Only active projectiles are looked for, so those resting in the pool are not returned again.
    for (TWFireBall* ball : engine::FindObjectsOfType<TWFireBall>(false))
        pool->DestroyTwFireBall(ball->gameObject());
    for (TWMissile* missile : engine::FindObjectsOfType<TWMissile>(false))
        pool->DestroyMissile(missile->gameObject());
}

// Only takes the box off the list; it does not return it to the pool.
void ToiletWarController::RemoveHealBox(const engine::GameObject* box) {
    RemoveFrom(listHealBox, box);
}

void ToiletWarController::SetBotIdleState() {
    ForEachBrain<TWBotOnlineController>(listBot, [](auto& b) { b.ChangeState(shell::AiState::Idle); });
}

void ToiletWarController::StopAllBotAndBoss() {
    SetBotIdleState();
    ForEachBrain<TwBossToiletController>(listBoss, [](auto& b) { b.ChangeState(shell::AiState::Idle); });
}

// Counterpart of StopAllBotAndBoss, but earlier states are not remembered: every brain starts
// again in Move.
void ToiletWarController::StartAllBotAndBoss() {
    ForEachBrain<TWBotOnlineController>(listBot, [](auto& b) { b.ChangeState(shell::AiState::Move); });
    ForEachBrain<TwBossToiletController>(listBoss, [](auto& b) { b.ChangeState(shell::AiState::Move); });
}

void ToiletWarController::RefreshScoreboard() {
    if (auto* panel = ToiletWarPanel::Current(); panel && panel->scoreboardControl)
        panel->scoreboardControl->UpdateData();
}

void ToiletWarController::SetJoystick(bool on) {
    if (player && player->playerMove) player->playerMove->useJoystick = on;
}

void ToiletWarController::HidePanel() {
    if (auto* panel = ToiletWarPanel::Current()) panel->Hide();
}

} // namespace Toilet_war
