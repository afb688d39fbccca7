// The authored road: its segments as drawn from bike.json's seed, and the 51 checkpoints on it.
#include "BikeFixture.h"

#include "modes/BikeMaster/checkpoints/DiePointBike.h"
#include "modes/BikeMaster/content/BikeLayout.h"
#include "modes/BikeMaster/content/BikeRoad.h"
#include "modes/BikeMaster/content/BikeTuning.h"

#include <gtest/gtest.h>

#include <string>

namespace biketest {
namespace {

// Checks the road planned from the current tuning, the tuning reader's handling of bad fields, and
// the checkpoints of the opened scene. The plan test carries each segment's end into the next
// one's start, then plans again from the same tuning to show that the draw repeats. The tuning
// test parses text directly under a harness that counts log lines. The scene test has to open the
// game before it can look up checkpoints.
TEST(BikeRoad, TheSeedsRoadKeepsItsMeasuresAndTheSameSeedGivesTheSameRoad) {
    const BikeTuning& t = BikeTuning::Current();
    const std::vector<RoadSegment> road = PlanRoad(t);
    ASSERT_EQ(road.size(), 50u);
    int pits = 0, gaps = 0;
    float z = 0;
    for (const RoadSegment& s : road) {
        // `z` is the end of the segment before, so a hole or an overlap fails at the later
        // segment's index.
        EXPECT_FLOAT_EQ(s.z0, z) << s.index;
        z = s.z1();
        EXPECT_GE(s.length, 12) << s.index;
        EXPECT_LE(s.length, 20) << s.index;
        if (s.index <= 1 || s.index == 49) {
            EXPECT_EQ(s.kind, RoadKind::Straight) << s.index;
            EXPECT_FLOAT_EQ(s.length, 15) << s.index;
        }
        if (s.index < 5) EXPECT_FALSE(s.rails) << s.index;
        EXPECT_EQ(s.kind == RoadKind::Chute, s.index == 11 || s.index == 17) << s.index;
        pits += s.kind == RoadKind::Pit;
        if (s.kind == RoadKind::Gap) {
            ++gaps;
            EXPECT_GE(s.index, 3);
            EXPECT_GE(s.gapLength, 4);
            EXPECT_LE(s.gapLength, 6);
        }
        if (s.kind != RoadKind::Bend) EXPECT_FLOAT_EQ(s.x0, s.x1) << s.index;
    }
    EXPECT_EQ(pits, 2);
    EXPECT_GE(gaps, 2);
    const std::vector<RoadSegment> again = PlanRoad(t);
    for (std::size_t i = 0; i < road.size(); ++i) {
        EXPECT_EQ(again[i].kind, road[i].kind);
        EXPECT_FLOAT_EQ(again[i].x1, road[i].x1);
    }
}

TEST(BikeTuning, ABadFieldIsReportedAndKeepsItsDefault) {
    engine::testing::Harness h;
    const BikeTuning t = BikeTuning::FromText(
        "bike.json",
        R"({"bike": {"mass": -3, "topSpeed": 14, "leanDegrees": [15, -15]}, "road": {"seed": 7}})");
    EXPECT_FLOAT_EQ(t.mass, 20);
    EXPECT_FLOAT_EQ(t.topSpeed, 14);
    // The pair 15, -15 descends and is refused whole; had it been taken as written, the minimum
    // here would be 15.
    EXPECT_FLOAT_EQ(t.leanDegrees.min, -15);
    EXPECT_EQ(t.seed, 7u);
    EXPECT_EQ(h.CountLogged("field 'bike.mass' is not above 0"), 1);
    EXPECT_EQ(h.CountLogged("field 'bike.leanDegrees' is not two ascending numbers"), 1);
}

class Road : public BikeFixture {};

TEST_F(Road, FiftyOneCheckpointsEachUnrotatedWithItsArchThreeMetresAhead) {
    Open(0);
    // One more than the 50 planned segments. A wrong count ends the test before the loop looks up
    // a checkpoint that does not exist.
    ASSERT_EQ(List()->Count(), 51);
    for (int i = 0; i < 51; ++i) {
        CheckPointBike* c = Checkpoint(i);
        EXPECT_EQ(c->ID, i);
        EXPECT_EQ(c->gameObject()->name, "check_point_" + std::to_string(i));
        EXPECT_EQ(c->transform()->rotation(), engine::Quat::identity);
        const engine::Vector3 arch = c->transform()->Find("arch")->position() - c->transform()->position();
        EXPECT_NEAR(arch.x, 0, 1e-4f) << i;
        EXPECT_NEAR(arch.z, 3, 1e-4f) << i;
    }
    EXPECT_EQ(engine::FindObjectsOfType<DiePointBike>(false).size(), 2u);
}

} // namespace
} // namespace biketest
