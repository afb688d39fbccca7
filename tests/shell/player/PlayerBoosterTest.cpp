/*
 * Switches boosters on and off for a player in a chosen game mode and checks what changes in its
 * body, movement values, health and the global gravity, then how a HUD button sells a booster for
 * an ad. Raise asks for a booster directly, while a button does so on use and ends it on time-out
 * or when disabled. The player's PlayerBooster keeps the list of those running. Effects depend on
 * the mode, so each case makes its player for that mode before anything is switched.
 */
#include "tests/shell/player/PlayerWorld.h"

#include "shell/player/BtnBooster.h"
#include "shell/ui/TimeCD.h"

#include "framework/ads/AdManager.h"
#include "framework/core/EventManager.h"

#include "engine/physics/Physics.h"

#include <functional>

using namespace playertest;

namespace {

class PlayerBooster : public PlayerWorld {
protected:
    // Tells only whether the type is in the running list; whether it has its effect is checked
    // separately.
    bool Listed(BoosterType t) const { return player->playerBooster->BoosterUse(t); }

    // A HUD's booster button with its countdown, as a HUD builder makes it.
    BtnBooster* Button(BoosterType type) {
        engine::GameObject* go = engine::GameObject::Create("BtnBooster");
        // The object stays inactive while it is wired, so the button does not start before its
        // type and timer are set. The countdown has an object of its own, which stays hidden until
        // the booster runs.
        go->SetActive(false);
        engine::GameObject* cd = engine::GameObject::Create("TimeCD", go->transform());
        auto* timer = cd->AddComponent<TimeCD>();
        cd->SetActive(false);
        auto* button = go->AddComponent<BtnBooster>();
        button->BoosterType = type;
        button->timeCountDown = timer;
        go->SetActive(true);
        return button;
    }
    framework::AdManager* Ads(bool reward) {
        auto* ads =
            engine::Instantiate(framework::AdManager::kTemplateName)->GetComponent<framework::AdManager>();
        ads->isFakeReward = reward;
        // Lets the new ads manager start before a button asks it for an ad.
        h.Step();
        return ads;
    }
};

// Each booster's on and off rules, by mode where the mode matters.
TEST_F(PlayerBooster, OnAndOffByTypeAndMode) {
    struct Case {
        const char* name;
        BoosterType type;
        GameType mode;
        // on is checked once after switching on, off twice: after the first "off" and again after
        // a repeated one.
        std::function<bool(Player&)> on, off;
    };
    const Case cases[] = {
        {"jetpack", BoosterType::jetpack, GameType::Skarrow,
         [](Player& p) { return !p.rb->useGravity() && p.playerBooster->jetPackTemplates[0]->activeSelf(); },
         [](Player& p) {
             return p.rb->useGravity() && !p.isFlying && !p.playerBooster->jetPackTemplates[0]->activeSelf();
         }},
        {"shield", BoosterType::shield, GameType::LavaMode,
         [](Player& p) {
             // The shield acts in two places, the health part and Damageable, each with its own
             // flag. Both have to change together with the visible shield, and the off rule checks
             // the same set reversed.
             return !p.isCannotMove && !p.playerHealth->isTrigger && p.Damageable->HasSheild &&
                    p.playerHealth->IsShielded() && p.playerBooster->shieldTemplates->activeSelf();
         },
         [](Player& p) {
             return p.playerHealth->isTrigger && !p.Damageable->HasSheild && !p.playerHealth->IsShielded() &&
                    !p.playerBooster->shieldTemplates->activeSelf();
         }},
        {"double jump", BoosterType::doubleUp, GameType::Skarrow,
         [](Player& p) { return p.jumpState == JumpState::Double; },
         [](Player& p) { return p.jumpState == JumpState::Single; }},
        {"spring in the colour run", BoosterType::Spring, GameType::ColorRun,
         [](Player& p) { return p.playerConfig.jumpForce == 5 && engine::Physics::gravity().y == -9.81f; },
         [](Player& p) { return p.playerConfig.jumpForce == 2 && engine::Physics::gravity().y == -20; }},
        {"spring elsewhere keeps its values", BoosterType::Spring, GameType::LavaMode,
         [](Player& p) { return p.playerConfig.jumpForce == 4.5f && engine::Physics::gravity().y == -9.81f; },
         [](Player& p) {
             // The values 2 and -20 that end a spring belong to the colour run. In other modes
             // neither switch may touch jump force or gravity, so both rules here are the same.
             return p.playerConfig.jumpForce == 4.5f && engine::Physics::gravity().y == -9.81f;
         }},
        {"growth in the toilet war", BoosterType::WildGrowth, GameType::ToiletWar,
         [](Player& p) {
             // Growth raises speed from 6 to 9 and hp from 4 to 10. Its end gives the speed back;
             // hp is not part of the off rule.
             return p.playerConfig.speed == 9 && p.playerConfig.hp == 10 &&
                    p.playerBooster->ScaleUpEffect->activeSelf();
         },
         [](Player& p) {
             return p.playerConfig.speed == 6 && p.transform()->localScale() == engine::Vector3(1, 1, 1) &&
                    !p.playerBooster->ScaleUpEffect->activeSelf();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakePlayer({0, 0, 0}, c.mode);
        // A known value below 10, so that the growth row sees hp really change.
        player->playerConfig.hp = 4;
        Raise(c.type, true);
        EXPECT_TRUE(Listed(c.type));
        EXPECT_TRUE(c.on(*player));
        Raise(c.type, false);
        EXPECT_FALSE(Listed(c.type));
        EXPECT_TRUE(c.off(*player));
        Raise(c.type, false); // a repeated "off" changes nothing further
        EXPECT_TRUE(c.off(*player));
        // Destroying takes effect at the end of the frame, hence the step. A player left over
        // would still react to the next row's events.
        engine::Object::Destroy(player->gameObject());
        h.Step();
    }
}

// Speed boosters compound; their end gives back the mode's configured speed.
TEST_F(PlayerBooster, SpeedBoostersCompoundAndEndAtTheConfiguredSpeed) {
    MakePlayer({0, 0, 0}, GameType::LavaMode);
    EXPECT_FLOAT_EQ(player->playerConfig.speed, 6);
    Raise(BoosterType::speedUp, true);
    // Each "on" multiplies the current speed by 1.3: 6 becomes 7.8, then 10.14. The list still
    // holds the type once, and a single "off" ends both steps by restoring 6, not by dividing.
    EXPECT_FLOAT_EQ(player->playerConfig.speed, 7.8f);
    Raise(BoosterType::speedUp, true);
    EXPECT_FLOAT_EQ(player->playerConfig.speed, 10.14f);
    EXPECT_EQ(player->playerBooster->BoosterTypes.size(), 1u);
    Raise(BoosterType::speedUp, false);
    EXPECT_FLOAT_EQ(player->playerConfig.speed, 6);
}

// Growth switched off within its 0.5 s tween does not finish growing afterwards.
TEST_F(PlayerBooster, GrowthEndedEarlyLeavesTheNormalSize) {
    MakePlayer({0, 0, 0}, GameType::ToiletWar);
    Raise(BoosterType::WildGrowth, true);
    h.StepSeconds(0.2);
    // At 0.2 s the tween is under way, so the size must already exceed 1. The later wait of 0.5 s
    // runs past the moment it would have finished, which would expose a tween that was never
    // stopped.
    EXPECT_GT(player->transform()->localScale().x, 1.05f);
    Raise(BoosterType::WildGrowth, false);
    h.StepSeconds(0.5);
    EXPECT_EQ(player->transform()->localScale(), engine::Vector3(1, 1, 1));

    Raise(BoosterType::WildGrowth, true);
    h.StepSeconds(0.1);
    // The same rule by the other way out: removing all boosters must stop the tween as well.
    player->playerBooster->RemoveAllBooster();
    h.StepSeconds(0.5);
    EXPECT_EQ(player->transform()->localScale(), engine::Vector3(1, 1, 1));
}

TEST_F(PlayerBooster, RemoveAllBoosterEndsEverythingAndResetsEveryButton) {
    BuildHomeUi();
    MakePlayer({0, 0, 0}, GameType::LavaMode);
    BtnBooster* idle = Button(BoosterType::speedUp);
    // The button was never used. It is put in the UI's list because RemoveAllBooster resets the
    // buttons it finds there, running or not.
    UIManager::Instance()->listBtnBooster.emplace_back(idle);
    shelltest::Recorder<BoosterEvent> events;
    for (BoosterType t : {BoosterType::jetpack, BoosterType::shield, BoosterType::doubleUp})
        Raise(t, true);
    Raise(BoosterType::speedUp, true);
    // These states are set by hand because the boosters do not leave them so; the shield, for one,
    // turns isCannotMove off, and the check below would otherwise pass without any reset.
    player->isFlying = true;
    player->isCannotMove = true;
    player->playerJetpack->IsUseJetpack = true;
    // Drops the events of the setup, so the last one seen must come from RemoveAllBooster.
    events.seen.clear();

    player->playerBooster->RemoveAllBooster();
    EXPECT_TRUE(player->playerBooster->BoosterTypes.empty());
    EXPECT_TRUE(player->rb->useGravity());
    EXPECT_FALSE(player->isFlying);
    EXPECT_FALSE(player->playerJetpack->IsUseJetpack);
    EXPECT_FALSE(player->isCannotMove);
    EXPECT_TRUE(player->playerHealth->isTrigger);
    EXPECT_FALSE(player->playerHealth->IsShielded());
    EXPECT_FALSE(player->Damageable->HasSheild);
    EXPECT_EQ(player->jumpState, JumpState::Single);
    EXPECT_FALSE(player->playerBooster->shieldTemplates->activeSelf());
    EXPECT_FALSE(player->playerBooster->EffectSpeedUp->activeSelf());
    EXPECT_FALSE(player->playerBooster->jetPackTemplates[0]->activeSelf());
    // The idle button still raised its "off", which put the configured speed back.
    ASSERT_FALSE(events.seen.empty());
    EXPECT_EQ(events.seen.back().boosterType, BoosterType::speedUp);
    EXPECT_FALSE(events.seen.back().use);
    EXPECT_FLOAT_EQ(player->playerConfig.speed, 6);
}

// Bought for a rewarded ad: on at once, 25 s for the toilet war's shield and 15 s otherwise, "Booster"
// tracked; no reward changes nothing; disabling the button ends its booster.
TEST_F(PlayerBooster, TheButtonSellsItsBoosterForAnAd) {
    struct Case {
        BoosterType type;
        GameType mode;
        float seconds;
    };
    const Case cases[] = {{BoosterType::shield, GameType::ToiletWar, 25},
                          {BoosterType::shield, GameType::LavaMode, 15},
                          {BoosterType::jetpack, GameType::Skarrow, 15}};
    Ads(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.mode)) + " " + std::string(EnumName(c.type)));
        MakePlayer({0, 0, 0}, c.mode);
        BtnBooster* button = Button(c.type);
        // Each row expects exactly one "Booster" event, so those of earlier rows are dropped.
        analytics.records.clear();
        button->OnUse();
        // Checked without a step: the reward and the booster's start both have to happen within
        // OnUse.
        EXPECT_TRUE(button->use);
        EXPECT_TRUE(Listed(c.type));
        const auto tracked = analytics.Events("Booster");
        ASSERT_EQ(tracked.size(), 1u);
        EXPECT_EQ(tracked[0].Param("game"), EnumName(c.mode));
        EXPECT_EQ(tracked[0].Param("booster_type"), EnumName(c.type));
        button->OnUse(); // running: not sold again
        EXPECT_EQ(analytics.Events("Booster").size(), 1u);

        // The checks bracket the end by 0.1 s: for 15 s the booster still runs at 14.9 s and is
        // over at 15.1 s.
        h.StepSeconds(c.seconds - 0.1);
        EXPECT_TRUE(button->use);
        h.StepSeconds(0.2);
        EXPECT_FALSE(button->use);
        EXPECT_FALSE(Listed(c.type));
        EXPECT_FALSE(button->TimeCountDown()->gameObject()->activeSelf());
        // Both go before the next row, so that neither the old button nor the old player answers
        // its events.
        engine::Object::Destroy(button->gameObject());
        engine::Object::Destroy(player->gameObject());
        h.Step();
    }

