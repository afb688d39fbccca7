#pragma once
#include "engine/core/Math.h"
#include "engine/render/RenderFrame.h"

#include <vector>

namespace engine {

struct UIDrawItem;
struct CameraContext;

// Draws the UI toolkit's canvases: screen-space ones into the overlay (after every camera, bottom canvas
// first), world-space ones (health bars, names) into each camera's view, facing wherever their canvas
// faces. Images (simple, sliced, filled), text runs with colour, size, bold and italic, word-wrapped and
// aligned in their rectangle, and interface particles.
class UiCanvasRenderer {
public:
    // Installs the passes into the running World's render system (the window does this).
    static void Install();
    static void Uninstall();

    // The overlay pass: every screen-space canvas.
    static void DrawScreen(OverlayList& out);
    // The view pass: every world-space canvas the camera's culling mask lets through.
    static void DrawWorld(CameraView& view, const CameraContext& camera);
};

// Text laid out in a rectangle: where each glyph goes (local units, y up as the UI has it).
struct TextGlyphQuad {
    Vector2 min, max; // corners of the glyph quad
    Vector4 uv;       // uMin, vMin, uMax, vMax
    const Texture2D* atlas;
    Color color;
    float italic;     // horizontal shear of the top edge, in local units
};

} // namespace engine
