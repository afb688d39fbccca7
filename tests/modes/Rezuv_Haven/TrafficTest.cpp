// The town's set-up: the spawn, the bots and the traffic, on a set-up of its own with four waypoints.
#include "HavenFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

#include <set>

namespace {

using namespace haventest;

class HavenTraffic : public HavenWorld {
protected:
    MapSetUp* setUp = nullptr;
    engine::GameObject* bot = nullptr;

    void SetUp() override {
        HavenWorld::SetUp();
        engine::Random::InitState(7);
    }
    // A set-up with `waypoints` points 10 m apart on x and one bot, started.
    void Make(int waypoints) {
        engine::GameObject* go = engine::GameObject::Create("MapSetUp");
        setUp = go->AddComponent<MapSetUp>();
        for (int i = 0; i < waypoints; ++i) {
            engine::GameObject* p = engine::GameObject::Create("CarPos" + std::to_string(i));
            p->transform()->SetPosition({10.f * i, 0, 50});
            setUp->listPosCarMove.push_back(p->transform());
        }
        bot = engine::GameObject::Create("bot");
        bot->SetActive(false);
        setUp->BotGroup.push_back(bot);
        h.Step(1);
    }
    // The waypoint a car stands on, by its x.
    static int WaypointOf(const engine::GameObject* car) {
        return static_cast<int>(std::lround(car->transform()->position().x / 10.f));
    }
};

TEST_F(HavenTraffic, TenCarsComeOneEveryTwoToFourSecondsNeverTwiceOnOneWaypoint) {
    Make(4);
    h.StepSeconds(MapSetUp::kInitializeDelay + 0.05);
    EXPECT_TRUE(bot->activeSelf());
    EXPECT_EQ(setUp->carCount, 0);
    h.StepSeconds(1.9);
    EXPECT_EQ(setUp->carCount, 0);
    h.StepSeconds(2.2);
    EXPECT_EQ(setUp->carCount, 1);
    h.StepSeconds(60);
    ASSERT_EQ(setUp->spawnedCars.size(), 10u);
    EXPECT_EQ(setUp->carCount, MapSetUp::maxCarCount);
    for (std::size_t i = 1; i < setUp->spawnedCars.size(); ++i)
        EXPECT_NE(WaypointOf(setUp->spawnedCars[i].get()), WaypointOf(setUp->spawnedCars[i - 1].get())) << i;
}

TEST_F(HavenTraffic, OneWaypointIsReused) {
    Make(1);
    h.StepSeconds(10);
    ASSERT_GE(setUp->spawnedCars.size(), 2u);
    for (const auto& car : setUp->spawnedCars)
        EXPECT_EQ(WaypointOf(car.get()), 0);
}

struct StopCase {
    const char* name;
    bool ios;
    int waypoints;
    bool returnCars;
    bool disable;
};

class HavenTrafficStops : public HavenTraffic, public ::testing::WithParamInterface<StopCase> {};

// No car at all, or none after the traffic was ended or its set-up switched off.
TEST_P(HavenTrafficStops, SpawnsNoCar) {
    const StopCase c = GetParam();
    gm->GameConfig.IsIos = c.ios;
    Make(c.waypoints);
    h.StepSeconds(MapSetUp::kInitializeDelay + 0.05);
    if (c.returnCars) setUp->ReturnAllCarsToPool();
    if (c.disable) setUp->SetEnabled(false);
    h.StepSeconds(6);
    if (c.disable) setUp->SetEnabled(true);
    h.StepSeconds(6);
    EXPECT_TRUE(setUp->spawnedCars.empty());
    EXPECT_EQ(setUp->carCount, 0);
    if (c.ios) {
        EXPECT_FALSE(bot->activeSelf());
    }
    if (c.waypoints == 0) {
        EXPECT_TRUE(h.Logged("listPosCarMove is empty!", engine::LogLevel::Error));
        EXPECT_FALSE(bot->activeSelf()); // left as authored
    }
    gm->GameConfig.IsIos = false;
}

INSTANTIATE_TEST_SUITE_P(Cases, HavenTrafficStops,
                         ::testing::Values(StopCase{"ios", true, 4, false, false},
                                           StopCase{"noWaypoints", false, 0, false, false},
                                           StopCase{"returned", false, 4, true, false},
                                           StopCase{"disabled", false, 4, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HavenTraffic, ReturnedCarsLeaveTheList) {
    Make(4);
    h.StepSeconds(9);
    ASSERT_FALSE(setUp->spawnedCars.empty());
    const int count = setUp->carCount;
    setUp->ReturnAllCarsToPool();
    EXPECT_TRUE(setUp->spawnedCars.empty());
    EXPECT_EQ(setUp->carCount, count);
}

} // namespace
