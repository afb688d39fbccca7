/*
 * Checks how a map places, lists and gives back its boosters, and how a touch turns into a reward.
 * The first test calls the static point search alone; the others enter map 1 and work on its list
 * of active boosters. A touch either spends the free pick-up at once or asks for an ad, whose
 * reward arrives later through Complete. The placement number ties that late call to one stay of
 * the booster in play.
 */
#include "ChaseFixture.h"

#include "framework/ads/AdRequestLog.h"

#include <gtest/gtest.h>

#include <set>

using namespace chasetest;
using chase::Booster;
using shell::Fennick_reskin::BoosterType;

namespace {

TEST(MapTungTungControllerPoints, APointIsTakenCloserThanOneMetreAlsoByAPooledEntity) {
    engine::testing::Harness h;
    engine::GameObject* pointGo = engine::GameObject::Create("Point");
    const std::vector<engine::Ref<engine::Transform>> points{pointGo->transform()};
    // The limit is strict: at exactly 1.0 the point is still free, at 0.99 it is taken. With a
    // single point in the list, a taken point means a null result.
    struct Case {
        float distance;
        bool active;
        bool free;
    } cases[] = {{1.0f, true, true}, {0.99f, true, false}, {0.99f, false, false}, {3, true, true}};
    for (const Case& c : cases) {
        engine::GameObject* go = engine::GameObject::Create("Booster");
        go->transform()->SetPosition({c.distance, 0, 0});
        const std::vector<engine::Ref<Booster>> entities{go->AddComponent<Booster>()};
        go->SetActive(c.active);
        EXPECT_EQ(MapTungTungController::GetUnoccupiedSpawnPoint(points, entities) != nullptr, c.free)
            << c.distance << " active " << c.active;
        engine::Object::DestroyImmediate(go);
    }
}

class MapTest : public ChaseWorld {};

TEST_F(MapTest, TenBoostersOfTheThreeTypesNeverAnEleventhAndNeverTheTypeInUse) {
    ASSERT_TRUE(Enter(1));
    h.StepSeconds(2);
    ASSERT_EQ(Map()->activeBoosters.size(), 10u);
    for (const auto& b : Map()->activeBoosters) {
        const BoosterType t = b->boosterType;
        EXPECT_TRUE(t == BoosterType::shield || t == BoosterType::speedUp || t == BoosterType::Box);
    }
    Map()->StopAllCoroutines();
    // Boosters from the first fill may be of the type about to be excluded, so they have to go
    // before SetInfo fills the map again.
    Map()->ClearMapEntities();
    // Set before SetInfo, because the draw has to see the type in use.
    Player()->_currentBooster = BoosterType::Box;
    Map()->SetInfo();
    for (const auto& b : Map()->activeBoosters)
        EXPECT_NE(b->boosterType, BoosterType::Box);
}

// The free pick-up goes back to the pool at once and stays listed; clearing returns the rest once each.
TEST_F(MapTest, ClearingReturnsEachObjectOnceListedTwiceOrAlreadyTaken) {
    gm->PlayerProfile->TungTungChaseProfile.IsFreeBooster = true;
    ASSERT_TRUE(Enter(1));
    Booster* taken = Map()->activeBoosters[0].get();
    taken->OnTriggerEnter(Player()->_controller.get());
    EXPECT_FALSE(taken->gameObject()->activeSelf());
    EXPECT_FALSE(gm->PlayerProfile->TungTungChaseProfile.IsFreeBooster);
    EXPECT_EQ(Map()->activeBoosters.size(), 10u);
    // The list now has eleven entries for ten objects, and entry 0 is already back in the pool.
    // Clearing therefore meets both ways of giving an object back twice.
    Map()->activeBoosters.push_back(Map()->activeBoosters[1]);
    h.ClearLogs();
    Map()->ClearMapEntities();
    EXPECT_FALSE(h.Logged("already cached in a pool", engine::LogLevel::Warning));
    EXPECT_TRUE(Map()->activeBoosters.empty());
}

// The next pick-up asks for a rewarded ad; a reward arriving after the pool took the object back is void,
// also once the pool has handed it out again.
TEST_F(MapTest, APickUpAsksForTheAdAndALateRewardDoesNothing) {
    ASSERT_TRUE(Enter(1));
    Booster* b = Map()->activeBoosters[0].get();
    const BoosterType type = b->boosterType;
    b->OnTriggerEnter(Player()->_controller.get());
    bool asked = false;
    // The ad is identified by a placement name built from the booster's type, so renaming an enum
    // value changes the name expected here.
    for (const auto& e : framework::AdRequestLog::Entries())
        if (e.op == "Show" && e.placement == "reward_booster_" + std::string(shell::EnumName(type)))
            asked = true;
    EXPECT_TRUE(asked);
    // Read while the booster is still out: this number has to go stale once the pool takes the
    // object back.
    const int placement = b->placement();
    gm->Pool.DestroyBooster(type, b->gameObject());
    b->Complete(placement);
    // The pool returns the very same object, so a pointer comparison cannot tell the two stays
    // apart; only the placement number can.
    EXPECT_EQ(gm->Pool.InstantiateBooster<Booster>(type, {0, -40, 0}), b);
    b->Complete(placement);
    EXPECT_EQ(Player()->GetBoxBoosterCount(), 0);
    EXPECT_FALSE(Player()->_shieldBoosterTimer > 0);
    EXPECT_TRUE(b->gameObject()->activeSelf());
    // The current number is accepted, which shows that the calls above failed because their number
    // was old.
    b->Complete(b->placement());
    EXPECT_FALSE(b->gameObject()->activeSelf());
}

} // namespace
