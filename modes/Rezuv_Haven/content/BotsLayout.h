#pragma once
#include "engine/core/Math.h"

// The ambient bots and the lake they swim in, in metres relative to the town's centre. The lake's bed lies
// below the shore so that the two walking meshes meet only through the jump links.
namespace Rezuv_Haven::layout {

inline constexpr float kLakeBed = -0.8f; // the swimmers' mesh under the water
inline constexpr float kWaterTop = -0.1f;
inline constexpr float kLinkReach = 1.5f; // each link's ends from the lake's edge, out and in
inline constexpr float kBotRadius = 0.35f, kBotHeight = 1.6f;
inline constexpr float kGardenBotMass = 1; // kg: the hop's impulse lifts it about 0.8 m

inline constexpr engine::Vector3 kSwimmersAt[] = {{27, 0, 38}, {38, 0, 27}, {27, 0, 50}};
inline constexpr engine::Vector3 kLandPoints[] = {{26, 0, 30}, {31.5f, 0, 44}, {44, 0, 31.5f}, {20, 0, 40}};
inline constexpr engine::Vector3 kWaterPoints[] = {
    {38, kLakeBed, 38}, {50, kLakeBed, 38}, {50, kLakeBed, 50}, {38, kLakeBed, 50}};
inline constexpr engine::Vector3 kGardenBotsAt[] = {{-30, 0, 32}, {30, 0, -32}};

} // namespace Rezuv_Haven::layout
