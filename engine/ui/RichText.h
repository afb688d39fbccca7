#pragma once
#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A stretch of text with one look. `color` is empty where the text's own colour applies.
struct TextRun {
    std::string text;
    std::optional<Color> color;
    float size = 14;
    bool bold = false;
    bool italic = false;
    bool operator==(const TextRun&) const = default;
};

// Rich-text markup: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=#RGB>, <color=red> (named colours),
// <b>, <i>, <size=40> (points) and <size=120%> (of the text's size), each closed by its </tag>. Tags nest.
// A tag that is not one of these, or is malformed, is kept as literal text; a closing tag without its
// opening is literal too; a tag left open applies to the end. "\n" stays in the run text.
class RichText {
public:
    static void Parse(std::string_view text, float baseSize, bool baseBold, bool baseItalic,
                      std::vector<TextRun>& runs);
    // The text without its tags.
    static std::string Strip(std::string_view text);
    // "#RRGGBB", "#RRGGBBAA", "#RGB", "#RGBA" or a colour name.
    static std::optional<Color> ParseColor(std::string_view value);
};

} // namespace engine
