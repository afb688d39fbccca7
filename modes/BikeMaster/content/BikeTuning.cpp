/*
 * Turns the text of bike.json into a BikeTuning. Both entry points go through one reader, which
 * starts from the struct's defaults and overwrites field by field, so a partial or faulty file
 * still gives a complete tuning. FromText parses anew on each call, while Current keeps its first
 * result for the rest of the run.
 */
#include "modes/BikeMaster/content/BikeTuning.h"

#include "shell/datas/AssetReader.h"

#include <vector>

namespace BikeMaster {
namespace {

using Node = shell::AssetReader::Node;

// A missing key gives the fallback silently; a present but malformed one is reported first. [4, 6]
// and [5, 5] pass, while [6, 4], [4] and [4, 5, 6] are refused as a whole, so the ends of two
// ranges never mix.
Span ReadSpan(const Node& parent, std::string_view key, Span fallback) {
    const Node n = parent.Optional(key);
    if (!n.present()) return fallback;
    std::vector<float> values;
    n.Elements([&](const Node& e) { values.push_back(e.AsFloat(0)); });
    if (values.size() != 2 || values[0] > values[1]) {
        n.Error("is not two ascending numbers");
        return fallback;
    }
    return {values[0], values[1]};
}

float Positive(const Node& parent, std::string_view key, float fallback) {
    const Node n = parent.Optional(key);
    if (!n.present()) return fallback;
    const float v = n.AsFloat(fallback);
    if (v > 0) return v;
    n.Error("is not above 0");
    return fallback;
}

BikeTuning Read(const shell::AssetReader& reader) {
    BikeTuning t;
    if (!reader.ok()) return t;
    const Node bike = reader.root()["bike"];
    t.mass = Positive(bike, "mass", t.mass);
    // Fields read without Positive take zero and negative numbers as they are.
    t.drag = bike.Optional("drag").AsFloat(t.drag);
    t.angularDrag = bike.Optional("angularDrag").AsFloat(t.angularDrag);
    t.wheelRadius = Positive(bike, "wheelRadius", t.wheelRadius);
    t.torque = bike.Optional("torque").AsFloat(t.torque);
    t.topSpeed = Positive(bike, "topSpeed", t.topSpeed);
    t.centerOfMassOffset = bike.Optional("centerOfMassOffset").AsVector3(t.centerOfMassOffset);
    t.oscillationAmount = bike.Optional("oscillationAmount").AsFloat(t.oscillationAmount);
    t.pickUpSpeed = bike.Optional("pickUpSpeed").AsFloat(t.pickUpSpeed);
    t.bunnyHopStrength = bike.Optional("bunnyHopStrength").AsFloat(t.bunnyHopStrength);
    t.leanInput = ReadSpan(bike, "leanInput", t.leanInput);
    t.leanDegrees = ReadSpan(bike, "leanDegrees", t.leanDegrees);

    const Node road = reader.root()["road"];
    // The seed is read as a signed integer and cast back, so a negative one wraps: -1 becomes
    // 4294967295.
    t.seed = static_cast<std::uint32_t>(road.Optional("seed").AsInt(static_cast<int>(t.seed)));
    t.segmentLength = ReadSpan(road, "segmentLength", t.segmentLength);
    t.gapLength = ReadSpan(road, "gapLength", t.gapLength);
    t.bendOffset = ReadSpan(road, "bendOffset", t.bendOffset);
    return t;
}

} // namespace

BikeTuning BikeTuning::FromText(const std::string& label, const std::string& text) {
    return Read(shell::AssetReader::FromText(label, text));
}

const BikeTuning& BikeTuning::Current() {
    // The mode's assets sit beside the shell's.
    static const BikeTuning tuning = Read(shell::AssetReader::Open(kFile));
    return tuning;
}

} // namespace BikeMaster
