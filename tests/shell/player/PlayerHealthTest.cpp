#include "tests/shell/player/PlayerWorld.h"

#include "shell/game_event/GameWinEvent.h"
#include "shell/game_event/PlayerDieEvent.h"
#include "shell/manager/ModeLinks.h"
#include "shell/player/CheckPointSkipUi.h"
#include "shell/player/ReviveUi.h"
#include "shell/player/TWDieEvent.h"

#include "framework/core/EventManager.h"

#include "engine/physics/Collision.h"
#include "engine/ui/Image.h"

using namespace playertest;

namespace {

struct FakeLava : LavaLink {
    int* ends = nullptr;
    void EndGame(bool isWin) override { *ends += isWin ? 100 : 1; }
};

class PlayerHealth : public PlayerWorld {
protected:
    void TearDown() override { ModeLinks::Register(std::make_unique<LavaLink>()); }

    engine::Collider* Volume(std::string_view tag, bool trigger = true) {
        return Box("Volume", {50, 0, 50}, {1, 1, 1}, Layers::Default, tag, trigger)
            ->GetComponent<engine::Collider>();
    }
    void Enter(engine::Collider* lava) {
        engine::Collision c;
        c.collider = lava;
        player->playerHealth->OnCollisionEnter(c);
    }
    void Exit(engine::Collider* lava) {
        engine::Collision c;
        c.collider = lava;
        player->playerHealth->OnCollisionExit(c);
    }
    float Speed() const { return player->playerConfig.speed; }
};

// Which tagged contacts kill, by guard: frozen, dead and disarmed players are spared; the counter's shield
// spares only entries.
TEST_F(PlayerHealth, TrapContactsByTagAndGuard) {
    struct Case {
        const char* name;
        std::string_view tag;
        bool stay;
        bool frozen, disarmed, shield;
        const char* popup; // the popup the death opens, nullptr: no death
    };
    const Case cases[] = {
        {"trap", Tags::Trap, false, false, false, false, "reviveUi"},
        {"teleporting trap", Tags::TrapTele, false, false, false, false, "checkPointSkipUi"},
        {"staying in a trap", Tags::Trap, true, false, false, false, "reviveUi"},
        {"staying in a teleporting trap", Tags::TrapTele, true, false, false, false, "checkPointSkipUi"},
        {"frozen", Tags::Trap, false, true, false, false, nullptr},
        {"frozen, staying", Tags::TrapTele, true, true, false, false, nullptr},
        {"disarmed", Tags::Trap, false, false, true, false, nullptr},
        {"disarmed, staying", Tags::Trap, true, false, true, false, nullptr},
        {"shielded counter", Tags::Trap, false, false, false, true, nullptr},
        {"shielded counter, staying", Tags::Trap, true, false, false, true, "reviveUi"},
        {"untagged", Tags::Untagged, false, false, false, false, nullptr},
    };
    BuildUi();
    MakePlayer();
    UIManager& ui = *UIManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.reviveUi->isTrigger = ui.checkPointSkipUi->isTrigger = false;
        player->SetInfo();
        player->isCannotMove = c.frozen;
        player->playerHealth->isTrigger = !c.disarmed;
        player->Damageable->HasSheild = c.shield;
        h.ClearLogs();
        engine::Collider* volume = Volume(c.tag);
        if (c.stay)
            player->playerHealth->OnTriggerStay(volume);
        else
            player->playerHealth->OnTriggerEnter(volume);
        EXPECT_EQ(player->isDie, c.popup != nullptr);
        if (c.popup) {
            EXPECT_TRUE(std::string_view(c.popup) == "reviveUi" ? ui.reviveUi->isTrigger
                                                                : ui.checkPointSkipUi->isTrigger);
        }
        engine::Object::Destroy(volume->gameObject());
    }
}

TEST_F(PlayerHealth, AReviveLeavesTrapsHarmlessUntilTheyAreRearmed) {
    MakePlayer();
    engine::Collider* trap = Volume(Tags::Trap);
    player->Die(PopupType::Revive);
    player->Revive();
    EXPECT_FALSE(player->isDie);
    player->playerHealth->OnTriggerEnter(trap);
    player->playerHealth->OnTriggerStay(trap);
    EXPECT_FALSE(player->isDie);
    player->playerBooster->SetInfo();
    player->playerHealth->OnTriggerEnter(trap);
    EXPECT_TRUE(player->isDie);
}

