#pragma once
#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// A TrueType font rasterised on demand into a signed-distance atlas, so that one atlas draws crisp text at
// any size. Works headless too: layout and measuring need no GPU.
class Font {
public:
    struct Glyph {
        Vector4 uv;        // uMin, vMin, uMax, vMax in the atlas
        Vector2 offset;    // top-left of the quad from the pen position, in em units (y down)
        Vector2 size;      // quad size in em units
        float advance = 0; // em units
        bool visible = false;
    };

    // Null (with an error logged) when the file cannot be read or is not a font.
    static std::shared_ptr<Font> Load(const std::string& path);
    // DejaVu Sans (regular or bold): assets/fonts first, then the system's copy. Never null: without any
    // font file it falls back to boxes so that layout still works.
    static const std::shared_ptr<Font>& Default(bool bold = false);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& name() const { return name_; }
    // Line metrics in em units (multiply by the pixel size).
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }
    float lineHeight() const { return ascent_ - descent_ + lineGap_; }

    const Glyph& GetGlyph(char32_t codepoint) const;
    // Width of one line of text at `pixelSize` (stops at a newline).
    float MeasureWidth(std::string_view utf8, float pixelSize) const;
    const std::shared_ptr<Texture2D>& atlas() const { return atlas_; }

    // Decodes one UTF-8 code point at `i` and moves past it; invalid bytes read as U+FFFD.
    static char32_t NextCodepoint(std::string_view s, std::size_t& i);

private:
    Font() = default;
    bool Init(std::vector<unsigned char> data, std::string name);
    Glyph Rasterise(char32_t codepoint) const;

    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string name_;
    float ascent_ = 0.8f, descent_ = -0.2f, lineGap_ = 0.f;
    std::shared_ptr<Texture2D> atlas_;
    mutable std::unordered_map<char32_t, Glyph> glyphs_;
    mutable int penX_ = 1, penY_ = 1, rowHeight_ = 0;
};

} // namespace engine
