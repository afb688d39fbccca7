#pragma once
#include "shell/content/SceneBlocks.h"

#include <string>

namespace Rezuv_Haven {

using shell::scenebuild::Shape;

// The shared drawn shape in a colour given as 0xRRGGBBAA.
inline engine::GameObject* Shape(engine::PrimitiveType type, const std::string& name, engine::Transform* parent,
                                 engine::Vector3 at, engine::Vector3 size, unsigned color) {
    return shell::scenebuild::Shape(type, name, parent, at, size, engine::Color::FromHex(color));
}

} // namespace Rezuv_Haven
