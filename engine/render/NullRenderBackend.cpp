/*
 * Reports Screen's width and height as the drawable size.
 */
#include "engine/render/NullRenderBackend.h"

#include "engine/core/Screen.h"

namespace engine {

void NullRenderBackend::DrawableSize(int& width, int& height) const {
    width = Screen::width();
    height = Screen::height();
}

} // namespace engine
