#pragma once
#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class Font;

// Colour packed as 0xAABBGGRR (bytes r, g, b, a in memory), as the vertex streams carry it.
std::uint32_t PackColor(const Color& c);

enum class BatchMode : std::uint8_t { Textured, DistanceFieldText };

// Screen-space drawing in pixels, origin at the top left: the UI canvases and overlays.
struct OverlayVertex {
    Vector2 position;
    Vector2 uv;
    std::uint32_t color;
};

struct OverlayCommand {
    const Texture2D* texture = nullptr;
    BatchMode mode = BatchMode::Textured;
    bool clip = false;
    Rect clipRect; // pixels, origin top left
    std::uint32_t firstIndex = 0, indexCount = 0;
};

class OverlayList {
public:
    void Clear();
    // A quad with corners (x0, y0) top left and (x1, y1) bottom right, uv (u0, v0) at the top left.
    void AddRect(Rect r, const Color& c, const Texture2D* texture = nullptr, Vector4 uv = {0, 1, 1, 0});
    // A quad from four corners (top left, top right, bottom right, bottom left).
    void AddQuad(const Vector2 corners[4], const Vector4& uv, std::uint32_t color, const Texture2D* texture,
                 BatchMode mode = BatchMode::Textured);
    // A quad with its own texture coordinate at each corner (same corner order).
    void AddQuadUv(const Vector2 corners[4], const Vector2 uvs[4], std::uint32_t color, const Texture2D* texture);
    // Nine-slice: `border` is left, bottom, right, top in texture pixels, scaled by `borderScale`.
    void AddSliced(Rect r, const Color& c, const Texture2D* texture, Vector4 uv, Vector4 border,
                   float borderScale);
    // Text from `topLeft` (lines split at '\n'); returns the widest line's width.
    float AddText(const Font& font, std::string_view text, Vector2 topLeft, float pixelSize, const Color& c);
    void PushClip(Rect r);
    void PopClip();

    const std::vector<OverlayVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<OverlayCommand>& commands() const { return commands_; }

private:
    OverlayCommand& Command(const Texture2D* texture, BatchMode mode);
    std::vector<OverlayVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<OverlayCommand> commands_;
    std::vector<Rect> clips_;
};

} // namespace engine
