#pragma once
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

#include <string>
#include <vector>

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// A label. With rich text on, the content is parsed into runs (see RichText); the window draws the runs.
// Layout sizes are measured with the default fonts (regular and bold), as the window draws them.
class Text : public Graphic {
public:
    Text() : Graphic(Color(50.f / 255.f, 50.f / 255.f, 50.f / 255.f, 1.f)) {}

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle s);
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool on);
    std::string font = "Default";
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

    // The runs to draw (one plain run when rich text is off).
    const std::vector<TextRun>& runs() const;
    // The content without markup.
    std::string plainText() const;

    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    std::string text_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    bool richText_ = true;
    mutable std::vector<TextRun> runs_;
    mutable bool runsValid_ = false;
};

} // namespace engine
