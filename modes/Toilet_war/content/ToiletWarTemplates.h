#pragma once

// The names of the toilet war's templates in the shared pool asset.
namespace Toilet_war {

inline constexpr const char* kMeleeBossTemplate = "TwBossToilet";
inline constexpr const char* kBigMeleeBossTemplate = "TwBossToiletBig";
inline constexpr const char* kFireBallBossTemplate = "TwBossToiletFireBall";
inline constexpr const char* kFireBallTemplate = "TwFireBall";
inline constexpr const char* kPowTemplate = "TwEffctPow";
inline constexpr const char* kHit2Template = "TwEffctHit2";
inline constexpr const char* kHit3Template = "TwEffctHit3";
inline constexpr const char* kBotTemplate = "TwBotOnline";
inline constexpr const char* kHitTemplate = "TwEffctHit";
inline constexpr const char* kHealBoxTemplate = "TwHealBox";
inline constexpr const char* kMissileTemplate = "TwMissile";
// Not pooled: each level scene places two.
inline constexpr const char* kCameraManTemplate = "TwCameraMan";

// Registers them (done at start-up; tests may call it again).
void RegisterToiletWarTemplates();

} // namespace Toilet_war
