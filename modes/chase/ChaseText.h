#pragma once
#include "engine/core/Math.h"

#include <fmt/format.h>

#include <string>

// How the chase's log lines write values: vectors with two decimals, flags as True/False.
namespace chase::text {

inline std::string Vec(engine::Vector2 v) {
    return fmt::format("({:.2f}, {:.2f})", v.x, v.y);
}
inline std::string Vec(engine::Vector3 v) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}
inline const char* Bool(bool v) {
    return v ? "True" : "False";
}

} // namespace chase::text
