/*
 * Drives the player through deaths, attacks, ladder carrying, the jetpack buttons and camera-man
 * spots, and checks the flags, popups, sounds and analytics that follow. Where a mode's own code
 * would answer, a test registers a fake link with ModeLinks, which the player code then calls.
 * Such a link outlives the test body while pointing at its local variables, so it has to be
 * replaced afterwards. Tests that run several deaths on one player call SetInfo between them to
 * bring it back to life.
 */
#include "tests/shell/player/PlayerWorld.h"

#include "shell/manager/ModeLinks.h"
#include "shell/datas/CameramanPoints.h"
#include "shell/manager/UIManager.h"
#include "shell/player/CanNotSkipPanel.h"
#include "shell/player/CheckPointSkipUi.h"
#include "shell/player/LadderPickUp.h"
#include "shell/player/ReviveUi.h"
#include "shell/player/TwCameraManController.h"
#include "shell/ui/BtnJetpackUp.h"
#include "shell/ui/LosePanel.h"
#include "shell/player/TWIAttackTarget.h"

#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/PointerEventData.h"

#include <vector>

using namespace playertest;

namespace {

// The prison course's answer to a fall death, recorded.
struct FakePrison : PrisonLink {
    bool opensPopup = false;
    // Must point at a live counter before the first DieLose. It lies outside the link because the
    // test gives up ownership when it registers the link.
    int* calls = nullptr;
    bool DieLose() override {
        ++*calls;
        // True tells the fall death that the prison has shown its own popup, which keeps the
        // shared lose panel closed.
        return opensPopup;
    }
};

// A toilet-war target that counts the blows it takes.
class Dummy : public engine::Behaviour, public TWIAttackTarget, public TWIDamageable {
public:
    int hits = 0;
    bool dead = false;
    engine::Transform* GetTransform() override { return transform(); }
    // The dummy is both the target and its damage receiver, so a blow sent through either
    // interface ends up in the same hits counter.
    TWIDamageable* GetDamageable() override { return this; }
    bool IsDie() override { return dead; }
    bool CheckRevive() override { return false; }
    float GetSpeedMove() override { return 0; }
    bool GetShield() override { return false; }
    engine::Transform* GetCenterTransform() override { return transform(); }
    void UpdateHp() override {}
    // Only this overload counts; the TakeDamage without arguments leaves hits alone.
    void TakeDamage(float, TWIDamageDealer*, bool) override { ++hits; }
    void PlayTakeDamageEffect(TWIDamageDealer*, float) override {}
    engine::Transform* TargetPoint() override { return transform(); }
    engine::Collider* GetCollider() override { return nullptr; }
    float GetAttackOffset() override { return 0; }
    engine::Vector3 GetPointAttack(const engine::Vector3& p) override { return p; }
    void TakeDamage() override {}
};

class Player : public PlayerWorld {
protected:
    // Puts a plain link back, because the fakes hold pointers to locals of the test that are gone
    // by now.
    void TearDown() override { ModeLinks::Register(std::make_unique<PrisonLink>()); }

    Dummy* MakeDummy(const char* name, engine::Vector3 at) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->layer = Layers::BotToilet;
        // With a radius of 0.3, a dummy at x 0.8 reaches from 0.5 to 1.1.
        go->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
        return go->AddComponent<Dummy>();
    }
};

TEST_F(Player, EachDeathOpensItsPopupOnceWithOneSound) {
    struct Case {
        PopupType popup;
        // A plain function pointer is enough since the lambdas capture nothing, and it can be null
        // for the death that opens no popup.
        bool (*opened)(const UIManager&); // the popup opening, none for none
    };
    const Case cases[] = {
        {PopupType::Revive, [](const UIManager& ui) { return ui.reviveUi->isTrigger; }},
        {PopupType::Skip, [](const UIManager& ui) { return ui.checkPointSkipUi->isTrigger; }},
        {PopupType::NoSkip, [](const UIManager& ui) { return ui.canNotSkipPanel->IsVisible(); }},
        {PopupType::None, nullptr}};
    BuildUi();
    MakePlayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.popup));
        // Revives the player left dead by the case before; a player still dead would ignore Die
        // and make no sound.
        player->SetInfo();
        // Set on purpose, so that the check below shows Die clearing it rather than finding it
        // already false.
        player->isCannotMove = true;
        h.ClearLogs();
        const int before = Sounds(SoundName::SfxDie);
        player->Die(c.popup);
        // The repeat must change nothing: the sound count below may rise by 1, not 2.
        player->Die(c.popup);
        EXPECT_TRUE(player->isDie);
        EXPECT_FALSE(player->isCannotMove);
        EXPECT_FALSE(player->playerMove->useJoystick);
        EXPECT_TRUE(player->playerAnimator->Animator()->GetBool("Dead"));
        EXPECT_EQ(Sounds(SoundName::SfxDie) - before, 1);
        if (c.opened) {
            EXPECT_TRUE(c.opened(*UIManager::Instance()));
        }
        h.Step();
    }
    // The popup-less death of the toilet war and of the damage counter: once too.
    player->SetInfo();
    // The count is taken afresh, so the sounds of the cases above do not enter the difference.
    const int before = Sounds(SoundName::SfxDie);
    player->Die();
    player->Die();
    EXPECT_TRUE(player->isDie);
    EXPECT_EQ(Sounds(SoundName::SfxDie) - before, 1);
}