    MakePlayer({0, 0, 0}, GameType::LavaMode);
    BtnBooster* button = Button(BoosterType::shield);
    // Starts the booster directly, without an ad. Ten seconds is far from over when the button is
    // disabled, so the end cannot come from the countdown.
    button->UseBoosterForTime(10);
    EXPECT_TRUE(Listed(BoosterType::shield));
    // Created after the start, so it sees the end of the booster but not its beginning.
    shelltest::Recorder<BoosterEvent> events;
    button->gameObject()->SetActive(false);
    EXPECT_FALSE(button->use);
    EXPECT_FALSE(Listed(BoosterType::shield));
    ASSERT_FALSE(events.seen.empty());
    EXPECT_FALSE(events.seen.back().use);
}

TEST_F(PlayerBooster, NoRewardNoBooster) {
    Ads(false);
    MakePlayer({0, 0, 0}, GameType::LavaMode);
    BtnBooster* button = Button(BoosterType::speedUp);
    button->OnUse();
    // A few frames, so that a reward arriving late would show. The speed must still be 6, not the
    // 7.8 of a started booster.
    h.Step(3);
    EXPECT_FALSE(button->use);
    EXPECT_FALSE(Listed(BoosterType::speedUp));
    EXPECT_FLOAT_EQ(player->playerConfig.speed, 6);
    EXPECT_TRUE(analytics.Events("Booster").empty());
}

} // namespace
