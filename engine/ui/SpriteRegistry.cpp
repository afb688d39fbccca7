/*
 * Paints icons pixel by pixel and keeps sprites in one table by name. Icon calls Paint, which asks
 * Sample about points inside each pixel and turns the counts into colour and alpha; Register then
 * stores the result. The table is built with its default entries on first use, whichever public
 * call comes first. Inserts take no lock, so callers on several threads must synchronise among
 * themselves.
 */
#include "engine/ui/SpriteRegistry.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace engine {
namespace {

using Table = std::map<std::string, std::shared_ptr<Sprite>, std::less<>>;

// Renames the shared sprite itself, not a copy.
std::shared_ptr<Sprite> Named(std::shared_ptr<Sprite> s, std::string name) {
    s->name = std::move(name);
    return s;
}

Table& Sprites();

// Projects p onto the line through a and b and clamps the result to the segment, so points beyond
// an end measure to that end. For a (0,0), b (2,0) and p (3,1), t is 1.5, clamped to 1, and the
// distance is about 1.41. The points a and b must differ, or the division is by zero.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.f, 1.f);
    return glm::length(p - (a + ab * t));
}

// Even-odd test: each edge crossed by a ray from p towards larger x flips the answer. j trails i
// and starts at the last vertex, which closes the outline. Horizontal edges fail the first
// comparison, so the division by the height difference is not reached for them.
bool InPolygon(Vector2 p, const Vector2* v, int n) {
    bool in = false;
    for (int i = 0, j = n - 1; i < n; j = i++)
        if ((v[i].y > p.y) != (v[j].y > p.y) &&
            p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            in = !in;
    return in;
}

// 0 outside, 1 the fill, 2 the detail colour; p in the unit square, y up.
int Sample(IconShape shape, Vector2 p) {
    const Vector2 c{0.5f, 0.5f};
    const float r = glm::length(p - c);
    switch (shape) {
    case IconShape::Rect:
        return 1;
    case IconShape::RoundedRect: {
        // Distance to a square core of half-size 0.3, rounded by a radius of 0.2, which together
        // reach the edge of the unit square. At the corner (1,1), q is (0.2, 0.2) with length
        // 0.28, so the corner is cut off.
        const Vector2 q = glm::abs(p - c) - Vector2(0.3f, 0.3f);
        return glm::length(glm::max(q, Vector2(0, 0))) + std::min(std::max(q.x, q.y), 0.f) <= 0.2f ? 1 : 0;
    }
    case IconShape::Circle:
        return r <= 0.5f ? 1 : 0;
    case IconShape::Ring:
        return r <= 0.5f && r >= 0.36f ? 1 : 0;
    case IconShape::Triangle: {
        const Vector2 v[3] = {{0.04f, 0.08f}, {0.96f, 0.08f}, {0.5f, 0.94f}};
        return InPolygon(p, v, 3) ? 1 : 0;
    }
    case IconShape::Diamond:
        return std::abs(p.x - 0.5f) + std::abs(p.y - 0.5f) <= 0.5f ? 1 : 0;
    case IconShape::Star: {
        Vector2 v[10];
        // Ten vertices 36 degrees apart, counted from the top, alternate between the outer and
        // inner radius: vertex 0 is at (0.5, 1) and vertex 5, an inner one, at (0.5, 0.3).
        for (int i = 0; i < 10; ++i) {
            const float a = Mathf::PI / 2 + static_cast<float>(i) * Mathf::PI / 5;
            const float rr = i % 2 == 0 ? 0.5f : 0.2f;
            v[i] = c + Vector2(std::cos(a), std::sin(a)) * rr;
        }
        return InPolygon(p, v, 10) ? 1 : 0;
    }
    case IconShape::Heart: {
        // Maps the unit square onto the plane of the heart curve (x²+y²-1)³ = x²y³, which needs a
        // little more than -1 to 1 on both axes. At the mapped origin k is -1, so the test gives
        // -1 and the point is inside.
        const float x = (p.x - 0.5f) * 2.6f, y = (p.y - 0.45f) * 2.6f;
        const float k = x * x + y * y - 1;
        return k * k * k - x * x * y * y * y <= 0 ? 1 : 0;
    }
    case IconShape::Arrow: {
        const Vector2 head[3] = {{0.55f, 0.12f}, {0.96f, 0.5f}, {0.55f, 0.88f}};
        if (InPolygon(p, head, 3)) return 1;
        return p.x >= 0.06f && p.x <= 0.6f && std::abs(p.y - 0.5f) <= 0.14f ? 1 : 0;
    }
    case IconShape::Check:
        // Two strokes sharing the point (0.4, 0.22); taking the nearer distance joins them without
        // a gap and rounds their ends.
        return std::min(SegmentDistance(p, {0.12f, 0.52f}, {0.4f, 0.22f}),
                        SegmentDistance(p, {0.4f, 0.22f}, {0.9f, 0.8f})) <= 0.09f
                   ? 1
                   : 0;
    case IconShape::Cross:
        return std::min(SegmentDistance(p, {0.15f, 0.15f}, {0.85f, 0.85f}),
                        SegmentDistance(p, {0.15f, 0.85f}, {0.85f, 0.15f})) <= 0.1f
                   ? 1
                   : 0;
    case IconShape::Plus:
        return (std::abs(p.x - 0.5f) <= 0.12f && std::abs(p.y - 0.5f) <= 0.42f) ||
                       (std::abs(p.y - 0.5f) <= 0.12f && std::abs(p.x - 0.5f) <= 0.42f)
                   ? 1
                   : 0;
    case IconShape::Coin:
        if (r > 0.5f) return 0;
        return r >= 0.36f && r <= 0.42f ? 2 : 1;
    case IconShape::Cup: {
        // The lower part of an ellipse centred on the rim. Scaling y by 0.75 makes it 0.4 wide to
        // each side and 0.53 deep, so it ends near y = 0.387. The stem runs up to 0.4 and so
        // overlaps it.
        const bool bowl = p.y >= 0.38f && p.y <= 0.92f &&
                          glm::length((p - Vector2(0.5f, 0.92f)) * Vector2(1, 0.75f)) <= 0.4f;
        const bool stem = std::abs(p.x - 0.5f) <= 0.07f && p.y >= 0.2f && p.y < 0.4f;
        const bool base = std::abs(p.x - 0.5f) <= 0.28f && p.y >= 0.06f && p.y < 0.2f;
        if (bowl) return p.y >= 0.72f && p.y <= 0.8f ? 2 : 1;
        return stem || base ? 1 : 0;
    }
    }
    return 0;
}

std::shared_ptr<Sprite> Paint(IconShape shape, Color fill, Color detail, int size) {
    size = std::clamp(size, 8, 1024);
    auto tex = std::make_shared<Texture2D>(size, size);
    tex->wrapMode = TextureWrapMode::Clamp;
    constexpr int kSub = 4; // samples per axis: smooth edges without a distance field per shape
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int fills = 0, details = 0;
            for (int sy = 0; sy < kSub; ++sy)
                for (int sx = 0; sx < kSub; ++sx) {
                    // Samples sit at the centres of a 4 by 4 grid in the pixel, at offsets 0.125,
                    // 0.375, 0.625 and 0.875.
                    const Vector2 p{(static_cast<float>(x) + (sx + 0.5f) / kSub) / static_cast<float>(size),
                                    (static_cast<float>(y) + (sy + 0.5f) / kSub) / static_cast<float>(size)};
                    const int s = Sample(shape, p);
                    fills += s == 1;
                    details += s == 2;
                }
            const int covered = fills + details;
            if (covered == 0) {
                // Empty pixels keep the fill's colour at zero alpha, so that filtering across the
                // edge does not blend in a foreign colour.
                tex->SetPixel(x, y, {fill.r, fill.g, fill.b, 0});
                continue;
            }
            // A pixel gets one colour, by majority, with ties going to the fill; coverage goes
            // into alpha, so 4 hits of 16 give a quarter of the colour's alpha.
            const Color c = details > fills ? detail : fill;
            tex->SetPixel(x, y, {c.r, c.g, c.b, c.a * static_cast<float>(covered) / (kSub * kSub)});
        }
    return Sprite::Create(tex);
}

