#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"

#include <cmath>

namespace engine {

void Image::SetSprite(std::shared_ptr<Sprite> s) {
    if (sprite_ == s) return;
    sprite_ = std::move(s);
    LayoutChanged();
}

void Image::SetSprite(std::string_view name) {
    SetSprite(name.empty() ? nullptr : SpriteRegistry::Get(name));
}

void Image::SetType(Type t) {
    type_ = t;
    Changed();
}
void Image::SetPreserveAspect(bool on) {
    preserveAspect_ = on;
    Changed();
}
void Image::SetFillMethod(FillMethod m) {
    fillMethod_ = m;
    Changed();
}
void Image::SetFillOrigin(int origin) {
    fillOrigin_ = origin;
    Changed();
}
void Image::SetFillAmount(float amount) {
    // NaN would poison the fill geometry; it reads as empty.
    const float a = std::isnan(amount) ? 0.f : Mathf::Clamp01(amount);
    if (a == fillAmount_) return;
    fillAmount_ = a;
    Changed();
}
void Image::SetFillClockwise(bool on) {
    fillClockwise_ = on;
    Changed();
}

// Native size in canvas units: pixels scaled from the sprite's pixels per unit to the canvas's.
float Image::preferredWidth() const {
    return sprite_ ? sprite_->rect().width * 100.f / sprite_->pixelsPerUnit() / pixelsPerUnitMultiplier : 0.f;
}
float Image::preferredHeight() const {
    return sprite_ ? sprite_->rect().height * 100.f / sprite_->pixelsPerUnit() / pixelsPerUnitMultiplier
                   : 0.f;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite_ || !rt) return;
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({preferredWidth(), preferredHeight()});
}

Rect Image::DrawRect() const {
    const RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    const Rect sr = sprite_ ? sprite_->rect() : Rect{};
    if (!preserveAspect_ || sr.width <= 0 || sr.height <= 0 || r.width <= 0 || r.height <= 0) return r;
    const float aspect = sr.width / sr.height;
    if (r.width / r.height > aspect) {
        const float w = r.height * aspect;
        r.x += (r.width - w) / 2;
        r.width = w;
    } else {
        const float h = r.width / aspect;
        r.y += (r.height - h) / 2;
        r.height = h;
    }
    return r;
}

namespace {

// Point where a ray from `c` (inside or on the border of the unit square) at `angle` leaves the square.
Vector2 ExitPoint(Vector2 c, float angle) {
    const Vector2 d{std::cos(angle), std::sin(angle)};
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (1.f - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (0.f - c.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1.f - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (0.f - c.y) / d.y);
    return c + d * std::max(t, 0.f);
}

// The pie from `start` over `sweep` radians (negative: clockwise) around `c`, in the unit square.
void Pie(Vector2 c, float start, float sweep, std::vector<Vector2>& out) {
    out.push_back(c);
    const Vector2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Corner angles relative to the start, walked in the sweep's direction.
    struct Stop {
        float along;
        Vector2 p;
    };
    Stop stops[8];
    int n = 0;
    stops[n++] = {0.f, ExitPoint(c, start)};
    const float dir = sweep < 0 ? -1.f : 1.f;
    const float total = std::abs(sweep);
    for (const Vector2& k : corners) {
        const Vector2 v = k - c;
        if (glm::dot(v, v) < 1e-8f) continue;
        float a = (std::atan2(v.y, v.x) - start) * dir;
        a = std::fmod(a, 2 * Mathf::PI);
        if (a < 0) a += 2 * Mathf::PI;
        if (a > 1e-5f && a < total - 1e-5f) stops[n++] = {a, k};
    }
    stops[n++] = {total, ExitPoint(c, start + sweep)};
    for (int i = 1; i < n; ++i) // a handful of stops: insertion sort
        for (int j = i; j > 0 && stops[j].along < stops[j - 1].along; --j)
            std::swap(stops[j], stops[j - 1]);
    for (int i = 0; i < n; ++i)
        out.push_back(stops[i].p);
    // Clockwise pies come out clockwise; the polygon is handed out counter-clockwise.
    if (dir < 0) std::reverse(out.begin() + 1, out.end());
}

} // namespace

void Image::FillPolygon(std::vector<Vector2>& out) const {
    out.clear();
    // Built in the unit square, in `out` itself (the caller's buffer keeps its room between frames), then
    // mapped onto the drawn rectangle.
    std::vector<Vector2>& unit = out;
    if (type_ != Type::Filled || fillAmount_ >= 1.f) {
        unit.assign({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    } else if (fillAmount_ <= 0.f) {
        return;
    } else {
        const float a = fillAmount_;
        switch (fillMethod_) {
        case FillMethod::Horizontal:
            if (fillOrigin_ == 1)
                unit.assign({{1 - a, 0}, {1, 0}, {1, 1}, {1 - a, 1}});
            else
                unit.assign({{0, 0}, {a, 0}, {a, 1}, {0, 1}});
            break;
        case FillMethod::Vertical:
            if (fillOrigin_ == 1)
                unit.assign({{0, 1 - a}, {1, 1 - a}, {1, 1}, {0, 1}});
            else
                unit.assign({{0, 0}, {1, 0}, {1, a}, {0, a}});
            break;
        case FillMethod::Radial90:
        case FillMethod::Radial180: {
            // Around the origin corner (90) or edge (180). Clockwise, BottomLeft starts straight up and
            // Bottom at the left; each next origin starts a quarter turn further clockwise. Counter-clockwise
            // fills start from the other end.
            static const Vector2 corner[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            static const Vector2 edge[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            const bool quarter = fillMethod_ == FillMethod::Radial90;
            const int o = ((fillOrigin_ % 4) + 4) % 4;
            const float total = quarter ? Mathf::PI / 2 : Mathf::PI;
            const float startCw = total - static_cast<float>(o) * Mathf::PI / 2;
            const Vector2 c = quarter ? corner[o] : edge[o];
            if (fillClockwise_)
                Pie(c, startCw, -total * a, unit);
            else
                Pie(c, startCw - total, total * a, unit);
            break;
        }
        case FillMethod::Radial360: {
            const int o = ((fillOrigin_ % 4) + 4) % 4;
            const float start = -Mathf::PI / 2 + o * Mathf::PI / 2; // bottom, right, top, left
            Pie({0.5f, 0.5f}, start, (fillClockwise_ ? -1.f : 1.f) * 2 * Mathf::PI * a, unit);
            break;
        }
        }
    }
    const Rect r = DrawRect();
    for (Vector2& u : out)
        u = {r.x + u.x * r.width, r.y + u.y * r.height};
}

} // namespace engine
