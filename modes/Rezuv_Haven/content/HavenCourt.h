#pragma once

namespace engine {
class Transform;
}

namespace shell::Fennick_reskin {
class Player;
}

namespace Rezuv_Haven {

// The hoop with its scoreboard and the rack of three balls, under the town.
void BuildCourt(engine::Transform* town);
// The shared player's look ray (layer ObjUse, 8 m) and basketball (8 m/s, before the chest), added the
// first time the haven opens; the HUD's use button picks a ball up through them.
void EnsureUseParts(shell::Fennick_reskin::Player& player);

} // namespace Rezuv_Haven
