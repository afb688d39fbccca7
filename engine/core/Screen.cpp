/*
 * Keeps the screen size and dpi in file-level values; the setters ignore zero or negative input,
 * checking width and height separately.
 */
#include "engine/core/Screen.h"

namespace engine {
namespace {
int g_width = 1080;
int g_height = 1920;
float g_dpi = 420.f;
} // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }
float Screen::dpi() { return g_dpi; }

void Screen::SetResolution(int width, int height) {
    if (width > 0) g_width = width;
    if (height > 0) g_height = height;
}

void Screen::SetDpi(float dpi) {
    if (dpi > 0) g_dpi = dpi;
}

} // namespace engine
