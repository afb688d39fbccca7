/*
 * Supplies the zero 2D vector as a compile-time constant.
 */
#pragma once
#include "engine/core/Math.h"

namespace framework {

struct Vector2Utils {
    static constexpr engine::Vector2 Zero{0.f, 0.f};
};

} // namespace framework
