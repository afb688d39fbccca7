/*
 * Tests the draining ring on its own, then the heal boxes that wait on it in a match. Entering a
 * box either heals within the call, when the profile's free flag is set, or starts the ring; once
 * that is empty, a rewarded ad is requested and the heal depends on its being paid. A used box
 * leaves the match's list and goes inactive, while a refused one stays and can be tried again.
 */
#include "ToiletWarFixture.h"

#include "modes/Toilet_war/CameraManTw/RadialProcess.h"
#include "modes/Toilet_war/TWHitEffect.h"
#include "modes/Toilet_war/Object/TWHealBox.h"

#include "framework/ads/AdManager.h"

#include "engine/physics/Collider.h"

#include <algorithm>

using namespace twtest;
using Toilet_war::RadialProcess;
using Toilet_war::TWHealBox;

TEST(RadialProcess, EmptiesInAboutHalfASecondRunsItsActionOnceAndResetsToFull) {
    engine::testing::Harness h;
    auto* ring = engine::GameObject::Create("ring")->AddComponent<RadialProcess>();
    int done = 0;
    ring->action = [&] { ++done; };
    ring->Init();
    ring->SetIsFill(true);
    // 360 / 700 s = 0.514 s: 31 frames of 1/60 s leave 360 - 700 * 31 / 60 = -1.7 degrees.
    h.Step(30);
    // Thirty frames take 700 * 30 / 60 = 350 degrees and leave 10, so the action is not yet due.
    EXPECT_EQ(done, 0);
    EXPECT_GT(ring->angle, 0);
    h.Step(1);
    EXPECT_EQ(done, 1);
    EXPECT_LE(ring->angle, 0);
    // The ring clears its own fill flag on completion, which is why the 60 frames below do not run
    // the action again.
    EXPECT_FALSE(ring->isFill());
    h.Step(60);
    EXPECT_EQ(done, 1) << "a completed ring stays empty";
    ring->ResetProcess();
    EXPECT_EQ(ring->angle, 360);
}

namespace {

class ToiletWarHealBox : public ToiletWarMatch {
protected:
    void SetUp() override {
        ToiletWarMatch::SetUp();
        StartMatch();
        PastIntro();
    }
    // The list shrinks as boxes are used, so a later call may return a different box.
    TWHealBox* FirstBox() const { return Match()->listHealBox.front()->GetComponent<TWHealBox>(); }
    void Enter(TWHealBox* box) { box->OnTriggerEnter(Player()->GetComponent<engine::Collider>()); }
    // The ads facade's development switch pays a rewarded ad at once; without it no ad is ready here.
    void Reward(bool granted) { framework::AdManager::Instance()->isFakeReward = granted; }
    int HealAds() const {
        const auto p = Placements(framework::AdsType::Rewarded);
        return static_cast<int>(std::count(p.begin(), p.end(), "reward_hp_juice"));
    }
    bool FreeFlag() const { return gm->PlayerProfile->ToiletWarProfile.FruitHealthFree; }
};

} // namespace

TEST_F(ToiletWarHealBox, TheFirstBoxIsFreeAndHealsAtOnceThenTheOthersShowTheirRings) {
    ASSERT_EQ(Match()->listHealBox.size(), 3u);
    TWHealBox* box = FirstBox();
    EXPECT_FALSE(box->radialProcess->gameObject()->activeSelf()) << "a free use shows no ring";
    shelltest::Recorder<Toilet_war::TWUseHealBox> used;
    // Lowered so that the heal shows as a change.
    Player()->playerConfig.hp = 1;
    Enter(box);
    // No frame is stepped after Enter: the free heal, its event and the saved flag all happen
    // inside the trigger call.
    EXPECT_EQ(Player()->playerConfig.hp, Player()->playerConfig.maxHp);
    EXPECT_EQ(used.seen.size(), 1u);
    EXPECT_EQ(HealAds(), 0);
    EXPECT_FALSE(FreeFlag());
    EXPECT_EQ(engine::Prefs::GetInt("TWFHFree", 1), 0);
    EXPECT_FALSE(box->gameObject()->activeSelf()) << "back in the pool";
    EXPECT_EQ(Match()->listHealBox.size(), 2u);
    for (const auto& other : Match()->listHealBox)
        EXPECT_TRUE(other->GetComponent<TWHealBox>()->radialProcess->gameObject()->activeSelf());
    // The heal's burst stands where the player stands, and goes back to its pool a second later.
    Toilet_war::TWHitEffect* burst = nullptr;
    // Other kinds of effect may be active too, so only one of kind Hit is taken for the burst.
    for (auto* fx : engine::FindObjectsOfType<Toilet_war::TWHitEffect>(false))
        if (fx->kind == Toilet_war::TWHitEffect::Kind::Hit) burst = fx;
    ASSERT_NE(burst, nullptr);
    h.StepSeconds(1.1);
    EXPECT_FALSE(burst->gameObject()->activeSelf());
}

TEST_F(ToiletWarHealBox, ALockedBoxFillsItsRingEvenIfThePlayerLeavesThenHealsOnlyForAWatchedAd) {
    gm->PlayerProfile->ToiletWarProfile.FruitHealthFree = false;
    // The refusal comes first because it leaves the box in the list. The second pass then gets the
    // same box with a spent ring, which Init makes ready again.
    for (bool granted : {false, true}) {
        TWHealBox* box = FirstBox();
        box->Init();
        Player()->playerConfig.hp = 1;
        Reward(granted);
        Enter(box);
        EXPECT_TRUE(box->radialProcess->isFill());
        h.StepSeconds(0.6);
        // The count carries over between passes, and a refused request is counted as well: 1 after
        // the first, 2 after the second.
        EXPECT_EQ(HealAds(), granted ? 2 : 1) << granted;
        h.StepSeconds(0.5);
        EXPECT_EQ(Player()->playerConfig.hp, granted ? Player()->playerConfig.maxHp : 1) << granted;
        EXPECT_EQ(box->gameObject()->activeSelf(), !granted) << granted;
    }
}
