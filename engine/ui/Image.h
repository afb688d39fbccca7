#pragma once
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

// A sprite drawn in the rectangle. Filled images show `fillAmount` (0..1, clamped) of it: horizontally or
// vertically from `fillOrigin`, or as a pie of 90, 180 or 360 degrees around the origin corner, edge or
// centre, clockwise unless told otherwise.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // fillOrigin values per method.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };

    Image() = default;

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> s);
    // By registry name; an unknown name logs a warning and clears the sprite. An empty name clears it.
    void SetSprite(std::string_view name);

    Type type() const { return type_; }
    void SetType(Type t);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on);
    bool fillCenter = true;
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m);
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool on);
    float pixelsPerUnitMultiplier = 1;

    void SetNativeSize() override;
    float preferredWidth() const override;
    float preferredHeight() const override;

    // Where the sprite is drawn in local space: the rectangle, or with preserveAspect the largest part of it
    // with the sprite's aspect, centred.
    Rect DrawRect() const;
    // The visible part of a filled image in local space, counter-clockwise, drawn as a triangle fan around
    // its first point (a pie's centre); the draw rectangle's corners when the whole sprite shows; empty when
    // nothing does.
    void FillPolygon(std::vector<Vector2>& out) const;

private:
    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
};

} // namespace engine