// A fall death opens the shared lose panel for ColorRun 3 s of game time later (held while time stands
// still), unless the prison course opened its own popup; the courses count it as a death at the checkpoint.
TEST_F(Player, FallDeathByModeAndPrisonPopup) {
    struct Case {
        GameType mode;
        bool prisonPopup;
        bool losePanel;
        bool dieEvent;
    };
    // The prison is asked only when it runs: a colour-run fall with checkpoint 18 saved opens the shared
    // panel and never the prison's popup.
    const Case cases[] = {
        {GameType::ColorRun, false, true, false},   {GameType::ColorRun, true, true, false},
        {GameType::LavaMode, false, true, false},   {GameType::Skarrow, false, true, true},
        {GameType::WuzzleRezuv, false, true, true}, {GameType::WuzzleRezuv, true, false, true}};
    BuildUi();
    MakePlayer();
    // The panel's gameType serves as the sign of opening. Each case first resets it to None, and a
    // fall is expected to write ColorRun whatever mode is running.
    const auto LoseOpened = [] { return UIManager::Instance()->LosePanel->gameType == GameType::ColorRun; };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.mode)) + (c.prisonPopup ? " with the prison popup" : ""));
        int calls = 0;
        auto prison = std::make_unique<FakePrison>();
        prison->opensPopup = c.prisonPopup;
        prison->calls = &calls;
        ModeLinks::Register(std::move(prison));
        // The mode has to be in place before SetInfo and Die run, as the same player is used for
        // all the modes.
        controller->GameType = c.mode;
        player->SetInfo();
        // Written after SetInfo, so nothing it does to the checkpoint state can disturb the
        // numbers checked below.
        player->currentCheckpointID = 7;
        player->deathsAtCurrentCheckpoint = 2;
        analytics.records.clear();
        h.ClearLogs();
        UIManager::Instance()->LosePanel->gameType = GameType::None;

        player->Die(PopupType::Lose);
        // The prison is asked exactly once in its own mode, whether or not it opens a popup, and
        // not at all in the others.
        EXPECT_EQ(calls, c.mode == GameType::WuzzleRezuv ? 1 : 0);
        engine::Time::SetTimeScale(0);
        // Four seconds exceed the 3 s wait, so a wait on real time would have opened the panel
        // here. With time running again, 2.9 s is still too early and 2.9 + 0.2 = 3.1 s is past
        // it.
        h.StepSeconds(4);
        EXPECT_FALSE(LoseOpened()) << "the wait runs on game time";
        engine::Time::SetTimeScale(1);
        h.StepSeconds(2.9);
        EXPECT_FALSE(LoseOpened());
        h.StepSeconds(0.2);
        EXPECT_EQ(LoseOpened(), c.losePanel);
        // The stick comes back together with the lose panel; after the prison's popup it is still
        // off at this point.
        EXPECT_EQ(player->playerMove->useJoystick, c.losePanel);

        const auto dies = analytics.Events("die");
        // An assertion rather than an expectation, because the code below reads the first record.
        // The count of deaths goes from 2 to 3 only in the modes that send the event.
        ASSERT_EQ(dies.size(), c.dieEvent ? 1u : 0u);
        EXPECT_EQ(player->deathsAtCurrentCheckpoint, c.dieEvent ? 3 : 2);
        if (c.dieEvent) {
            // The parameter's key is the checkpoint id, 7 here, and its value is the name of the
            // mode.
            EXPECT_EQ(dies[0].Param("7"), EnumName(c.mode));
        }
    }
}

