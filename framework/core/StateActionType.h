/*
 * Tags five state callbacks with explicit byte values; zero names none.
 */
#pragma once
#include <cstdint>

namespace framework {

enum class StateActionType : std::uint8_t {
    OnEnter = 1,
    OnExit = 2,
    OnUpdate = 3,
    OnFixUpdate = 4,
    OnDestroy = 5
};

} // namespace framework
