#pragma once
#include "engine/core/Math.h"
#include "engine/ui/UIBehaviour.h"

#include <cstdint>

namespace engine {

class Canvas;

// Something drawn on a canvas and hit by pointers. What the window draws is `drawColor()`: the colour
// times the tint selectables give it (and cross-fades), with the canvas groups' alpha applied on top.
class Graphic : public UIBehaviour {
public:
    Color color() const { return color_; }
    void SetColor(Color c);
    // Pointers hit the graphic's rectangle, grown by the padding (left, bottom, right, top; negative grows).
    bool raycastTarget = true;
    Vector4 raycastPadding{0, 0, 0, 0};

    Color tint() const { return tint_; }
    void SetTint(Color c);
    // Cross-fades settle at once: the UI's own look changes are not animated.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    Color drawColor() const;

    // The nearest canvas on or above the object.
    Canvas* canvas() const;
    virtual void SetNativeSize() {}

    // Layout sizes this graphic asks for (-1: no preference).
    virtual float minWidth() const { return 0; }
    virtual float minHeight() const { return 0; }
    virtual float preferredWidth() const { return 0; }
    virtual float preferredHeight() const { return 0; }
    virtual float flexibleWidth() const { return -1; }
    virtual float flexibleHeight() const { return -1; }

    // Bumped whenever what is drawn changes, for renderers that cache.
    std::uint32_t version() const { return version_; }

protected:
    explicit Graphic(Color initial = Color::white()) : UIBehaviour(UIKind::Graphic), color_(initial) {}
    void Changed() { ++version_; }
    void LayoutChanged();

private:
    Color color_;
    Color tint_ = Color::white();
    std::uint32_t version_ = 0;
};

} // namespace engine
