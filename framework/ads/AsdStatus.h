#pragma once

namespace framework {

// Load state of a full-screen ad view. No view sets Showing.
enum class AsdStatus : int { None = 0, Loading = 1, Loaded = 2, Showing = 3 };

} // namespace framework
