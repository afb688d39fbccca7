/*
 * Reads the authored maps from JSON into plain LavaMapData values. Data flows from Read, which
 * walks the "maps" object, through ReadMap for each scene to the small readers for boxes, points
 * and paths. Bad values are reported on their node and replaced by a default, so one mistake does
 * not stop the rest from loading. All loads the file once and keeps it for the whole run, and Find
 * searches that list.
 */
#include "modes/lava_mode/data/LavaMapData.h"

#include "shell/datas/AssetReader.h"
#include "shell/datas/BuildConstants.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace lava_mode {
namespace {

using Node = shell::AssetReader::Node;
namespace BC = shell::BuildConstants;

// Turns an authored layer name into its number; an unknown name is reported and gives the
// fallback.
int LayerOf(const Node& n, int fallback) {
    const std::string name = n.AsString("");
    for (const BC::LayerName& l : BC::LayerNames)
        if (l.name == name) return l.layer;
    n.Error("does not name a layer");
    return fallback;
}

std::string TagOf(const Node& n) {
    const std::string tag = n.AsString(BC::Tags::Untagged);
    // Only tags from the shared list pass, so a misspelt one becomes Untagged instead of a tag
    // that no comparison would match.
    if (std::find(BC::Tags::All.begin(), BC::Tags::All.end(), tag) == BC::Tags::All.end()) {
        n.Error("does not name a tag");
        return std::string(BC::Tags::Untagged);
    }
    return tag;
}

LavaMapData::Box ReadBox(const Node& n) {
    LavaMapData::Box b;
    b.name = n.String("name", "Box");
    b.centre = n.Vector("centre", b.centre);
    b.size = n.Vector("size", b.size);
    // Tag, layer and color are read only when present; otherwise the box keeps the struct's
    // defaults of Untagged, layer 0 and white.
    if (n.Optional("tag").present()) b.tag = TagOf(n["tag"]);
    if (n.Optional("layer").present()) b.layer = LayerOf(n["layer"], 0);
    if (n.Optional("color").present()) b.color = n.ColorValue("color", b.color);
    return b;
}

LavaMapData::Point ReadPoint(const Node& n) {
    return {n.Vector("position", {0, 0, 0}), n.Optional("yaw").AsFloat(0)};
}

std::vector<std::vector<engine::Vector3>> ReadPaths(const Node& n) {
    std::vector<std::vector<engine::Vector3>> paths;
    n.Elements([&](const Node& path) {
        // The reference stays valid because the inner loop adds only to this path; the next path
        // is added after it is done.
        std::vector<engine::Vector3>& points = paths.emplace_back();
        path.Elements([&](const Node& p) { points.push_back(p.AsVector3({0, 0, 0})); });
    });
    return paths;
}

// A whole number of seconds, at least `min`.
int Seconds(const Node& n, std::string_view key, int fallback, int min) {
    const int s = n.Int(key, fallback);
    if (s >= min) return s;
    n[key].Error("is below " + std::to_string(min));
    return fallback;
}

LavaMapData ReadMap(const std::string& scene, const Node& n) {
    LavaMapData m;
    m.scene = scene;
    // The two waits may be 0, but the rise must last at least 1 second: an authored timeLavaRise
    // of 0 is reported and becomes 10, while a timeReady of 0 is kept.
    m.timeReady = Seconds(n, "timeReady", m.timeReady, 0);
    m.timeLavaWaitForRise = Seconds(n, "timeLavaWaitForRise", m.timeLavaWaitForRise, 0);
    m.timeLavaRise = Seconds(n, "timeLavaRise", m.timeLavaRise, 1);
    const Node lava = n["lava"];
    m.isRise = lava.Bool("isRise", m.isRise);
    m.lavaTargetHeight = lava.Float("targetHeight", m.lavaTargetHeight);
    if (lava.Optional("color").present()) m.lavaColor = lava.ColorValue("color", m.lavaColor);
    n["boxes"].Elements([&](const Node& b) { m.boxes.push_back(ReadBox(b)); });
    n.Optional("ladders").Elements([&](const Node& b) {
        LavaMapData::Box ladder = ReadBox(b);
        // Set after ReadBox so that a ladder ends up with the ladder tag and layer whatever the
        // file says.
        ladder.tag = std::string(BC::Tags::Ladder);
        ladder.layer = BC::Layers::Ladder;
        m.ladders.push_back(ladder);
    });
    n.Optional("links").Elements([&](const Node& l) {
        m.links.push_back(
            {l.String("name", "Link"), l.Vector("start", {0, 0, 0}), l.Vector("end", {0, 0, 0})});
    });
    m.startPlayer = ReadPoint(n["startPlayer"]);
    n["spawnPoints"].Elements([&](const Node& p) { m.spawnPoints.push_back(ReadPoint(p)); });
    m.pathsCorrect = ReadPaths(n["pathsCorrect"]);
    m.pathsWrong = ReadPaths(n["pathsWrong"]);
    return m;
}

std::vector<LavaMapData> Read(const shell::AssetReader& reader) {
    std::vector<LavaMapData> maps;
    // An unreadable file gives an empty list, and each Find then logs its scene as not found.
    if (!reader.ok()) return maps;
    reader.root()["maps"].Members(
        [&](std::string_view scene, const Node& n) { maps.push_back(ReadMap(std::string(scene), n)); });
    return maps;
}

} // namespace

// Parses the given text on each call and leaves the cached list of All untouched.
std::vector<LavaMapData> LavaMapData::FromText(const std::string& label, const std::string& text) {
    return Read(shell::AssetReader::FromText(label, text));
}

// The file is read on the first call only, so later edits to it show after a restart.
const std::vector<LavaMapData>& LavaMapData::All() {
    // The mode's assets sit beside the shell's.
    static const std::vector<LavaMapData> maps =
        Read(shell::AssetReader::Open(std::string("../lava_mode/") + kFile));
    return maps;
}

const LavaMapData* LavaMapData::Find(const std::string& scene) {
    // The first match wins. The pointer stays valid for the rest of the run because the list is
    // never changed after loading.
    for (const LavaMapData& m : All())
        if (m.scene == scene) return &m;
    engine::Debug::LogError("The lava maps hold no map \"" + scene + "\"");
    return nullptr;
}

} // namespace lava_mode
