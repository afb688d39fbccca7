#pragma once
#include <cstdint>

namespace framework {

// How many digits a number text shows in full before it switches to a unit ("1.23 M").
enum class NumberLengthType : std::uint8_t { Short = 1, Medium = 2, Long = 3, VeryLong = 4 };

} // namespace framework