// Two "GroundDie" entries within the 0.5 s wait make one fall and one PlayerDieEvent.
TEST_F(PlayerHealth, GroundDieFallsOnceHalfASecondLater) {
    MakePlayer();
    shelltest::Recorder<PlayerDieEvent> dies;
    engine::Collider* pit = Volume(Tags::GroundDie);
    player->playerHealth->OnTriggerEnter(pit);
    h.StepSeconds(0.2);
    player->playerHealth->OnTriggerEnter(pit);
    EXPECT_FALSE(player->isDie);
    h.StepSeconds(0.35);
    EXPECT_EQ(dies.seen.size(), 1u);
    EXPECT_TRUE(player->isDie);
    EXPECT_TRUE(player->isCannotMove);
    EXPECT_FALSE(player->isMove);
    h.StepSeconds(1);
    EXPECT_EQ(dies.seen.size(), 1u);
}

TEST_F(PlayerHealth, TheDestinationWinsOnceWithOneReusedEvent) {
    MakePlayer();
    shelltest::Recorder<GameWinEvent> wins;
    player->playerMove->dir = {1, 0, 0};
    player->playerHealth->OnTriggerEnter(Volume(Tags::Destination));
    ASSERT_EQ(wins.seen.size(), 1u);
    EXPECT_FALSE(player->playerMove->useJoystick);
    EXPECT_EQ(player->playerMove->dir, engine::Vector3(0, 0, 0));
    EXPECT_TRUE(player->playerAnimator->Animator()->GetBool("win"));
    player->playerHealth->RaiseGameWinEvent();
    EXPECT_EQ(wins.objects[0], wins.objects[1]);
}

// Lava slows once while any accepted contact lasts and undoes it once; an exit it never accepted changes
// nothing; a booster that sets the configured speed in lava gets the slow too.
TEST_F(PlayerHealth, LavaSlowsOncePerStayWhateverTheSlabs) {
    MakePlayer({0, 0, 0}, GameType::Skarrow); // speed 6, no drain
    engine::Collider* a = Volume(Tags::Lava, false);
    engine::Collider* b = Volume(Tags::Lava, false);
    Enter(a);
    EXPECT_FLOAT_EQ(Speed(), 3);
    Enter(b);
    Enter(a);
    EXPECT_FLOAT_EQ(Speed(), 3);
    Exit(a);
    EXPECT_FLOAT_EQ(Speed(), 3) << "still on the second slab";
    Exit(b);
    EXPECT_FLOAT_EQ(Speed(), 6);
    Exit(b);
    EXPECT_FLOAT_EQ(Speed(), 6);

    // An entry refused (frozen) makes its exit change nothing.
    player->isCannotMove = true;
    Enter(a);
    player->isCannotMove = false;
    Exit(a);
    EXPECT_FLOAT_EQ(Speed(), 6);

    // A speed booster ending in lava: 6, 7.8 outside, 3.9 in lava, back to the configured 6 slowed to 3,
    // and 6 on leaving (not 12).
    Raise(BoosterType::speedUp, true);
    EXPECT_FLOAT_EQ(Speed(), 7.8f);
    Enter(a);
    EXPECT_FLOAT_EQ(Speed(), 3.9f);
    Raise(BoosterType::speedUp, false);
    EXPECT_FLOAT_EQ(Speed(), 3);
    Exit(a);
    EXPECT_FLOAT_EQ(Speed(), 6);
}

// The drain: 5 d a second, only in the lava mode, one at most over two slabs, held by a pause.
TEST_F(PlayerHealth, LavaDrainsOnlyInTheLavaMode) {
    int ends = 0;
    auto lava = std::make_unique<FakeLava>();
    lava->ends = &ends;
    ModeLinks::Register(std::move(lava));
    for (GameType mode : {GameType::Skarrow, GameType::LavaMode}) {
        SCOPED_TRACE(EnumName(mode));
        MakePlayer({0, 0, 0}, mode);
        engine::Collider* a = Volume(Tags::Lava, false);
        engine::Collider* b = Volume(Tags::Lava, false);
        Enter(a);
        Enter(b);
        EXPECT_TRUE(player->playerHealth->_healthBar->transform()->parent()->gameObject()->activeSelf());
        h.StepSeconds(0.99); // five drain steps (at 0, 0.2, ... 0.8)
        const float drained = mode == GameType::LavaMode ? 10.f : 0.f;
        EXPECT_FLOAT_EQ(player->playerConfig.hp, 100 - drained);

        player->playerHealth->SetIsPauseDrain(true);
        h.StepSeconds(2);
        EXPECT_FLOAT_EQ(player->playerConfig.hp, 100 - drained);
        player->playerHealth->SetIsPauseDrain(false);
        h.StepSeconds(0.1);
        EXPECT_FLOAT_EQ(player->playerConfig.hp, 100 - drained - (mode == GameType::LavaMode ? 2.f : 0.f));

        Exit(a);
        Exit(b);
        const float left = player->playerConfig.hp;
        h.StepSeconds(1);
        EXPECT_FLOAT_EQ(player->playerConfig.hp, left);
        h.StepSeconds(2.1);
        EXPECT_FALSE(player->playerHealth->_healthBar->transform()->parent()->gameObject()->activeSelf());
        engine::Object::Destroy(player->gameObject());
        h.Step();
    }
    EXPECT_EQ(ends, 0);

    // Health run out: 0, and the lava round lost once.
    MakePlayer({0, 0, 0}, GameType::LavaMode);
    player->playerConfig.hp = 3;
    Enter(Volume(Tags::Lava, false));
    h.StepSeconds(1);
    EXPECT_FLOAT_EQ(player->playerConfig.hp, 0);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(player->playerHealth->_healthBar->fillAmount(), 0);
}

