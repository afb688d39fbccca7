#include "ChaseFixture.h"

#include "modes/chase/UI/ChaseModePanel.h"
#include "modes/chase/monsters/MonsterController.h"
#include "modes/chase/props/HideObject.h"

#include "shell/manager/UIManager.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace chasetest;
using shell::Fennick_reskin::BoosterType;

namespace {

class ChaseModePanelTest : public ChaseWorld {
protected:
    chase::ChaseModePanel* Hud() const {
        return dynamic_cast<chase::ChaseModePanel*>(shell::UIManager::Instance()->chaseModePanel.get());
    }
    chase::ChaseModeTimeCount* Popup() const {
        return dynamic_cast<chase::ChaseModeTimeCount*>(
            shell::UIManager::Instance()->chaseModeTimeCount.get());
    }
};

// First round ever: the popup shows, its flag is saved at once and the count waits for its close while the
// round runs; the count stops while the player hides and shows whole seconds.
TEST_F(ChaseModePanelTest, TheCountWaitsForTheIntroAndStopsWhileHidden) {
    ASSERT_TRUE(Enter(1));
    ASSERT_NE(Hud(), nullptr);
    EXPECT_TRUE(Popup()->IsVisible());
    EXPECT_TRUE(gm->PlayerProfile->TungTungChaseProfile.HasSeenChaseModePopup);
    h.StepSeconds(2);
    EXPECT_FLOAT_EQ(Hud()->timeCount, 0);
    EXPECT_GT(engine::Distance(Map()->activeMonsters[0]->transform()->position(),
                               Map()->monsterTransforms[0]->position()) +
                  engine::Distance(Map()->activeMonsters[1]->transform()->position(),
                                   Map()->monsterTransforms[1]->position()),
              0.f); // the round runs meanwhile
    // The monsters leave, so that nobody catches the player here.
    Map()->StopAllCoroutines();
    Map()->ClearMapEntities();
    Map()->_isGameStarted = false;
    Popup()->HideInfo();
    h.StepSeconds(5);
    EXPECT_NEAR(Hud()->timeCount, 5, 0.05);
    Hud()->timeCount = 9.9f;
    h.Step(1);
    EXPECT_EQ(Hud()->timeCountText->text(), "9");
    Player()->_nearestHideObject = Map()->hideObjects[0];
    Player()->_input->morph = true;
    h.Step(2);
    ASSERT_TRUE(Player()->IsHiding());
    const float held = Hud()->timeCount;
    h.StepSeconds(3);
    EXPECT_FLOAT_EQ(Hud()->timeCount, held);
    EXPECT_TRUE(Hud()->ExitHideBtn->activeSelf());
    EXPECT_FALSE(Hud()->buttonHolder->activeSelf());
}

TEST_F(ChaseModePanelTest, TwoBoxesShowTwoAndUsingOneHidesTheButtonsForTheBoxExit) {
    ASSERT_TRUE(Enter(1));
    Popup()->HideInfo();
    Player()->PickUpBooster(BoosterType::Box);
    Player()->PickUpBooster(BoosterType::Box);
    EXPECT_TRUE(Hud()->BoxButton->activeSelf());
    EXPECT_EQ(Hud()->boxBoosterCountText->text(), "2");
    Hud()->OnBoxButtonPressed();
    EXPECT_TRUE(Player()->IsHiding());
    EXPECT_EQ(Hud()->boxBoosterCountText->text(), "1");
    EXPECT_TRUE(Hud()->BoxExitButton->activeSelf());
    EXPECT_FALSE(Hud()->buttonHolder->activeSelf());
    Hud()->OnExitHideButtonPressed();
    EXPECT_FALSE(Player()->IsHiding());
    EXPECT_FALSE(Hud()->BoxExitButton->activeSelf());
    EXPECT_TRUE(Hud()->buttonHolder->activeSelf());
}

// The arrows sit on an ellipse 50 px inside a 1080 x 1920 screen: ahead at the top, behind at the bottom,
// a monster to the right clamped to the right margin.
TEST(ChaseModePanelArrows, AnArrowSitsOnTheEllipseInsideTheScreenEdge) {
    struct Case {
        float degrees;
        engine::Vector2 at;
    };
    const Case cases[] = {{0, {540, 1870}}, {180, {540, 50}}, {90, {1030, 960}}, {-90, {50, 960}}};
    for (const Case& c : cases) {
        const engine::Vector2 at =
            chase::ChaseModePanel::IndicatorPosition(glm::radians(c.degrees), 1080, 1920);
        EXPECT_NEAR(at.x, c.at.x, 0.01) << c.degrees;
        EXPECT_NEAR(at.y, c.at.y, 0.01) << c.degrees;
    }
}

// A monster 10 away has an arrow, one 10.01 away or stunned has none; the arrow turns by -a.
TEST_F(ChaseModePanelTest, ArrowsPointAtMonstersWithinTenThatAreNotStunned) {
    ASSERT_TRUE(Enter(1));
    Popup()->HideInfo();
    h.StepSeconds(1);
    ASSERT_FALSE(Map()->activeMonsters.empty());
    Map()->StopAllCoroutines();
    const engine::Vector3 at = Player()->transform()->position();
    for (const auto& m : Map()->activeMonsters)
        m->transform()->SetPosition(at + engine::Vector3{0, 0, 60});
    chase::MonsterController* near = Map()->activeMonsters[0].get();
    struct Case {
        float distance;
        bool stunned;
        std::size_t arrows;
    };
    const Case cases[] = {{10, false, 1}, {10.01f, false, 0}, {5, true, 0}, {5, false, 1}};
    for (const Case& c : cases) {
        near->isStunned = c.stunned;
        near->transform()->SetPosition(at + Player()->transform()->right() * c.distance);
        Hud()->UpdateEnemyIndicators();
        EXPECT_EQ(Hud()->_activeIndicators.size(), c.arrows) << c.distance << (c.stunned ? " stunned" : "");
    }
    ASSERT_EQ(Hud()->_activeIndicators.size(), 1u);
    const float z = Hud()->_activeIndicators[0].second->transform()->localEulerAngles().z;
    EXPECT_NEAR(std::remainder(z + 90, 360.f), 0, 2) << "a monster to the right turns the arrow by -90";
}

} // namespace
