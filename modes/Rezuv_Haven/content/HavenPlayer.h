#pragma once

namespace shell::Fennick_reskin {
class Player;
}

namespace Rezuv_Haven {

class PlayerBuildItem;

// The shared player's placement part, added the first time the haven opens and kept after: it builds on
// `Ground`, is refused on `cantBuild`, reaches 10 m and tints the ghost green or red.
PlayerBuildItem& EnsureBuildPart(shell::Fennick_reskin::Player& player);

} // namespace Rezuv_Haven
