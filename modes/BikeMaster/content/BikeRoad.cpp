#include "modes/BikeMaster/content/BikeRoad.h"
#include "modes/BikeMaster/content/BikeLayout.h"

#include <cmath>
#include <cstdint>

namespace BikeMaster {
namespace {

namespace L = layout;

// A small generator of our own, so that the road is the same on every standard library.
class Draw {
public:
    explicit Draw(std::uint32_t seed) : s_(seed * 2654435761u + 1) {}
    float Unit() {
        s_ = s_ * 1664525u + 1013904223u;
        return static_cast<float>(s_ >> 8) / 16777216.f;
    }
    float In(Span r) { return r.min + (r.max - r.min) * Unit(); }

private:
    std::uint32_t s_;
};

constexpr int kPits[] = {8, 33};
constexpr int kChutes[] = {11, 17};
constexpr int kLastWarmUp = 3; // straight and flat up to checkpoint 3; the gaps come after it
constexpr int kFirstRails = 5;
constexpr float kMaxSideways = 8; // the bends keep the road this near the middle of the water
constexpr float kRampRoom = 16;   // a ramp, its top and the way down need this much road
// A hop with the stick held flies some 25 m: a gap sits near the end of a long segment, and the straight
// after it is long enough to land on.
constexpr float kGapSegment = 20;
constexpr float kLandingStraight = 16;

bool In(const int (&list)[2], int i) {
    return list[0] == i || list[1] == i;
}

} // namespace

std::vector<RoadSegment> PlanRoad(const BikeTuning& t) {
    Draw draw(t.seed);
    std::vector<RoadSegment> road;
    road.reserve(L::kSegments);
    float z = 0, x = 0;
    bool afterGap = false;
    for (int i = 0; i < L::kSegments; ++i) {
        RoadSegment s;
        s.index = i;
        s.z0 = z;
        s.x0 = s.x1 = x;
        // Every draw is made whatever the kind, so one segment's rule never shifts the others.
        const float length = std::round(draw.In(t.segmentLength));
        const float pick = draw.Unit();
        const float gap = draw.In(t.gapLength);
        const float bend = draw.In(t.bendOffset) * (draw.Unit() < 0.5f ? -1.f : 1.f);
        const bool lead = i <= 1 || i == L::kSegments - 1;
        s.length = lead ? L::kLeadIn : length;
        if (lead || i <= kLastWarmUp) {
            s.kind = RoadKind::Straight; // the way in and the way to the finish
        } else if (afterGap) {
            s.kind = RoadKind::Straight;
            s.length = std::max(s.length, kLandingStraight);
        } else if (In(kChutes, i)) {
            s.kind = RoadKind::Chute;
        } else if (In(kPits, i)) {
            s.kind = RoadKind::Pit;
            s.pitLeft = pick < 0.5f;
        } else if (pick < 0.3f) {
            s.kind = RoadKind::Straight;
        } else if (pick < 0.55f) {
            s.kind = RoadKind::Bend;
        } else if (pick < 0.7f) {
            s.kind = s.length >= kRampRoom ? RoadKind::Ramp : RoadKind::Straight;
        } else if (pick < 0.85f) {
            s.kind = RoadKind::Bridge;
        } else {
            s.kind = RoadKind::Gap;
        }
        if (s.kind == RoadKind::Gap) {
            s.length = kGapSegment;
            s.gapLength = std::round(gap * 2) / 2;
            s.gapStart = s.length - L::kStraightBeforeSpot - s.gapLength;
        }
        afterGap = s.kind == RoadKind::Gap;
        if (s.kind == RoadKind::Bend) {
            const float to = std::abs(x + bend) > kMaxSideways ? x - bend : x + bend;
            s.x1 = to;
        }
        s.rails = i >= kFirstRails && s.kind == RoadKind::Straight;
        x = s.x1;
        z += s.length;
        road.push_back(s);
    }
    return road;
}

} // namespace BikeMaster
