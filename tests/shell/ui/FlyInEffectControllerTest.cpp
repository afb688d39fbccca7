#include "ShellUiFixture.h"

#include "shell/ui/BarPanel.h"
#include "shell/ui/FlyInEffectController.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIParticle.h"

using namespace shell;
using _marrowkin::FlyInEffectController;

namespace {

class FlyInTest : public shelltest::ShellUiTest {
protected:
    FlyInEffectController& Fx() { return *FlyInEffectController::Instance(); }
    engine::UIParticle& Cups() { return *Ui().flyInCupAttactionn; }
    engine::UIParticle& Coins() { return *Ui().flyInCoinAttaction; }
    // Steps until the effect's next first-arrival notice; the game time it came at.
    double UntilFirstArrival(engine::UIParticle& effect) {
        bool arrived = false;
        const int id = effect.onFirstArrived.AddListener([&] { arrived = true; });
        EXPECT_TRUE(h.StepUntil([&] { return arrived; }, 600));
        effect.onFirstArrived.RemoveListener(id);
        return engine::Time::unscaledTime();
    }
};

// Paused (time scale 0) as under a popup: the coins and the half second run on real time.
TEST_F(FlyInTest, GoldIsBookedHalfASecondAfterTheFirstCoinAlsoWhilePaused) {
    engine::Time::SetTimeScale(0);
    const int gold = Gold();
    gm->AddGoldFx(100);
    UntilFirstArrival(Coins());
    EXPECT_EQ(Gold(), gold);
    h.StepSeconds(0.45);
    EXPECT_EQ(Gold(), gold);
    h.StepSeconds(0.1);
    EXPECT_EQ(Gold(), gold + 100);
    EXPECT_TRUE(ui.IsVisible("UI/Canvas/flyInCoinAttaction"));
}

TEST_F(FlyInTest, TwoPlaysTogetherCompleteOnceEach) {
    int a = 0, b = 0;
    Fx().PlayCupAttaction([&] { ++a; });
    Fx().PlayCupAttaction([&] { ++b; });
    UntilFirstArrival(Cups());
    h.StepSeconds(0.55);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    h.StepSeconds(2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

// The second play starts 0.2 s after the first one's first cup: it waits for its own.
TEST_F(FlyInTest, APlayStartedAfterTheNoticeWaitsForItsOwn) {
    int a = 0, b = 0;
    Fx().PlayCupAttaction([&] { ++a; });
    UntilFirstArrival(Cups());
    h.StepSeconds(0.2);
    Fx().PlayCupAttaction([&] { ++b; });
    h.StepSeconds(0.32);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    UntilFirstArrival(Cups());
    h.StepSeconds(0.45);
    EXPECT_EQ(b, 0);
    h.StepSeconds(0.1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(a, 1);
}

// Two payments 0.1 s apart both answer the first burst's notice; the second burst's notice, within the
// half second, must not book them again.
TEST_F(FlyInTest, ASecondNoticeWithinTheDelayBooksNothingMore) {
    const int gold = Gold();
    gm->AddGoldFx(100);
    h.StepSeconds(0.1);
    gm->AddGoldFx(50);
    FlyInsLand();
    EXPECT_EQ(Gold(), gold + 150);
    h.StepSeconds(2);
    EXPECT_EQ(Gold(), gold + 150);
}

TEST_F(FlyInTest, TheHavenCoinsFlyToTheHavenCounterAndCupFxReachesTheBoard) {
    EXPECT_EQ(Ui().flyInCoinAttaction_haven->target.get(),
              Ui().BarRezuvHavenPanel->icon->gameObject()->GetComponent<engine::RectTransform>());
    const int gold = Gold(), cups = gm->PlayerProfile->CupPoint;
    gm->AddGoldFX_Haven(30);
    gm->AddCupFx(7);
    h.Step();
    EXPECT_EQ(Gold(), gold);
    FlyInsLand();
    EXPECT_EQ(Gold(), gold + 30);
    EXPECT_EQ(gm->PlayerProfile->CupPoint, cups + 7);
}

} // namespace
