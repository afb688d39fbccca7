// The town's set-up: the spawn, the bots and the traffic, on a set-up of its own with four waypoints.
#include "HavenFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

#include <set>

namespace {

using namespace haventest;

// Works on a MapSetUp built by Make instead of the town's. setUp and bot are null until Make has
// run, so each test calls it first.
class HavenTraffic : public HavenWorld {
protected:
    MapSetUp* setUp = nullptr;
    engine::GameObject* bot = nullptr;

    void SetUp() override {
        HavenWorld::SetUp();
        // Seeded after the base set-up, so draws made there cannot shift the sequence the test
        // sees.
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
        // Switched off so that a test can tell whether the set-up switched it on.
        bot->SetActive(false);
        setUp->BotGroup.push_back(bot);
        // The first step starts the component, so the waypoints and the bot have to be in its
        // lists by now.
        h.Step(1);
    }
    // The waypoint a car stands on, by its x.
    static int WaypointOf(const engine::GameObject* car) {
        // Rounds instead of cutting off: x = 19.99 gives 1.999 and so waypoint 2, where a plain
        // cast would give 1. It holds while the car is less than 5 from its point.
        return static_cast<int>(std::lround(car->transform()->position().x / 10.f));
    }
};

TEST_F(HavenTraffic, TenCarsComeOneEveryTwoToFourSecondsNeverTwiceOnOneWaypoint) {
    Make(4);
    // Just past the delay the bots are on, but the first car still has its own wait ahead.
    h.StepSeconds(MapSetUp::kInitializeDelay + 0.05);
    EXPECT_TRUE(bot->activeSelf());
    EXPECT_EQ(setUp->carCount, 0);
    // Now 1.95 s after the delay, still under the shortest wait of two seconds.
    h.StepSeconds(1.9);
    EXPECT_EQ(setUp->carCount, 0);
    // Now 4.15 s after the delay, past the longest wait of four seconds, so the first car is out.
    // A second would need two waits of nearly two seconds each, which the fixed seed settles.
    h.StepSeconds(2.2);
    EXPECT_EQ(setUp->carCount, 1);
    // Ten waits of at most four seconds take 40, so 60 more is enough for all ten and would also
    // show an eleventh.
    h.StepSeconds(60);
    ASSERT_EQ(setUp->spawnedCars.size(), 10u);
    EXPECT_EQ(setUp->carCount, MapSetUp::maxCarCount);
    // Compares neighbours in spawning order only; a waypoint may come back after another one has
    // been used.
    for (std::size_t i = 1; i < setUp->spawnedCars.size(); ++i)
        EXPECT_NE(WaypointOf(setUp->spawnedCars[i].get()), WaypointOf(setUp->spawnedCars[i - 1].get())) << i;
}

TEST_F(HavenTraffic, OneWaypointIsReused) {
    // With a single point the rule against repeating has to give way, or no second car could come.
    // Two waits take eight seconds at most, which leaves the rest of the ten for the delay.
    Make(1);
    h.StepSeconds(10);
    ASSERT_GE(setUp->spawnedCars.size(), 2u);
    for (const auto& car : setUp->spawnedCars)
        EXPECT_EQ(WaypointOf(car.get()), 0);
}

// One way of having no traffic per case; the name becomes the end of the test's name.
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
    // Set before Make, whose step starts the component, so the flag is there from the start.
    gm->GameConfig.IsIos = c.ios;
    Make(c.waypoints);
    // The delay is let pass first, so that returning the cars or disabling the set-up acts on
    // traffic already waiting for its first car, with carCount still 0.
    h.StepSeconds(MapSetUp::kInitializeDelay + 0.05);
    if (c.returnCars) setUp->ReturnAllCarsToPool();
    if (c.disable) setUp->SetEnabled(false);
    // Six seconds is more than the longest wait of four, so a spawn still pending would show here.
    h.StepSeconds(6);
    // Enabling the component again must not bring the traffic back, so another full wait follows.
    if (c.disable) setUp->SetEnabled(true);
    h.StepSeconds(6);
    EXPECT_TRUE(setUp->spawnedCars.empty());
    EXPECT_EQ(setUp->carCount, 0);
    // The bot is checked only where it must stay off; the other two cases get past the delay with
    // the bots switched on.
    if (c.ios) {
        EXPECT_FALSE(bot->activeSelf());
    }
    if (c.waypoints == 0) {
        EXPECT_TRUE(h.Logged("listPosCarMove is empty!", engine::LogLevel::Error));
        EXPECT_FALSE(bot->activeSelf()); // left as authored
    }
    gm->GameConfig.IsIos = false;
}

// The lambda names each case by its name field, which therefore has to be unique and made of
// letters, digits or underscores.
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
    // carCount counts cars brought out, not cars on the road, so a return empties the list but
    // leaves the count as it was.
    const int count = setUp->carCount;
    setUp->ReturnAllCarsToPool();
    EXPECT_TRUE(setUp->spawnedCars.empty());
    EXPECT_EQ(setUp->carCount, count);
}

} // namespace

// The traffic cars themselves, on the town's own waypoints.
#include "modes/Rezuv_Haven/Traffic/CarBotState.h"
#include "modes/Rezuv_Haven/Traffic/RawDataCarData.h"

#include "engine/nav/NavMeshAgent.h"

