#pragma once
#include "shell/datas/BuildConstants.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

#include <string_view>

namespace lava_mode::LavaMode {

// Whether the other side of a contact carries `tag` (on its collider or its body's object).
inline bool Touches(const engine::Collision& c, std::string_view tag) {
    return (c.collider && c.collider->CompareTag(tag)) || (c.gameObject() && c.gameObject()->CompareTag(tag));
}

} // namespace lava_mode::LavaMode