// Toilet-war blows come off playerConfig.hp truncated; more than is left leaves 0 and kills once.
TEST_F(PlayerHealth, ToiletWarBlows) {
    MakePlayer({0, 0, 0}, GameType::ToiletWar);
    shelltest::Recorder<TWDieEvent> deaths;
    PlayerDamageable* receiver = player->playerDamageable.get();
    receiver->TakeDamage(2.7f, nullptr, false);
    EXPECT_FLOAT_EQ(player->playerConfig.hp, 8);
    EXPECT_FLOAT_EQ(player->playerHealth->_healthBar->fillAmount(), 0.8f);
    player->playerHealth->isTrigger = false; // shielded or just revived
    receiver->TakeDamage(5, nullptr, false);
    EXPECT_FLOAT_EQ(player->playerConfig.hp, 8);
    player->playerHealth->isTrigger = true;
    receiver->TakeDamage(12, nullptr, false);
    EXPECT_FLOAT_EQ(player->playerConfig.hp, 0);
    EXPECT_TRUE(player->isDie);
    ASSERT_EQ(deaths.seen.size(), 1u);
    EXPECT_EQ(deaths.seen[0].gameObject, player->gameObject());
    EXPECT_EQ(deaths.seen[0].ToiletCharacterType, ToiletCharacterType::Player);
    receiver->TakeDamage(12, nullptr, false);
    EXPECT_EQ(deaths.seen.size(), 1u);
}

// The counter: no blows through the shield or after death, one death notice, which opens the revive popup.
TEST_F(PlayerHealth, TheCounterDiesOnceAndOpensTheRevivePopup) {
    // Counts the HUD's hides whichever prison link the program carries; the logging base comes back after.
    struct CountingPrison : shell::PrisonLink {
        int* closes;
        explicit CountingPrison(int* c) : closes(c) {}
        void ButtonControllerClose() override { ++*closes; }
    };
    int closes = 0;
    shell::ModeLinks::Register(std::make_unique<CountingPrison>(&closes));
    struct Restore {
        ~Restore() { shell::ModeLinks::Register(std::make_unique<shell::PrisonLink>()); }
    } restore;
    BuildUi();
    MakePlayer();
    UIManager& ui = *UIManager::Instance();
    Damageable* counter = player->Damageable.get();
    std::vector<float> told;
    counter->acTakeDamage = [&](float f) { told.push_back(f); };
    counter->HasSheild = true;
    counter->TakeDamage(1);
    EXPECT_EQ(counter->HPCur, 3);
    counter->HasSheild = false;
    counter->TakeDamage(1);
    counter->TakeDamage(2);
    counter->TakeDamage(2);
    EXPECT_EQ(counter->HPCur, 0);
    EXPECT_EQ(told, (std::vector<float>{2.f / 3, 0}));
    EXPECT_TRUE(player->isDie);
    EXPECT_TRUE(ui.reviveUi->isTrigger);
    // SetInfo adds a listener each time; one death still opens one popup (which hides the HUD once).
    player->SetInfo();
    player->SetInfo();
    ui.reviveUi->isTrigger = false;
    closes = 0;
    counter->TakeDamage(3);
    EXPECT_TRUE(ui.reviveUi->isTrigger);
    EXPECT_EQ(closes, 1);
}

// A health bar over a maximum of 0 reads empty.
TEST_F(PlayerHealth, AZeroMaximumGivesAnEmptyBar) {
    MakePlayer();
    player->playerConfig.maxHp = 0;
    player->UpdateHp();
    EXPECT_FLOAT_EQ(player->playerHealth->_healthBar->fillAmount(), 0);
}

} // namespace
