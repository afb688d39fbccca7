#pragma once

namespace engine {
class GameObject;
}

namespace shell {

// Authors the shared player on `root`: body, colliders, parts, one dressed figure per premium outfit.
// `IsPreview` makes the shop's preview model (no body, no movement; it follows previews).
void BuildPlayer(engine::GameObject& root, bool isPreview);

} // namespace shell
