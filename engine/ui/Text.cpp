/*
 * Holds a label's content, splits it into styled runs on demand and measures them for layout.
 * Setters that affect the runs mark the cache stale and then report a layout change; runs()
 * rebuilds the cache when next asked. Plain text and both preferred sizes are derived from those
 * runs, so markup does not count towards them.
 */
#include "engine/ui/Text.h"

#include "engine/render/Font.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {
void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    // Marked stale before LayoutChanged, so that a measurement made in response sees the new text.
    runsValid_ = false;
    LayoutChanged();
}

void Text::SetFontSize(int size) {
    size = std::max(0, size);
    if (size == fontSize_) return;
    fontSize_ = size;
    runsValid_ = false;
    LayoutChanged();
}

void Text::SetFontStyle(FontStyle s) {
    fontStyle_ = s;
    runsValid_ = false;
    LayoutChanged();
}

void Text::SetSupportRichText(bool on) {
    richText_ = on;
    runsValid_ = false;
    LayoutChanged();
}

// Returns a reference to the cache, whose contents are replaced at the first call after a change;
// callers should not hold on to its elements.
const std::vector<TextRun>& Text::runs() const {
    if (runsValid_) return runs_;
    const bool bold = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic;
    const bool italic = fontStyle_ == FontStyle::Italic || fontStyle_ == FontStyle::BoldAndItalic;
    if (richText_) {
        RichText::Parse(text_, static_cast<float>(fontSize_), bold, italic, runs_);
    } else {
        runs_.clear();
        if (!text_.empty())
            runs_.push_back({text_, std::nullopt, static_cast<float>(fontSize_), bold, italic});
    }
    runsValid_ = true;
    return runs_;
}

std::string Text::plainText() const {
    std::string out;
    for (const TextRun& r : runs())
        out += r.text;
    return out;
}

namespace {
// Walks the runs glyph by glyph with the default fonts' advances; calls `line(width, height)` per line.
template <class Fn>
void MeasureLines(const std::vector<TextRun>& runs, float wrapWidth, float spacing, float baseSize,
                  Fn&& line) {
    // The current line's size carries over from run to run, so runs of different sizes share a
    // line and the tallest sets its height.
    float width = 0, height = 0;
    for (const TextRun& r : runs) {
        const Font& font = *Font::Default(r.bold);
        const float lineHeight = font.lineHeight() * r.size * spacing;
        for (std::size_t i = 0; i < r.text.size();) {
            const char32_t cp = Font::NextCodepoint(r.text, i);
            if (cp == U'\n') {
                // A line without glyphs has no height yet and takes that of the run holding the
                // line break.
                line(width, height > 0 ? height : lineHeight);
                width = height = 0;
                continue;
            }
            const float advance = font.GetGlyph(cp).advance * r.size;
            // Wraps between glyphs, not words: at a wrap width of 100, a line of 95 is closed
            // before a glyph of 10. Requiring width > 0 lets a glyph wider than the limit stand on
            // its own line without an empty one before it.
            if (wrapWidth > 0 && width > 0 && width + advance > wrapWidth) {
                line(width, height);
                width = height = 0;
            }
            width += advance;
            height = std::max(height, lineHeight);
        }
    }
    // The last line has no break to close it, so it is reported here; text ending in a line break
    // therefore counts one more, empty line.
    line(width, height > 0 ? height : Font::Default(false)->lineHeight() * baseSize * spacing);
}
} // namespace

float Text::preferredWidth() const {
    float widest = 0;
    MeasureLines(runs(), 0, lineSpacing, static_cast<float>(fontSize_),
                 [&](float w, float) { widest = std::max(widest, w); });
    return std::ceil(widest);
}

float Text::preferredHeight() const {
    // Without this, MeasureLines would report one line for an empty label.
    if (text_.empty()) return 0;
    // Wrapped text is as high as its lines at the current width.
    const RectTransform* rt = rectTransform();
    // The height depends on the current width, so the width must be set first. A width of 0 turns
    // wrapping off.
    const float width = horizontalOverflow == HorizontalWrapMode::Wrap && rt ? rt->rect().width : 0.f;
    float total = 0;
    MeasureLines(runs(), width, lineSpacing, static_cast<float>(fontSize_),
                 [&](float, float h) { total += h; });
    return std::ceil(total);
}

} // namespace engine
