/*
 * Collects screen-space quads into shared vertex and index arrays, cut into commands with one
 * texture, mode and clip. Shapes and text end up in the quad methods, which ask Command for a
 * batch to extend and then append their geometry. The clip stack affects quads added while it is
 * in force. Clear empties the arrays and the stack for a new list.
 */
#include "engine/render/OverlayList.h"

#include "engine/render/Font.h"

#include <algorithm>

namespace engine {

// Red takes the lowest byte and alpha the highest. Adding 0.5 rounds to nearest: 0.5 becomes 128,
// so (1, 0.5, 0, 1) packs to 0xFF0080FF.
std::uint32_t PackColor(const Color& c) {
    const auto b = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return b(c.r) | (b(c.g) << 8) | (b(c.b) << 16) | (b(c.a) << 24);
}

void OverlayList::Clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    clips_.clear();
}

// Looks at the last command alone, because joining an earlier one would change the drawing order:
// textures A, B, A give three commands. Callers must add their indices right away and raise
// indexCount by the same number, as a command covers one unbroken run from firstIndex. The
// reference lasts until another command is added.
OverlayCommand& OverlayList::Command(const Texture2D* texture, BatchMode mode) {
    const bool clip = !clips_.empty();
    const Rect clipRect = clip ? clips_.back() : Rect{};
    if (!commands_.empty()) {
        OverlayCommand& c = commands_.back();
        if (c.texture == texture && c.mode == mode && c.clip == clip && (!clip || c.clipRect == clipRect))
            return c;
    }
    OverlayCommand& c = commands_.emplace_back();
    c.texture = texture;
    c.mode = mode;
    c.clip = clip;
    c.clipRect = clipRect;
    c.firstIndex = static_cast<std::uint32_t>(indices_.size());
    return c;
}

// uv holds the coordinates of corner 0 in x, y and of corner 2 in z, w; the other two corners mix
// them.
void OverlayList::AddQuad(const Vector2 corners[4], const Vector4& uv, std::uint32_t color, const Texture2D* texture,
                          BatchMode mode) {
    OverlayCommand& c = Command(texture, mode);
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.push_back({corners[0], {uv.x, uv.y}, color});
    vertices_.push_back({corners[1], {uv.z, uv.y}, color});
    vertices_.push_back({corners[2], {uv.z, uv.w}, color});
    vertices_.push_back({corners[3], {uv.x, uv.w}, color});
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    c.indexCount += 6;
}

void OverlayList::AddQuadUv(const Vector2 corners[4], const Vector2 uvs[4], std::uint32_t color,
                            const Texture2D* texture) {
    OverlayCommand& c = Command(texture, BatchMode::Textured);
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    for (int i = 0; i < 4; ++i) vertices_.push_back({corners[i], uvs[i], color});
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    c.indexCount += 6;
}

void OverlayList::AddRect(Rect r, const Color& col, const Texture2D* texture, Vector4 uv) {
    if (col.a <= 0.f) return;
    const Vector2 corners[4] = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
    AddQuad(corners, uv, PackColor(col), texture);
}

// The border holds left, bottom, right and top in texture pixels. Corners keep their scaled size
// while the edges and the middle stretch.
void OverlayList::AddSliced(Rect r, const Color& col, const Texture2D* texture, Vector4 uv, Vector4 border,
                            float borderScale) {
    if (col.a <= 0.f) return;
    if (!texture || (border.x <= 0 && border.y <= 0 && border.z <= 0 && border.w <= 0)) {
        AddRect(r, col, texture, uv);
        return;
    }
    const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    // Screen edges of the slices; borders shrink together when the rect is smaller than they are.
    float l = border.x * borderScale, b = border.y * borderScale, rr = border.z * borderScale,
          t = border.w * borderScale;
    // With borders of 20 and 20 in a width of 30 the factor is 0.75, so both become 15 and the
    // middle column vanishes. For a rect of non-negative size the division happens only when the
    // sum is above zero.
    const float sx = (l + rr) > r.width ? r.width / (l + rr) : 1.f;
    const float sy = (t + b) > r.height ? r.height / (t + b) : 1.f;
    l *= sx, rr *= sx, t *= sy, b *= sy;
    const float xs[4] = {r.x, r.x + l, r.xMax() - rr, r.xMax()};
    const float ys[4] = {r.y, r.y + t, r.yMax() - b, r.yMax()};
    // uv.y is the top of the image (v grows upwards in textures, y grows downwards on screen).
    const float us[4] = {uv.x, uv.x + border.x / tw, uv.z - border.z / tw, uv.z};
    const float vs[4] = {uv.y, uv.y - border.w / th, uv.w + border.y / th, uv.w};
    const std::uint32_t packed = PackColor(col);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Skips slices without area, such as those of a zero border.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            const Vector2 corners[4] = {{xs[i], ys[j]}, {xs[i + 1], ys[j]}, {xs[i + 1], ys[j + 1]}, {xs[i], ys[j + 1]}};
            AddQuad(corners, {us[i], vs[j], us[i + 1], vs[j + 1]}, packed, texture);
        }
}

// Returns the width of the widest line. Glyph offsets are measured from the baseline, which lies
// one ascent below topLeft: an ascent of 0.8 at 20 pixels puts it 16 lower.
float OverlayList::AddText(const Font& font, std::string_view text, Vector2 topLeft, float pixelSize,
                           const Color& col) {
    const std::uint32_t packed = PackColor(col);
    const Texture2D* atlas = font.atlas().get();
    float x = topLeft.x;
    const float baseline = topLeft.y + font.ascent() * pixelSize;
    float widest = 0;
    float y = baseline;
    for (std::size_t i = 0; i < text.size();) {
        // NextCodepoint moves i past the character it reads, which is why the loop has no step of
        // its own.
        const char32_t cp = Font::NextCodepoint(text, i);
        if (cp == U'\n') {
            widest = std::max(widest, x - topLeft.x);
            x = topLeft.x;
            y += font.lineHeight() * pixelSize;
            continue;
        }
        const Font::Glyph& g = font.GetGlyph(cp);
        if (g.visible) {
            const float x0 = x + g.offset.x * pixelSize, y0 = y + g.offset.y * pixelSize;
            const float x1 = x0 + g.size.x * pixelSize, y1 = y0 + g.size.y * pixelSize;
            const Vector2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
            // The two v values are swapped because the quad starts at its top corner on screen,
            // while v grows upwards in the atlas.
            AddQuad(corners, {g.uv.x, g.uv.w, g.uv.z, g.uv.y}, packed, atlas, BatchMode::DistanceFieldText);
        }
        // Invisible glyphs still move the pen, so spaces keep their width.
        x += g.advance * pixelSize;
    }
    // The last line has no newline to record it, so it is compared here.
    return std::max(widest, x - topLeft.x);
}

void OverlayList::PushClip(Rect r) {
    if (!clips_.empty()) {
        // Nested clips intersect.
        const Rect& o = clips_.back();
        const float x0 = std::max(o.x, r.x), y0 = std::max(o.y, r.y);
        const float x1 = std::min(o.xMax(), r.xMax()), y1 = std::min(o.yMax(), r.yMax());
        // Clips that do not meet give a zero size instead of a negative one: x from 0 to 100
        // against 120 to 150 leaves width 0. The entry is pushed all the same, so pushes and pops
        // stay paired.
        r = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    clips_.push_back(r);
}

void OverlayList::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

} // namespace engine
