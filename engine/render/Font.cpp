/*
 * Loads a TrueType font and turns its glyphs into signed-distance images the first time each is
 * asked for. Load and Default both go through Init, which sets up the atlas and the line metrics.
 * GetGlyph then caches what Rasterise packs into the atlas, moving a pen along rows. The caches
 * are mutable, so const calls such as MeasureWidth can change the atlas. With no font data the
 * same path yields plain boxes.
 */
#include "engine/render/Font.h"

#include "engine/core/Log.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {
namespace {
constexpr int kAtlasSize = 1024;
constexpr float kBasePixels = 40.f; // em size the atlas is built at
constexpr int kPadding = 5;
constexpr unsigned char kOnEdge = 128;
// The stored value falls by 25.6 per pixel, so it goes from 128 on the outline to 0 at 5 pixels
// outside, just where the padding ends.
constexpr float kDistanceScale = 128.f / kPadding;
} // namespace

// The stb font info keeps a pointer into data, so the bytes must stay unmoved for as long as the
// font is used.
struct Font::Impl {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float scale = 0; // font units to base pixels
    bool real = false;
};

// Defined here because destroying the unique_ptr needs the complete Impl.
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogProblem("Font: cannot read '{0}'", path);
        return nullptr;
    }
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // make_shared cannot reach the private constructor.
    std::shared_ptr<Font> f(new Font());
    if (!f->Init(std::move(data), std::filesystem::path(path).stem().string())) {
        Debug::LogError("Font: '{0}' is not a TrueType font", path);
        return nullptr;
    }
    return f;
}

// The first call loads both weights, whichever is asked for; the statics then keep them for the
// rest of the program.
const std::shared_ptr<Font>& Font::Default(bool bold) {
    static const auto load = [](const char* file) {
        const std::string places[] = {std::string(NINEFOLD_SOURCE_DIR) + "/assets/fonts/" + file,
                                      std::string("/usr/share/fonts/truetype/dejavu/") + file};
        for (const auto& p : places) {
            // The error code overload does not throw, and checking first keeps Load from logging a
            // place that merely lacks the file.
            std::error_code ec;
            if (std::filesystem::exists(p, ec))
                if (auto f = Load(p)) return f;
        }
        Debug::LogProblem("Font: {0} not found; text draws as boxes", file);
        std::shared_ptr<Font> f(new Font());
        f->Init({}, "fallback");
        return f;
    };
    static const std::shared_ptr<Font> regular = load("DejaVuSans.ttf");
    static const std::shared_ptr<Font> boldFont = load("DejaVuSans-Bold.ttf");
    return bold ? boldFont : regular;
}

bool Font::Init(std::vector<unsigned char> data, std::string name) {
    impl_ = std::make_unique<Impl>();
    name_ = std::move(name);
    atlas_ = std::make_shared<Texture2D>(kAtlasSize, kAtlasSize, TextureFormat::Alpha8);
    std::memset(atlas_->data(), 0, static_cast<std::size_t>(kAtlasSize * kAtlasSize));
    atlas_->name = name_ + " atlas";
    atlas_->wrapMode = TextureWrapMode::Clamp;
    if (data.empty()) {
        // 255 lies well above the edge value of 128, so the texel reads as inside a shape.
        atlas_->data()[0] = 255; // the fallback boxes sample this texel
        return true;
    }
    // Moved into place before stbtt_InitFont, which stores the pointer it is given.
    impl_->data = std::move(data);
    const int offset = stbtt_GetFontOffsetForIndex(impl_->data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&impl_->info, impl_->data.data(), offset)) return false;
    impl_->real = true;
    impl_->scale = stbtt_ScaleForMappingEmToPixels(&impl_->info, kBasePixels);
    int a = 0, d = 0, g = 0;
    stbtt_GetFontVMetrics(&impl_->info, &a, &d, &g);
    // Cancels the base size and leaves font units to em: with 2048 units per em, an ascent of 1536
    // becomes 0.75. Descent comes out negative for depths below the baseline.
    const float toEm = impl_->scale / kBasePixels;
    ascent_ = a * toEm;
    descent_ = d * toEm;
    lineGap_ = g * toEm;
    return true;
}

