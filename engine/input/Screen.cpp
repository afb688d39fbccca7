/*
 * Holds no size of its own; reads and resizes are forwarded to the InputSystem of the current
 * world.
 */
#include "engine/input/Screen.h"

#include "engine/input/InputSystem.h"

namespace engine {

int Screen::width() { return InputSystem::Get().screenWidth(); }
int Screen::height() { return InputSystem::Get().screenHeight(); }
float Screen::dpi() { return InputSystem::Get().dpi(); }
void Screen::SetResolution(int width, int height) { InputSystem::Get().SetScreenSize(width, height); }

} // namespace engine
