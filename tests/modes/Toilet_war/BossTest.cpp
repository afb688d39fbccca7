/*
 * Drives bosses of the toilet war match through their idle, move, attack and death states and
 * times their blows and fireballs. The fixture starts a real match, clears its bots and bosses,
 * then lets each test place its own boss and dummy targets in the arena. A dummy never loses
 * health; it notes the fixture's clock at each blow, so the tests can measure the gaps between
 * them. That clock does not run by itself: whoever steps the frames also has to advance it.
 */
#include "ToiletWarFixture.h"

#include "modes/Toilet_war/TWFireBall.h"
#include "modes/Toilet_war/content/ToiletWarLayout.h"
#include "modes/Toilet_war/content/ToiletWarTemplates.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"

using namespace twtest;
using shell::AiState;

namespace {

// A fighter that only counts the blows it takes and when.
class Dummy : public engine::Behaviour, public shell::TWIAttackTarget, public shell::TWIDamageable {
public:
    // Times of the blows, in seconds on the fixture's clock.
    std::vector<double> hits;
    // Has to be set before the first blow, since TakeDamage reads through it; Target does so.
    double* clock = nullptr;

    engine::Transform* GetTransform() override { return transform(); }
    shell::TWIDamageable* GetDamageable() override { return this; }
    // Never dead, so a boss can go on striking it for as long as a test runs.
    bool IsDie() override { return false; }
    bool CheckRevive() override { return false; }
    float GetSpeedMove() override { return 0; }
    bool GetShield() override { return false; }
    engine::Transform* GetCenterTransform() override { return transform(); }
    void UpdateHp() override {}
    void TakeDamage(float, shell::TWIDamageDealer*, bool) override { hits.push_back(*clock); }
    void PlayTakeDamageEffect(shell::TWIDamageDealer*, float) override {}
    engine::Transform* TargetPoint() override { return transform(); }
    engine::Collider* GetCollider() override { return nullptr; }
    float GetAttackOffset() override { return 0; }
    engine::Vector3 GetPointAttack(const engine::Vector3& p) override { return p; }
    // This overload leaves hits alone, so only blows that carry a damage value are counted.
    void TakeDamage() override {}
};

class ToiletWarBoss : public ToiletWarMatch {
protected:
    // A place in the arena, from its centre.
    static engine::Vector3 At(engine::Vector3 local) { return Toilet_war::layout::kOrigin + local; }
    double now = 0;

    void SetUp() override {
        ToiletWarMatch::SetUp();
        StartMatch();
        PastIntro();
        Player()->playerHealth->isTrigger = false;
        Match()->DestroyAllBot();
        Match()->listBoss.clear();
        // Lets the removal of the match's own bots take effect before a test places anything.
        h.Step(1);
    }
    void Step(double seconds) {
        // Adding a half rounds to the nearest frame: 1.9 s is 114 frames, even if the product
        // comes out as 113.999.
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) {
            h.Step(1);
            now += 1.0 / 60;
        }
    }
    // A boss of that template on the floor at `at`, listed as the match lists its bosses.
    TwBossToiletController* Boss(const char* templ, engine::Vector3 at) {
        engine::GameObject* go = engine::Instantiate(templ, Match()->transform());
        auto* boss = go->GetComponent<TwBossToiletController>();
        boss->SetInfo();
        // The agent is off while the boss is moved and on again afterwards, so it takes its place
        // on the mesh at the new spot and not where it was instantiated.
        go->GetComponent<engine::NavMeshAgent>()->SetEnabled(false);
        go->transform()->SetPosition(at);
        go->GetComponent<engine::NavMeshAgent>()->SetEnabled(true);
        Match()->listBoss.emplace_back(go);
        return boss;
    }
    // Each further collider is 0.1 larger, so three have radii 0.4, 0.5 and 0.6 about one centre,
    // and whatever touches the smallest touches all three.
    Dummy* Target(engine::Vector3 at, int colliders = 1) {
        auto* go = engine::GameObject::Create("Dummy");
        // On the player's layer, so that attacks looking for players find it.
        go->layer = shell::BuildConstants::Layers::Player;
        go->transform()->SetPosition(at);
        for (int i = 0; i < colliders; ++i)
            go->AddComponent<engine::SphereCollider>()->SetRadius(0.4f + 0.1f * static_cast<float>(i));
        auto* d = go->AddComponent<Dummy>();
        d->clock = &now;
        return d;
    }
};

} // namespace

