#pragma once

namespace shell::Fennick_reskin {
class Player;
}

namespace Rezuv_Haven {

// The shared player's haven parts, added the first time the haven opens and kept after: the placement
// part (builds on `Ground`, refused on `cantBuild`, reaches 10 m, tints the ghost green or red) and the
// wings (a pair per premium outfit, on the back).
void EnsureHavenParts(shell::Fennick_reskin::Player& player);

} // namespace Rezuv_Haven
