#pragma once
#include "engine/core/Math.h"

// Authored numbers of the lava maps, the racer template and the mode's interface.
namespace lava_mode::layout {

// Maps are authored about their own origin and built this far from the hub, which stays loaded under them.
inline constexpr engine::Vector3 kMapOrigin{0, 0, 200};
inline constexpr float kLavaThickness = 1; // m; its top starts 0.05 m under the floor's

// The navigation bake, for the racers' capsule: as wide as it, so that no path scrapes a wall.
inline constexpr float kNavAgentRadius = 0.45f;
inline constexpr float kNavAgentHeight = 1.6f;
inline constexpr float kNavAgentClimb = 0.35f; // m, a stair step
inline constexpr float kNavAgentSlope = 40;    // degrees

// The racer: a capsule with its feet at the pivot.
// Wide enough to touch a ladder 0.15 m before reaching the waypoint 0.3 m in front of it.
inline constexpr float kBotRadius = 0.45f;
inline constexpr float kBotHeight = 1.6f;
inline constexpr float kBotMass = 1;           // kg
inline constexpr float kBotLabelHeight = 2.0f; // m above the feet
inline constexpr float kBotLabelScale = 0.01f; // m per reference pixel

// HUD, in reference pixels of the 1080 x 1920 screen.
inline constexpr engine::Vector2 kCountDownSize{1000, 120};
inline constexpr float kCountDownFromTop = 420; // below the counters and the top buttons
inline constexpr int kCountDownFont = 44;
inline constexpr engine::Vector2 kRoundButton{160, 160};
inline constexpr engine::Vector2 kJumpButton{240, 240};
inline constexpr float kMargin = 40;

// The vote: three cards side by side.
inline constexpr engine::Vector2 kCardSize{320, 560};
inline constexpr float kCardGap = 30;
inline constexpr engine::Vector2 kVoteButton{260, 110};
inline constexpr engine::Vector2 kBackButton{240, 110};
inline constexpr int kTotalVoters = 10;

} // namespace lava_mode::layout
