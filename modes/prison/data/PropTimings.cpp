/*
 * Fills the props' timings from nested sections of one asset, over the defaults set in the struct.
 * Each value goes through the same reader, which refuses negatives, so one bad field doesn't
 * affect the others. An asset that can't be opened leaves all defaults in place.
 */
#include "modes/prison/data/PropTimings.h"

#include "shell/datas/AssetReader.h"

#include "engine/core/Log.h"

namespace prison::Fennick_reskin {
namespace {

void ReadSeconds(const shell::AssetReader& asset, const shell::AssetReader::Node& node, const char* key,
                 float& value) {
    // The default serves as the fallback. For example, a slowDownDuration of -1 is logged and the
    // 2 already in place stays; 0 is accepted.
    const float read = node.Float(key, value);
    if (read < 0) {
        engine::Debug::LogError("{0}: {1}.{2} is below zero; {3} is used", asset.label(), node.path(), key,
                                value);
        return;
    }
    value = read;
}

} // namespace

PropTimings PropTimings::Load(std::string_view file) {
    return Read(shell::AssetReader::Open(file));
}

PropTimings PropTimings::Read(const shell::AssetReader& asset) {
    PropTimings t;
    if (!asset.ok()) return t;
    const shell::AssetReader::Node root = asset.root();
    const shell::AssetReader::Node fan = root["fan"];
    ReadSeconds(asset, fan, "rotationSpeed", t.fanTurnsPerSecond);
    ReadSeconds(asset, fan, "slowDownDuration", t.fanSlowDownSeconds);
    // Not a duration, but it passes the same check, so a negative push is refused as well.
    ReadSeconds(asset, fan, "pushForce", t.fanPush);
    ReadSeconds(asset, root["fireBall"], "timeDelay", t.fireBallEverySeconds);
    const shell::AssetReader::Node doors = root["doors"];
    ReadSeconds(asset, doors, "speed_rotate", t.lockOpenSeconds);
    ReadSeconds(asset, doors, "buttonDoorAuto", t.slidingDoorSeconds);
    ReadSeconds(asset, doors, "doorAuto", t.swingDoorSeconds);
    ReadSeconds(asset, root["jetPack"], "timeToDestroy", t.jetPackSeconds);
    ReadSeconds(asset, root["doubleJump"], "timeToReturnState", t.doubleJumpSeconds);
    return t;
}

} // namespace prison::Fennick_reskin
