/*
 * Compares what the HUD and the health bars display with the values behind them. The clock format
 * needs no engine, the two bars run in a bare harness with parts attached by hand, and only the
 * HUD test starts a match.
 */
#include "ToiletWarFixture.h"

#include "modes/Toilet_war/TWHealthBar.h"
#include "modes/Toilet_war/UI/TWHealBarBoss.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"

using namespace twtest;

TEST(TWScoreboard, TimeReadsMinutesAndSeconds) {
    // Both parts are padded to two digits, so 61 s reads 01:01, and a time below zero reads as
    // zero.
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{120, "02:00"}, {61, "01:01"}, {59, "00:59"}, {0, "00:00"}, {-3, "00:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(Toilet_war::TWScoreboardControl::FormatTime(c.seconds), c.text) << c.seconds;
}

TEST(TWHealBarBoss, FillsByTheShareOfHpLeft) {
    engine::testing::Harness h;
    auto* go = engine::GameObject::Create("bar");
    auto* bar = go->AddComponent<Toilet_war::TWHealBarBoss>();
    bar->healBar = engine::UIFactory::CreateImage("healBar", go->transform());
    bar->SetHealBar(3, 6);
    EXPECT_FLOAT_EQ(bar->healBar->fillAmount(), 0.5f);
    // A maximum of 0 must give an empty bar, not the result of dividing 3 by 0.
    bar->SetHealBar(3, 0);
    EXPECT_FLOAT_EQ(bar->healBar->fillAmount(), 0.f);
}

class ToiletWarHud : public ToiletWarMatch {};

TEST_F(ToiletWarHud, ShowsTheLevelTheCountsAndTheFullClock) {
    StartMatch(12);
    EXPECT_TRUE(Shown(Hud()));
    EXPECT_EQ(Text(Hud()->txtLevel), "Level 12");
    EXPECT_EQ(Time(), "02:00");
    // No online bots yet: the player is the only human.
    EXPECT_EQ(Text(Hud()->scoreboardControl->txtHumanLive), "1");
    // Compared with the list because the opening draw varies the number of bosses.
    EXPECT_EQ(Text(Hud()->scoreboardControl->txtZombieLive), std::to_string(Match()->listBoss.size()));
    EXPECT_EQ(ui.Find("UI/Canvas/ToiletWarPanel/Attack") != nullptr, true);
}

TEST(TWHealthBar, TheSpriteWidthFollowsTheHpShareAndResetsWhenDisabled) {
    engine::testing::Harness h;
    auto* go = engine::GameObject::Create("bar");
    auto* bar = go->AddComponent<Toilet_war::TWHealthBar>();
    auto* sprite =
        engine::GameObject::Create("health", go->transform())->AddComponent<engine::SpriteRenderer>();
    bar->_health = sprite;
    bar->SetMaxHealth(4);
    bar->SetHealth(1);
    // A full bar is 0.86 wide, so 1 of 4 Hp gives 0.215; the height stays at 0.16.
    EXPECT_FLOAT_EQ(sprite->transform()->localScale().x, 0.86f / 4);
    EXPECT_FLOAT_EQ(sprite->transform()->localScale().y, 0.16f);
    bar->SetInfo(go->transform());
    // Disabling drops the target and restores the full width, so a bar enabled again does not
    // begin with old values.
    go->SetActive(false);
    EXPECT_FALSE(bar->_target);
    EXPECT_FLOAT_EQ(sprite->transform()->localScale().x, 0.86f);
}
