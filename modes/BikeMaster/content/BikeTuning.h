#pragma once
#include "engine/core/Math.h"

#include <cstdint>
#include <string>

namespace BikeMaster {

// A range [min, max] of an authored number.
struct Span {
    float min = 0, max = 0;
};

// assets/BikeMaster/bike.json: the bike template's tuning and the road's seed and measures.
struct BikeTuning {
    static constexpr const char* kFile = "../BikeMaster/bike.json";

    float mass = 20, drag = 1, angularDrag = 2;
    float wheelRadius = 0.35f;
    float torque = 8, topSpeed = 12;
    engine::Vector3 centerOfMassOffset{0, -0.3f, 0};
    float oscillationAmount = 0.1f, pickUpSpeed = 0.5f, bunnyHopStrength = 15;
    Span leanInput{-1, 1}, leanDegrees{-15, 15};

    std::uint32_t seed = 20;
    Span segmentLength{12, 20}, gapLength{4, 6}, bendOffset{2, 4};

    // Bad or missing fields are reported and keep their defaults; a range must be two ascending numbers.
    static BikeTuning FromText(const std::string& label, const std::string& text);
    // The asset, read once.
    static const BikeTuning& Current();
};

} // namespace BikeMaster
