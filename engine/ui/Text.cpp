#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kGlyphWidth = 0.55f, kBoldWidth = 0.6f, kLineHeight = 1.15f;

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
} // namespace

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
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

const std::vector<TextRun>& Text::runs() const {
    if (runsValid_) return runs_;
    const bool bold = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic;
    const bool italic = fontStyle_ == FontStyle::Italic || fontStyle_ == FontStyle::BoldAndItalic;
    if (richText_) {
        RichText::Parse(text_, static_cast<float>(fontSize_), bold, italic, runs_);
    } else {
        runs_.clear();
        if (!text_.empty()) runs_.push_back({text_, std::nullopt, static_cast<float>(fontSize_), bold, italic});
    }
    runsValid_ = true;
    return runs_;
}

std::string Text::plainText() const {
    std::string out;
    for (const TextRun& r : runs()) out += r.text;
    return out;
}

float Text::preferredWidth() const {
    float line = 0, widest = 0;
    for (const TextRun& r : runs()) {
        const float glyph = r.size * (r.bold ? kBoldWidth : kGlyphWidth);
        for (char c : r.text) {
            if (c == '\n') {
                widest = std::max(widest, line);
                line = 0;
            } else if (!IsContinuation(c)) {
                line += glyph;
            }
        }
    }
    return std::ceil(std::max(widest, line));
}

float Text::preferredHeight() const {
    // Lines are as high as their largest run; wrapping uses the current width.
    const RectTransform* rt = rectTransform();
    const float width = rt ? rt->rect().width : 0.f;
    const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap && width > 0;
    float total = 0, lineSize = 0, lineWidth = 0;
    bool any = false;
    auto endLine = [&](float fallback) {
        total += (lineSize > 0 ? lineSize : fallback) * kLineHeight * lineSpacing;
        lineSize = 0;
        lineWidth = 0;
    };
    for (const TextRun& r : runs()) {
        const float glyph = r.size * (r.bold ? kBoldWidth : kGlyphWidth);
        for (char c : r.text) {
            any = true;
            if (c == '\n') {
                endLine(r.size);
                continue;
            }
            if (IsContinuation(c)) continue;
            if (wrap && lineWidth + glyph > width && lineWidth > 0) endLine(r.size);
            lineWidth += glyph;
            lineSize = std::max(lineSize, r.size);
        }
    }
    if (!any) return 0;
    endLine(static_cast<float>(fontSize_));
    return std::ceil(total);
}

} // namespace engine