TEST_F(Player, AttackHitsTheNearestLivingTargetOfTheFirstTwoOverlapsEveryHalfSecond) {
    MakePlayer();
    // Overlaps come oldest first and only two fit the buffer: the newest, nearest dummy is never seen.
    Dummy* far = MakeDummy("Far", {1.5f, 0, 0});
    // The order of creation matters as much as the distance: Far and Near are the two that fit the
    // buffer, and Near is the closer of them.
    Dummy* near = MakeDummy("Near", {0.8f, 0, 0});
    Dummy* nearest = MakeDummy("Nearest", {0.3f, 0, 0});
    h.Step();

    player->Attack();
    EXPECT_TRUE(player->isAttack);
    EXPECT_EQ(near->hits, 1);
    EXPECT_EQ(far->hits + nearest->hits, 0);
    EXPECT_EQ(Sounds(SoundName::SfxAttack), 1);
    // The target is let go once the blow has landed, so the next attack has to search again.
    EXPECT_EQ(player->enemyTarget, nullptr);

    h.StepSeconds(0.3);
    player->Attack(); // within the half second: nothing
    EXPECT_EQ(near->hits, 1);
    h.StepSeconds(0.25);
    // 0.3 + 0.25 = 0.55 s after the first attack the half second is over. The refused attack at
    // 0.3 s did not restart it, or the flag would still be set.
    EXPECT_FALSE(player->isAttack);

    // A dead target is passed over for the next one.
    near->dead = true;
    player->Attack();
    EXPECT_EQ(near->hits, 1);
    // The buffer still holds Far and Near. With Near dead the blow goes to Far, although Nearest
    // is alive and closer.
    EXPECT_EQ(far->hits, 1);
    EXPECT_EQ(nearest->hits, 0);
}

TEST_F(Player, LaddersArePickedAndPlacedOnlyInTurn) {
    MakePlayer();
    engine::GameObject* ladder = engine::GameObject::Create("Ladder");
    engine::GameObject* other = engine::GameObject::Create("Other");
    player->PlaceLadder(ladder); // nothing carried: nothing happens
    EXPECT_TRUE(ladder->activeSelf());
    EXPECT_EQ(player->CarryItemType, CarryItemType::None);

    player->PickUpLadder(ladder);
    EXPECT_TRUE(player->isCarryingLadder);
    // The real ladder is switched off and hung on the hold point, while the animator's own ladder
    // object is shown in its place.
    EXPECT_FALSE(ladder->activeSelf());
    EXPECT_EQ(ladder->transform()->parent(), player->ladderHoldPoint.get());
    EXPECT_TRUE(player->playerAnimator->ladder->activeSelf());
    player->PickUpLadder(other); // already carrying
    // A second pick-up is refused as a whole: the carried ladder stays the same and the other one
    // is not reparented.
    EXPECT_EQ(player->carriedLadder, ladder);
    EXPECT_EQ(other->transform()->parent(), nullptr);
    h.Step();
    // The weight of the carrying layer is read after a frame has run, not straight after the
    // pick-up.
    EXPECT_FLOAT_EQ(player->playerAnimator->Animator()->GetLayerWeight(1), 2);

    player->PlaceLadder(ladder);
    EXPECT_FALSE(player->isCarryingLadder);
    EXPECT_TRUE(ladder->activeSelf());
    // Placing also detaches the ladder from the hold point, so it no longer moves with the player.
    EXPECT_EQ(ladder->transform()->parent(), nullptr);
    EXPECT_FALSE(player->playerAnimator->ladder->activeSelf());
    EXPECT_EQ(player->CarryItemType, CarryItemType::None);
}

// The toilet-war slots the player does not support say so and answer a default.
TEST_F(Player, UnsupportedTargetSlotsLogAndReturnDefaults) {
    MakePlayer();
    // These two slots are supported and give real answers; the three after them return defaults.
    EXPECT_EQ(player->GetTransform(), player->transform());
    EXPECT_EQ(player->GetDamageable(), player->playerDamageable.get());
    EXPECT_FALSE(player->CheckRevive());
    EXPECT_EQ(player->GetSpeedMove(), 0);
    EXPECT_EQ(player->GetCenterTransform(), nullptr);
    // False and null could pass for genuine answers, so the error log is what tells an unsupported
    // slot apart.
    EXPECT_TRUE(h.Logged("Player.CheckRevive is not implemented", engine::LogLevel::Error));
    EXPECT_TRUE(h.Logged("Player.GetCenterTransform is not implemented", engine::LogLevel::Error));
}

} // namespace