Table& Sprites() {
    // Never destroyed: the textures must outlive everything that may still draw them at exit.
    static Table* table = [] {
        auto* tp = new Table;
        Table& t = *tp;
        // Entries are written straight into t. Register would call Sprites again while this static
        // is still being initialised.
        t["UISprite"] = Named(Sprite::RoundedRect(10), "UISprite");
        t["Background"] = Named(Sprite::RoundedRect(10), "Background");
        t["UIMask"] = Named(Sprite::RoundedRect(10), "UIMask");
        t["Knob"] = Named(Sprite::Circle(32), "Knob");
        t["Checkmark"] = Named(Paint(IconShape::Check, Color::white(), Color::white(), 64), "Checkmark");
        t["White"] = Named(Sprite::Create(Texture2D::white()), "White");
        return tp;
    }();
    return *table;
}

} // namespace

std::shared_ptr<Sprite> SpriteRegistry::Register(std::string name, std::shared_ptr<Sprite> sprite) {
    if (name.empty() || !sprite) {
        Debug::LogError("A sprite needs a name and a picture");
        return nullptr;
    }
    // Copied before the move on the next line empties the string. A sprite registered under two
    // names carries the later one.
    sprite->name = name;
    Sprites()[std::move(name)] = sprite;
    return sprite;
}

std::shared_ptr<Sprite> SpriteRegistry::Find(std::string_view name) {
    const Table& t = Sprites();
    // The table's std::less<> comparator lets a string_view be looked up without building a
    // std::string.
    auto it = t.find(name);
    return it == t.end() ? nullptr : it->second;
}

std::shared_ptr<Sprite> SpriteRegistry::Get(std::string_view name) {
    auto s = Find(name);
    if (!s) Debug::LogWarning("Sprite '{0}' not found", name);
    return s;
}

std::shared_ptr<Sprite> SpriteRegistry::Icon(std::string name, IconShape shape, Color fill, Color detail,
                                             int size) {
    // Painting comes first, so an empty name is refused only after the work is done, and the
    // result is null.
    return Register(std::move(name), Paint(shape, fill, detail, size));
}

std::vector<std::string> SpriteRegistry::Names() {
    std::vector<std::string> out;
    // The map is ordered, so the names come out sorted.
    for (const auto& [name, s] : Sprites())
        out.push_back(name);
    return out;
}

} // namespace engine
