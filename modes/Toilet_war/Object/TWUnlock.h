#pragma once
#include <functional>

namespace engine {
class Behaviour;
class Collider;
} // namespace engine

namespace shell::_marrowkin {
class ToiletWarProfile;
}

// What the heal boxes and camera men share to be unlocked: the saved free flags, the player in the zone
// and the rewarded ad.
namespace Toilet_war::unlock {

inline constexpr const char* kPlacement = "reward_hp_juice";

// The saved toilet-war profile, or none before the game manager is up.
shell::_marrowkin::ToiletWarProfile* Profile();
// Whether `other` is the shared player's own collider.
bool IsPlayer(const engine::Collider* other);
// The rewarded ad for an unlock: `reward` runs once it is granted, and only while `owner` is still in the
// match (not destroyed, not back in its pool).
void ShowRewarded(engine::Behaviour* owner, std::function<void()> reward);

} // namespace Toilet_war::unlock