namespace {

using namespace haventest;

class HavenTrafficCar : public HavenWorld {
protected:
    void SetUp() override {
        HavenWorld::SetUp();
        engine::Random::InitState(11);
        EnterHaven();
        Controller().mapSetUp->ReturnAllCarsToPool(); // only the test's cars drive
    }
    // Takes a car straight from the pool. It does not enter spawnedCars, so a test that needs it
    // listed adds it itself.
    CarBotState* Take(const engine::Transform& at) {
        auto* car = gm->Pool.InstantiateCarBotState<CarBotState>();
        car->transform()->SetPosition(at.position());
        return car;
    }
    // Gives the index of the one body shown, or -1 when none or several are on. With bodies 2 and
    // 5 on, shown ends at 5 but count is 2, so the answer is -1.
    static int ShownBody(const CarBotState& car) {
        int shown = -1, count = 0;
        for (std::size_t i = 0; i < car.listCarRandom.size(); ++i)
            if (car.listCarRandom[i]->activeSelf()) {
                shown = static_cast<int>(i);
                ++count;
            }
        return count == 1 ? shown : -1;
    }
};

TEST_F(HavenTrafficCar, NeverTheTargetJustDrawnNorItsOwnSpotAndANewBodyAtEachStop) {
    const auto& points = Controller().mapSetUp->listPosCarMove;
    // Three points are the fewest that leave a choice once the car's own spot and the last draw
    // are excluded.
    ASSERT_GE(points.size(), 3u);
    CarBotState* car = Take(*points[0]);
    std::set<int> bodies;
    for (int stop = 0; stop < 60; ++stop) {
        const engine::Transform* spot = points[static_cast<std::size_t>(stop) % points.size()].get();
        // The car is moved before the state change, because entering the stop draws a target away
        // from where the car stands.
        car->transform()->SetPosition(spot->position());
        car->ChangeState(car->stopState.get());
        ASSERT_EQ(car->carStateEnum, CarStateEnum::Idle);
        const engine::Transform* drawn = car->currentTarget.get();
        ASSERT_TRUE(drawn);
        EXPECT_NE(drawn, spot);
        const int body = ShownBody(*car);
        ASSERT_GE(body, 0);
        bodies.insert(body);
        // The shown body's index is also its row in the table, so speed and body must change
        // together.
        EXPECT_EQ(car->navAgent->speed,
                  RawDataCarData::Shared().rawDataCars[static_cast<std::size_t>(body)].Speed);
        h.Step(1);
        ASSERT_EQ(car->carStateEnum, CarStateEnum::Move);
        // Leaving the stop draws once more, and this second draw excludes the first one as well as
        // the car's own spot.
        EXPECT_NE(car->currentTarget.get(), drawn);
        EXPECT_GT(engine::Distance(car->currentTarget->position(), car->transform()->position()),
                  CarBotState::kArrived);
    }
    EXPECT_GT(bodies.size(), 3u);
}

TEST_F(HavenTrafficCar, ALostTargetReturnsTheCarToThePoolOnce) {
    MapSetUp& setUp = *Controller().mapSetUp;
    CarBotState* car = Take(*setUp.listPosCarMove[0]);
    // Listed by hand, so that its removal from the list can be seen.
    setUp.spawnedCars.push_back(car->gameObject());
    h.Step(2);
    ASSERT_EQ(car->carStateEnum, CarStateEnum::Move);
    engine::GameObject* lost = engine::GameObject::Create("lost");
    car->currentTarget = lost->transform();
    // Once the object is destroyed the car's reference to the target is empty, and the car has to
    // notice that while moving.
    engine::Object::Destroy(lost);
    h.Step(2);
    EXPECT_FALSE(car->gameObject()->activeSelf());
    EXPECT_TRUE(setUp.spawnedCars.empty());
    // A second return, after the car has gone back by itself. Were it in the pool twice, the next
    // two requests would give the same car.
    setUp.ReturnAllCarsToPool();
    // Handed out once, not twice.
    auto* first = gm->Pool.InstantiateCarBotState();
    auto* second = gm->Pool.InstantiateCarBotState();
    EXPECT_NE(first, second);
}

// With one or two waypoints every draw still ends, on the one left or the one excluded.
TEST_F(HavenTrafficCar, FewerThanThreeWaypointsStillGiveATarget) {
    MapSetUp& setUp = *Controller().mapSetUp;
    // A copy, since the loop cuts the town's list down and the full one is put back at the end.
    const auto all = setUp.listPosCarMove;
    for (const std::size_t count : {1u, 2u}) {
        setUp.listPosCarMove.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(count));
        CarBotState* car = Take(*setUp.listPosCarMove[0]);
        h.Step(2);
        if (count == 2) EXPECT_EQ(car->carStateEnum, CarStateEnum::Move);
        // With one point the target is point 0, where the car stands; with two it is point 1, the
        // other one.
        EXPECT_EQ(car->currentTarget.get(), setUp.listPosCarMove[count - 1].get()) << count;
        gm->Pool.DestroyCarBotState(car->gameObject());
    }
    setUp.listPosCarMove = all;
}

TEST(TrafficTable, TenBodiesWithSpeedsFromSixToTwelve) {
    const RawDataCarData& table = RawDataCarData::Shared();
    ASSERT_EQ(table.rawDataCars.size(), 10u);
    for (std::size_t i = 0; i < table.rawDataCars.size(); ++i) {
        // Row i holds body i, which is what lets a body's index be used to look up its speed.
        EXPECT_EQ(static_cast<std::size_t>(table.rawDataCars[i].CarTypeEnum), i);
        EXPECT_GE(table.rawDataCars[i].Speed, 6.f);
        EXPECT_LE(table.rawDataCars[i].Speed, 12.f);
    }
    // An unknown type name does not drop the row; it is read as car1.
    const RawDataCarData bad =
        RawDataCarData::FromText("t.json", R"({"rawDataCars": [{"Id": 0, "CarTypeEnum": "car11"}]})");
    ASSERT_EQ(bad.rawDataCars.size(), 1u);
    EXPECT_EQ(bad.rawDataCars[0].CarTypeEnum, CarTypeEnum::car1);
}

} // namespace