namespace {

// The HUD's jetpack hold buttons drive the shared player's jetpack, after the click sound on a press.
TEST_F(Player, JetpackHoldButtonsDriveTheJetpack) {
    MakePlayer();
    auto* up = engine::GameObject::Create("BtnJetpackUp")->AddComponent<BtnJetpackUp>();
    auto* down = engine::GameObject::Create("BtnJetpackDown")->AddComponent<BtnJetpackDown>();
    engine::PointerEventData e;
    up->OnPointerDown(e);
    EXPECT_TRUE(player->playerJetpack->_isMovingUp);
    EXPECT_EQ(Sounds(SoundName::SfxClickButton), 1);
    down->OnPointerDown(e);
    // Both flags can be set at once, as neither press cancels the other.
    EXPECT_TRUE(player->playerJetpack->_isMovingDown);
    up->OnPointerUp(e);
    down->OnPointerUp(e);
    EXPECT_FALSE(player->playerJetpack->_isMovingUp);
    EXPECT_FALSE(player->playerJetpack->_isMovingDown);
    // Two presses and two releases give two sounds, so a release is silent.
    EXPECT_EQ(Sounds(SoundName::SfxClickButton), 2);
}

// A ladder's zone offers the pick-ladder button to the player only.
TEST_F(Player, ALadderZoneRecordsItsLadderForThePlayer) {
    struct Buttons : PrisonLink {
        std::vector<bool>* shown = nullptr;
        // Every call is kept in order, so a button shown twice or hidden too early would appear in
        // the list.
        void ShowPickLadderButton(bool show) override { shown->push_back(show); }
    };
    std::vector<bool> shown;
    auto link = std::make_unique<Buttons>();
    link->shown = &shown;
    ModeLinks::Register(std::move(link));
    MakePlayer();
    engine::GameObject* ladder =
        Box("LadderZone", {20, 0, 20}, {1, 1, 1}, Layers::Default, Tags::Untagged, true);
    auto* zone = ladder->AddComponent<LadderPickUp>();
    engine::GameObject* bot = Box("Bot", {30, 0, 30}, {1, 1, 1}, Layers::Bot);
    // The handlers are called directly with a chosen collider, so neither box has to touch the
    // zone.
    zone->OnTriggerEnter(bot->GetComponent<engine::Collider>());
    EXPECT_TRUE(shown.empty());
    zone->OnTriggerEnter(player->GetComponent<engine::Collider>());
    // Entering the zone already records the ladder in carriedLadder, though PickUpLadder has not
    // been called.
    EXPECT_EQ(player->carriedLadder, ladder);
    zone->OnTriggerExit(player->GetComponent<engine::Collider>());
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
}

} // namespace

namespace {

class CameraMan : public TwCameraManController {
public:
    int saves = 0;
    // Replaces the base behaviour with a counter, so the test can see how often SetAIFollow saves.
    void SetSave() override { ++saves; }
};

// Camera-man allies take the player's free follow spots in turn; with all taken the first is given again.
TEST_F(Player, CameraMenTakeTheNextFreeSpot) {
    MakePlayer();
    std::vector<CameraMan*> men;
    // Four men for three spots, so the last one meets a full set.
    for (int i = 0; i < 4; ++i) {
        men.push_back(engine::GameObject::Create("CameraMan")->AddComponent<CameraMan>());
        player->SetAIFollow(men.back());
    }
    const auto& spots = player->cameramanPoints->points;
    // Stops the test if the number of spots differs, because the loop below indexes them up to 2.
    ASSERT_EQ(spots.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Checked after all four were assigned: the first man keeps spot 0 as his point even
        // though the fourth has been given it too.
        EXPECT_EQ(men[static_cast<std::size_t>(i)]->twPoint, spots[static_cast<std::size_t>(i)]);
        EXPECT_FALSE(men[static_cast<std::size_t>(i)]->IsProtected);
        // Each man is saved once, when he is assigned; losing the spot to the fourth does not save
        // the first again.
        EXPECT_EQ(men[static_cast<std::size_t>(i)]->saves, 1);
    }
    EXPECT_EQ(men[3]->twPoint, spots[0]);
    // The spot itself remembers a single man, and the latest replaces the first.
    EXPECT_EQ(spots[0]->cameraManAI, men[3]);
}

} // namespace
