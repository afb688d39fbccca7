#pragma once

namespace chase {

// Paints the chase's pictures into the sprite registry once: "monster_<type>" (a figure in the monster's
// colour), "monster_<type>_unknown" (its dark silhouette), "chase_map_1", "chase_map_2" and the HUD's
// "chase_arrow".
void PaintChaseSprites();

} // namespace chase
