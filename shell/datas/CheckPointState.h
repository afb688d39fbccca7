#pragma once
#include <cstdint>

// Shared by the checkpoint courses (prison, bike, colour run): whether a checkpoint has been reached.
enum class CheckPointState : std::uint8_t { none = 0, completed = 1 };
