#pragma once

namespace skarrow {

// Where the course is: starting up, in play, or in the moment of a death's restart.
enum class SKState : int { None = 0, Playing = 1, Die = 2 };

} // namespace skarrow