Font::Glyph Font::Rasterise(char32_t cp) const {
    Glyph g;
    if (!impl_->real) {
        // No font file: a box for everything but spaces.
        g.advance = 0.6f;
        g.visible = cp > U' ';
        g.offset = {0.05f, -0.7f};
        g.size = {0.5f, 0.7f};
        g.uv = {0, 0, 0, 0};
        return g;
    }
    // A code point the font lacks gives index 0, the font's missing-glyph shape.
    const int index = stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(cp));
    int advance = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(&impl_->info, index, &advance, &lsb);
    g.advance = advance * impl_->scale / kBasePixels;
    int w = 0, h = 0, xoff = 0, yoff = 0;
    unsigned char* sdf = stbtt_GetGlyphSDF(&impl_->info, impl_->scale, index, kPadding, kOnEdge, kDistanceScale, &w,
                                           &h, &xoff, &yoff);
    // Glyphs without an outline, such as the space, keep their advance but stay invisible.
    if (!sdf) return g;
    // Starts a new row below the tallest glyph of this one. The one-pixel gaps keep neighbours
    // from bleeding in when the atlas is filtered.
    if (penX_ + w + 1 > kAtlasSize) {
        penX_ = 1;
        penY_ += rowHeight_ + 1;
        rowHeight_ = 0;
    }
    if (penY_ + h + 1 > kAtlasSize) {
        stbtt_FreeSDF(sdf, nullptr);
        Debug::LogWarning("Font: atlas of {0} is full", name_);
        // GetGlyph caches this too, so the character stays invisible but still takes its width.
        return g;
    }
    // Atlas rows run bottom to top like every texture; glyph bitmaps run top to bottom.
    std::uint8_t* px = atlas_->data();
    for (int y = 0; y < h; ++y) {
        const int row = kAtlasSize - 1 - (penY_ + y);
        std::memcpy(px + row * kAtlasSize + penX_, sdf + y * w, static_cast<std::size_t>(w));
    }
    stbtt_FreeSDF(sdf, nullptr);
    const float inv = 1.f / kAtlasSize;
    // V is flipped to match the rows above: with penY_ 1 and h 40 it runs from 983/1024 to
    // 1023/1024.
    g.uv = {penX_ * inv, (kAtlasSize - (penY_ + h)) * inv, (penX_ + w) * inv, (kAtlasSize - penY_) * inv};
    g.offset = {xoff / kBasePixels, yoff / kBasePixels};
    g.size = {w / kBasePixels, h / kBasePixels};
    g.visible = true;
    penX_ += w + 1;
    rowHeight_ = std::max(rowHeight_, h);
    atlas_->Apply();
    return g;
}

const Font::Glyph& Font::GetGlyph(char32_t codepoint) const {
    auto it = glyphs_.find(codepoint);
    if (it != glyphs_.end()) return it->second;
    // References into an unordered_map survive rehashing, so glyphs returned earlier stay valid.
    return glyphs_.emplace(codepoint, Rasterise(codepoint)).first->second;
}

float Font::MeasureWidth(std::string_view s, float pixelSize) const {
    float w = 0;
    for (std::size_t i = 0; i < s.size();) {
        const char32_t cp = NextCodepoint(s, i);
        if (cp == U'\n') break;
        w += GetGlyph(cp).advance;
    }
    return w * pixelSize;
}

// Needs i < s.size(), and always moves at least one byte, so loops over a string end.
char32_t Font::NextCodepoint(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i++]);
    if (b0 < 0x80) return b0;
    int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : -1;
    if (extra < 0 || b0 >= 0xF8) return 0xFFFD;
    // Keeps the payload bits of the lead byte. For E2 82 AC, extra is 2 and the steps give 0x2,
    // 0x82 and 0x20AC.
    char32_t cp = b0 & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so the next call decodes it afresh.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

} // namespace engine
