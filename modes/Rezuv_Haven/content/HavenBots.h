#pragma once

namespace engine {
class Transform;
}

namespace Rezuv_Haven {

class MapSetUp;

// The lake: a shore round a bed below it, the water over the bed and a jump link on each side.
void BuildLake(engine::Transform* town);
// Three swimmers and two garden bots under `group`, inactive until the set-up switches its bot group on.
void BuildBots(MapSetUp& setUp, engine::Transform* group, engine::Transform* town);

} // namespace Rezuv_Haven
