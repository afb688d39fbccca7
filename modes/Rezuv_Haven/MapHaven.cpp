/*
 * Calls SetInfo on the HUD during Awake, and does nothing without one.
 */
#include "modes/Rezuv_Haven/MapHaven.h"

#include "modes/Rezuv_Haven/HavenParts.h"
#include "modes/Rezuv_Haven/ui/IGRezuvHavenPanel.h"

namespace Rezuv_Haven {

void MapHaven::Awake() {
    if (IGRezuvHavenPanel* hud = Hud()) hud->SetInfo();
}

} // namespace Rezuv_Haven
