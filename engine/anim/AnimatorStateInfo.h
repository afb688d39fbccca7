#pragma once
#include "engine/anim/AnimatorController.h"

#include <string_view>

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// A snapshot of a layer's current (or next) state. normalizedTime counts cycles: 2.25 is a quarter into the
// third cycle. `name` points into the controller and is valid while the animator keeps that controller.
struct AnimatorStateInfo {
    int shortNameHash = 0;
    int fullPathHash = 0;
    int tagHash = 0;
    float normalizedTime = 0.f;
    float length = 0.f;
    float speed = 1.f;
    bool loop = false;
    std::string_view name;

    bool IsName(std::string_view n) const {
        const int h = AnimatorHash(n);
        return shortNameHash != 0 && (h == shortNameHash || h == fullPathHash);
    }
    bool IsTag(std::string_view t) const { return shortNameHash != 0 && AnimatorHash(t) == tagHash; }
};

} // namespace engine