TEST_F(ToiletWarBoss, AnIdleBossMovesAfterTwoSecondsOrAtOnceOnATarget) {
    auto* lonely = Boss(Toilet_war::kMeleeBossTemplate, At({20, 0, 20}));
    Step(1.9);
    EXPECT_EQ(lonely->behaviour->CurrentState, AiState::Idle);
    // 2.1 s in all, just past the two-second wait.
    Step(0.2);
    EXPECT_EQ(lonely->behaviour->CurrentState, AiState::Move);

    auto* hunter = Boss(Toilet_war::kMeleeBossTemplate, At({-20, 0, 20}));
    Target(At({-20, 0, 25}));
    // Far less than the idle wait, so only the target five units away can have set the boss
    // moving.
    Step(0.1);
    EXPECT_EQ(hunter->behaviour->CurrentState, AiState::Move);
}

TEST_F(ToiletWarBoss, AMeleeBossAttacksAtRangeAndStrikesEveryThreePointThreeSeconds) {
    auto* boss = Boss(Toilet_war::kMeleeBossTemplate, At({20, 0, 20}));
    Dummy* dummy = Target(At({20, 0, 25}));
    // StepUntil does not go through Step, so the condition advances the clock itself, once per
    // frame.
    ASSERT_TRUE(h.StepUntil(
        [&] {
            now += 1.0 / 60;
            return boss->behaviour->CurrentState == AiState::Attack;
        },
        600));
    EXPECT_LE(engine::Distance(boss->transform()->position(), dummy->transform()->position()),
              boss->rangeAtk + 0.1f);
    EXPECT_TRUE(dummy->hits.empty()) << "the first blow comes with the attack state's first update";
    Step(1.0 / 60);
    ASSERT_EQ(dummy->hits.size(), 1u);
    const double first = dummy->hits[0];
    // Blows are due 3.3 and 6.6 s after the first and the next only at 9.9, so seven seconds give
    // exactly three.
    Step(7);
    ASSERT_EQ(dummy->hits.size(), 3u);
    EXPECT_NEAR(dummy->hits[1] - first, 3.3, 0.05);
    EXPECT_NEAR(dummy->hits[2] - first, 6.6, 0.05);
}

TEST_F(ToiletWarBoss, AFireballBossThrowsEverySixSeconds) {
    auto* boss = Boss(Toilet_war::kFireBallBossTemplate, At({20, 0, 20}));
    Target(At({20, 0, 26}));
    std::vector<double> throws;
    bool flying = false;
    // Thirteen seconds leave room for the approach and two throws six seconds apart.
    for (int i = 0; i < 60 * 13; ++i) {
        h.Step(1);
        now += 1.0 / 60;
        const bool any = !engine::FindObjectsOfType<Toilet_war::TWFireBall>(false).empty();
        // A throw is noted only in the frame where a ball appears after none, so one ball in
        // flight for many frames counts once.
        if (any && !flying) throws.push_back(now);
        flying = any;
    }
    EXPECT_EQ(boss->behaviour->CurrentState, AiState::Attack);
    ASSERT_GE(throws.size(), 2u);
    EXPECT_NEAR(throws[1] - throws[0], 6.0, 0.05);
}

TEST_F(ToiletWarBoss, ABlastHurtsAManyColliderTargetOnceAndAShieldedPlayerNever) {
    // The blast meets three colliders of one target; counted by collider it would strike three
    // times.
    Dummy* dummy = Target(At({10, 0, 10}), 3);
    auto* ball = gm->Pool.InstantiateTwFireBall<Toilet_war::TWFireBall>(At({10, 0.5f, 10}));
    ball->damage = 1;
    ball->Explode();
    EXPECT_EQ(dummy->hits.size(), 1u);

    auto* player = Player();
    // Undoes the value from SetUp, so that unchanged health comes from the shield.
    player->playerHealth->isTrigger = true;
    player->playerHealth->SetIsShielded(true);
    const float hp = player->playerConfig.hp;
    ball->transform()->SetPosition(player->transform()->position() + engine::Vector3(0, 0.5f, 0));
    h.Step(1);
    ball->Explode();
    EXPECT_EQ(player->playerConfig.hp, hp);
}

TEST_F(ToiletWarBoss, ABossDiesTheMomentItsHpReachesZeroInAnyState) {
    for (AiState from : {AiState::Idle, AiState::Move, AiState::Attack}) {
        auto* boss = Boss(Toilet_war::kMeleeBossTemplate, At({20, 0, 20}));
        boss->behaviour->ChangeState(from);
        boss->Hp = 1;
        // Two damage against one Hp would give -1, but Hp stops at 0. No frame is stepped before
        // the checks, so the death has to happen within this call.
        boss->damageable->TakeDamage(2, nullptr, false);
        EXPECT_EQ(boss->behaviour->CurrentState, AiState::Die) << static_cast<int>(from);
        EXPECT_FALSE(boss->collider->enabled());
        boss->behaviour->ChangeState(AiState::Move); // a resume after the death
        EXPECT_EQ(boss->behaviour->CurrentState, AiState::Die);
        // A blow after the death must neither fail nor take Hp below 0.
        boss->damageable->TakeDamage(1, nullptr, false);
        EXPECT_EQ(boss->Hp, 0);
    }
}
