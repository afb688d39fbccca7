/*
 * Turns the UI's draw list into quads and triangle fans, for the screen overlay or for a camera's
 * view. Install registers one pass of each kind; both read the same list, collected once per built
 * frame and kept in a per-World State. DrawUiItem places the sink with the item's matrix and picks
 * the image, text or particle routine, which works in local coordinates and leaves the conversion
 * to the sink. The scratch vectors are shared between items, so their contents last only for the
 * item being drawn.
 */
#include "engine/render/UiCanvasRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticle.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Where the quads of one item go: the overlay (screen pixels, y down) or a camera's view (world space).
class Sink {
public:
    virtual ~Sink() = default;
    // Corners in the item's local space: bottom-left, bottom-right, top-right, top-left; uv (u0, v0) at the
    // bottom left.
    virtual void Quad(const Vector2 local[4], const Vector4& uv, const Color& c, const Texture2D* tex,
                      BatchMode mode) = 0;
    // A convex outline as triangles around its first point; `uvs` matches `local` index by index.
    virtual void Fan(const std::vector<Vector2>& local, const std::vector<Vector2>& uvs, const Color& c,
                     const Texture2D* tex) = 0;
    // Local space to canvas or world space; DrawUiItem sets it before each item, so it must not be
    // relied on between items.
    Matrix4x4 world{1.f};
};

class ScreenSink final : public Sink {
public:
    explicit ScreenSink(OverlayList& o) : out(o), height(static_cast<float>(Screen::height())) {}
    // Flips y for the overlay: on a screen 1080 high, a point at y 100 lands at 980.
    Vector2 Px(Vector2 p) const {
        const Vector4 w = world * Vector4(p.x, p.y, 0, 1);
        return {w.x, height - w.y};
    }
    void Quad(const Vector2 l[4], const Vector4& uv, const Color& c, const Texture2D* tex, BatchMode mode) override {
        // Overlay quads go top-left, top-right, bottom-right, bottom-left with uv (u0, v0) at the top left.
        const Vector2 corners[4] = {Px(l[3]), Px(l[2]), Px(l[1]), Px(l[0])};
        // The v values swap places because the first corner is now the top one: (u0, v0, u1, v1)
        // goes out as (u0, v1, u1, v0).
        out.AddQuad(corners, {uv.x, uv.w, uv.z, uv.y}, PackColor(c), tex, mode);
    }
    void Fan(const std::vector<Vector2>& l, const std::vector<Vector2>& uvs, const Color& c,
             const Texture2D* tex) override {
        // A fan as degenerate quads (centre, i, i+1, i+1): the overlay only takes quads.
        for (std::size_t i = 1; i + 1 < l.size(); ++i) {
            const Vector2 corners[4] = {Px(l[0]), Px(l[i]), Px(l[i + 1]), Px(l[i + 1])};
            const Vector2 cornerUvs[4] = {uvs[0], uvs[i], uvs[i + 1], uvs[i + 1]};
            out.AddQuadUv(corners, cornerUvs, PackColor(c), tex);
        }
    }
    OverlayList& out;
    float height;
};

class WorldSink final : public Sink {
public:
    WorldSink(CameraView& v, const CameraContext& c) : view(v), camera(c) {}
    Vector3 W(Vector2 p) const { return Vector3(world * Vector4(p.x, p.y, 0, 1)); }
    // Asks the view for a batch with this texture, mode and sort key. The caller must raise
    // indexCount by exactly the number of indices it appends.
    DynamicBatch& Begin(const Texture2D* tex, BatchMode mode) {
        DynamicBatch s;
        s.texture = tex;
        s.mode = mode;
        s.queue = RenderQueue::Transparent;
        s.sortingOrder = sortingOrder;
        s.distance = distance;
        return view.Batch(s);
    }
    void Quad(const Vector2 l[4], const Vector4& uv, const Color& c, const Texture2D* tex, BatchMode mode) override {
        DynamicBatch& b = Begin(tex, mode);
        // Indices count from the start of the view's shared vertex array, so the base is read
        // before the four corners are pushed.
        const auto base = static_cast<std::uint32_t>(view.vertices.size());
        const std::uint32_t col = PackColor(c);
        view.vertices.push_back({W(l[0]), {uv.x, uv.y}, col});
        view.vertices.push_back({W(l[1]), {uv.z, uv.y}, col});
        view.vertices.push_back({W(l[2]), {uv.z, uv.w}, col});
        view.vertices.push_back({W(l[3]), {uv.x, uv.w}, col});
        view.indices.insert(view.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        b.indexCount += 6;
    }
    void Fan(const std::vector<Vector2>& l, const std::vector<Vector2>& uvs, const Color& c,
             const Texture2D* tex) override {
        DynamicBatch& b = Begin(tex, BatchMode::Textured);
        const auto base = static_cast<std::uint32_t>(view.vertices.size());
        const std::uint32_t col = PackColor(c);
        for (std::size_t i = 0; i < l.size(); ++i) view.vertices.push_back({W(l[i]), uvs[i], col});
        for (std::uint32_t i = 1; i + 1 < l.size(); ++i) view.indices.insert(view.indices.end(), {base, base + i, base + i + 1});
        // Needs at least 3 points, or the unsigned subtraction wraps; DrawImage checks that first.
        // Five points make 3 triangles, so 9 indices.
        b.indexCount += static_cast<std::uint32_t>((l.size() - 2) * 3);
    }
    CameraView& view;
    const CameraContext& camera;
    int sortingOrder = 0;
    float distance = 0;
};

// Without a sprite the whole 0..1 range is used.
Vector4 SpriteUv(const Sprite* s) { return s ? s->uv() : Vector4(0, 0, 1, 1); }

void DrawRectQuad(Sink& sink, const Rect& r, const Vector4& uv, const Color& c, const Texture2D* tex) {
    const Vector2 l[4] = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
    sink.Quad(l, uv, c, tex, BatchMode::Textured);
}

// Chooses between three shapes: a fan for a filled image, nine quads for a sliced one with a
// border, and a single quad for the rest, including an image with no sprite.
void DrawImage(Sink& sink, const Image& img, const Color& c, std::vector<Vector2>& poly, std::vector<Vector2>& uvs) {
    const Sprite* s = img.sprite().get();
    const Texture2D* tex = s ? s->texture().get() : nullptr;
    const Vector4 uv = SpriteUv(s);
    const Rect r = img.DrawRect();
    if (img.type() == Image::Type::Filled && s) {
        img.FillPolygon(poly);
        // Fewer than three points enclose no area, so there is nothing to draw.
        if (poly.size() < 3) return;
        uvs.clear();
        for (const Vector2& p : poly) {
            // Finds how far the point lies across the rectangle and takes the same share of the
            // sprite's uv range: halfway across a range of 0.5 to 1 gives 0.75. An empty side
            // gives 0 instead of dividing by zero.
            const float u = r.width > 0 ? (p.x - r.x) / r.width : 0, v = r.height > 0 ? (p.y - r.y) / r.height : 0;
            uvs.emplace_back(uv.x + (uv.z - uv.x) * u, uv.y + (uv.w - uv.y) * v);
        }
        sink.Fan(poly, uvs, c, tex);
        return;
    }
    const Vector4 border = s ? s->border() : Vector4(0);
    if (img.type() != Image::Type::Sliced || !s || (border.x <= 0 && border.y <= 0 && border.z <= 0 && border.w <= 0)) {
        DrawRectQuad(sink, r, uv, c, tex);
        return;
    }
    // Nine slices: the borders keep their size (in canvas units: sprite pixels at the reference density).
    const float k = 100.f / s->pixelsPerUnit() / std::max(1e-4f, img.pixelsPerUnitMultiplier);
    // Border order is left, bottom, right, top. At 50 pixels per unit and a multiplier of 1, k is
    // 2 and a 10 pixel border becomes 20 units.
    float l = border.x * k, b = border.y * k, rr = border.z * k, t = border.w * k;
    // Opposite borders that do not fit shrink together: 30 and 30 in a width of 40 are scaled by
    // 2/3 to 20 each, leaving no middle.
    const float sx = (l + rr) > r.width ? r.width / (l + rr) : 1.f, sy = (t + b) > r.height ? r.height / (t + b) : 1.f;
    l *= sx, rr *= sx, t *= sy, b *= sy;
    const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    const float xs[4] = {r.x, r.x + l, r.xMax() - rr, r.xMax()};
    const float ys[4] = {r.y, r.y + b, r.yMax() - t, r.yMax()};
    // Uv cuts use the unscaled border, so shrunken borders still show their whole artwork. A 16
    // pixel border on a 128 pixel texture spans 0.125.
    const float us[4] = {uv.x, uv.x + border.x / tw, uv.z - border.z / tw, uv.z};
    const float vs[4] = {uv.y, uv.y + border.y / th, uv.w - border.w / th, uv.w};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !img.fillCenter) continue;
            // Skips slices without area, such as the edge column of a zero border.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            DrawRectQuad(sink, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, {us[i], vs[j], us[i + 1], vs[j + 1]},
                         c, tex);
        }
}
} // namespace

namespace {
// One character after the runs are flattened, with its advance already scaled to the run's size.
// The run pointer means the runs must stay unchanged while the layout is in use.
struct LaidGlyph {
    char32_t cp;
    const TextRun* run;
    const Font* font;
    float advance;
};
// A half-open range [begin, end) of glyph indices, with the measurements that stack and align the
// line.
struct Line {
    std::size_t begin, end;
    float width, height, ascent;
};

// Word-wrapped lines inside the rectangle, aligned as the text asks; calls `glyph` for each visible glyph.
template <class Fn> void LayoutText(const Text& text, const Rect& r, std::vector<LaidGlyph>& glyphs,
                                    std::vector<Line>& lines, Fn&& glyph) {
    glyphs.clear();
    lines.clear();
    // Joins all runs into one glyph list, so a line can break or continue across a change of
    // style. NextCodepoint moves `i` on, as the loop has no step of its own.
    for (const TextRun& run : text.runs()) {
        const Font* f = Font::Default(run.bold).get();
        for (std::size_t i = 0; i < run.text.size();) {
            const char32_t cp = Font::NextCodepoint(run.text, i);
            glyphs.push_back({cp, &run, f, cp == U'\n' ? 0.f : f->GetGlyph(cp).advance * run.size});
        }
    }
    const bool wrap = text.horizontalOverflow == HorizontalWrapMode::Wrap && r.width > 0;
    const float spacing = text.lineSpacing;
    const float baseSize = static_cast<float>(text.fontSize());
    const Font& regular = *Font::Default(false);
    std::size_t start = 0;
    // The `<=` lets empty text produce one line, and a final newline produce an empty line after
    // it.
    while (start <= glyphs.size()) {
        float width = 0, widthAtSpace = 0;
        std::size_t i = start, lastSpace = SIZE_MAX;
        bool newline = false;
        for (; i < glyphs.size(); ++i) {
            const LaidGlyph& g = glyphs[i];
            if (g.cp == U'\n') {
                newline = true;
                break;
            }
            // The first glyph of a line is taken even if it is too wide; otherwise a narrow
            // rectangle would never advance. The 0.01 absorbs rounding.
            if (wrap && i > start && width + g.advance > r.width + 0.01f) break;
            if (g.cp == U' ') {
                lastSpace = i;
                widthAtSpace = width;
            }
            width += g.advance;
        }
        std::size_t end = i, next = i;
        if (newline) next = i + 1;
        else if (i < glyphs.size()) {
            // Wrapped: at the last space when there was one (the space goes), else inside the word.
            if (lastSpace != SIZE_MAX && lastSpace > start) {
                end = lastSpace;
                next = lastSpace + 1;
                width = widthAtSpace;
            }
        }
        Line line{start, end, width, 0, 0};
        for (std::size_t k = start; k < end; ++k) {
            const LaidGlyph& g = glyphs[k];
            // With mixed sizes the largest run sets the height and the ascent, so the line shares
            // one baseline.
            line.height = std::max(line.height, g.font->lineHeight() * g.run->size * spacing);
            line.ascent = std::max(line.ascent, g.font->ascent() * g.run->size);
        }
        // An empty line has no glyph to measure, so it takes the regular font at the text's base
        // size.
        if (line.height == 0) {
            line.height = regular.lineHeight() * baseSize * spacing;
            line.ascent = regular.ascent() * baseSize;
        }
        lines.push_back(line);
        // Stops once the glyphs are used up, except just after a closing newline, which earns one
        // more pass.
        if (next >= glyphs.size() && !(newline && next == glyphs.size())) break;
        start = next;
    }
    float total = 0;
    for (const Line& l : lines) total += l.height;
    const int anchor = static_cast<int>(text.alignment);
    // Alignment value 5 gives row 1 and column 2: middle, right.
    const int row = anchor / 3, column = anchor % 3; // upper, middle, lower; left, centre, right
    // The top edge of the whole block, from which lines step down. Three lines of 20 centred on y
    // 100 start at 130.
    float top = row == 0 ? r.yMax() : row == 1 ? r.center().y + total / 2 : r.y + total;
    const bool truncate = text.verticalOverflow == VerticalWrapMode::Truncate;
    for (const Line& l : lines) {
        // A line that does not fit whole is cut, as the platform does (the first line always shows).
        if (truncate && &l != &lines.front() && top - l.height < r.y - 0.5f) break;
        const float baseline = top - l.ascent;
        float x = column == 0 ? r.x : column == 1 ? r.center().x - l.width / 2 : r.xMax() - l.width;
        for (std::size_t k = l.begin; k < l.end; ++k) {
            const LaidGlyph& g = glyphs[k];
            const Font::Glyph& fg = g.font->GetGlyph(g.cp);
            if (fg.visible) {
                const float s = g.run->size;
                // Glyph metrics are per unit of font size, and offset.y counts downwards from the
                // baseline, hence the subtraction.
                const float x0 = x + fg.offset.x * s, yTop = baseline - fg.offset.y * s;
                glyph(g, fg, Vector2(x0, yTop - fg.size.y * s), Vector2(x0 + fg.size.x * s, yTop));
            }
            // Invisible glyphs such as spaces still move the pen.
            x += g.advance;
        }
        top -= l.height;
    }
}

void DrawText(Sink& sink, const Text& text, const Rect& r, const Color& c) {
    // Kept between calls to reuse their memory; LayoutText clears both at the start.
    static thread_local std::vector<LaidGlyph> glyphs;
    static thread_local std::vector<Line> lines;
    LayoutText(text, r, glyphs, lines, [&](const LaidGlyph& g, const Font::Glyph& fg, Vector2 mn, Vector2 mx) {
        Color col = c;
        if (g.run->color) {
            col = *g.run->color;
            // A run's own colour replaces the item's, but the item's alpha still fades it: 0.5
            // times 0.5 gives 0.25.
            col.a *= c.a;
        }
        // Italics push the top edge right by a fifth of the glyph's height: 20 high leans by 4.
        const float shear = g.run->italic ? (mx.y - mn.y) * 0.2f : 0.f;
        const Vector2 l[4] = {{mn.x, mn.y}, {mx.x, mn.y}, {mx.x + shear, mx.y}, {mn.x + shear, mx.y}};
        sink.Quad(l, fg.uv, col, g.font->atlas().get(), BatchMode::DistanceFieldText);
    });
}

void DrawParticles(Sink& sink, const UIParticle& p, const Color& c, const Matrix4x4& canvasToWorld) {
    const Sprite* s = p.sprite.get();
    const Texture2D* tex = s ? s->texture().get() : nullptr;
    const Vector4 uv = SpriteUv(s);
    // Particles live in the canvas's world space: draw them with the identity placement.
    const Matrix4x4 saved = sink.world;
    sink.world = canvasToWorld;
    for (const UIParticle::Particle& q : p.particles()) {
        // Half the side of the square: size 20 at scale 0.5 reaches 5 each way from the position.
        const float h = p.size * q.scale * 0.5f;
        const Vector2 l[4] = {{q.position.x - h, q.position.y - h}, {q.position.x + h, q.position.y - h},
                              {q.position.x + h, q.position.y + h}, {q.position.x - h, q.position.y + h}};
        Color col = c;
        col.a *= q.alpha;
        sink.Quad(l, uv, col, tex, BatchMode::Textured);
    }
    sink.world = saved;
}

// Draws one item, skipping it when fully transparent. `poly` and `uvs` are scratch for filled
// images.
void DrawUiItem(Sink& sink, const UIDrawItem& item, std::vector<Vector2>& poly, std::vector<Vector2>& uvs) {
    if (item.color.a <= 0.f) return;
    sink.world = item.world;
    switch (item.kind) {
    case UIDrawItem::Kind::Image: DrawImage(sink, *static_cast<const Image*>(item.graphic), item.color, poly, uvs); break;
    case UIDrawItem::Kind::Text: DrawText(sink, *static_cast<const Text*>(item.graphic), item.rect, item.color); break;
    case UIDrawItem::Kind::Particle:
        DrawParticles(sink, *static_cast<const UIParticle*>(item.graphic), item.color, Matrix4x4(1.f));
        break;
    case UIDrawItem::Kind::Other: break;
    }
}

// Per World: the draw list of the frame (one collection serves the overlay and every camera) and scratch.
struct State final : WorldSystem {
    explicit State(World&) {}
    std::vector<UIDrawItem> items;
    std::vector<Vector2> poly, uvs;
    // Starts at a value no real frame number reaches, so the first request collects.
    std::uint64_t collectedFrame = ~0ull;
    // Pass handles, where 0 means not installed.
    int overlayPass = 0, viewPass = 0;
};
State& state() { return World::Current().Get<State>(); }

// Collects on the first request of a frame and returns the stored list after that. The reference
// is to State's own vector, which the next collection refills.
const std::vector<UIDrawItem>& Items() {
    State& s = state();
    const std::uint64_t frame = World::Current().Get<RenderSystem>().framesBuilt();
    if (s.collectedFrame != frame) {
        s.collectedFrame = frame;
        if (UISystem* ui = UISystem::Find()) ui->CollectDrawList(s.items);
        else s.items.clear();
    }
    return s.items;
}
} // namespace

void UiCanvasRenderer::DrawScreen(OverlayList& out) {
    State& s = state();
    ScreenSink sink(out);
    const float h = static_cast<float>(Screen::height());
    bool clipping = false;
    Rect clip;
    for (const UIDrawItem& item : Items()) {
        if (item.renderMode == RenderMode::WorldSpace) continue;
        // The clip's top edge becomes its y: on a height of 1080, a clip at y 100 and 200 high
        // starts at 1080 - 300 = 780.
        const Rect want = item.clipped ? Rect{item.clip.x, h - item.clip.yMax(), item.clip.width, item.clip.height} : Rect{};
        // Touches the clip stack only when the clip changes, so neighbours with the same clip
        // share it. The old clip is popped before the new one is pushed, so this pass holds at
        // most one.
        if (item.clipped != clipping || (item.clipped && !(want == clip))) {
            if (clipping) out.PopClip();
            if (item.clipped) out.PushClip(want);
            clipping = item.clipped;
            clip = want;
        }
        DrawUiItem(sink, item, s.poly, s.uvs);
    }
    // Leaves the stack as it was found for whatever draws next.
    if (clipping) out.PopClip();
}

void UiCanvasRenderer::DrawWorld(CameraView& view, const CameraContext& camera) {
    State& s = state();
    WorldSink sink(view, camera);
    // Without a camera, -1 has every bit set and lets all layers through.
    const int mask = camera.camera ? camera.camera->cullingMask : -1;
    for (const UIDrawItem& item : Items()) {
        if (item.renderMode != RenderMode::WorldSpace) continue;
        const GameObject* go = item.graphic->gameObject();
        // Masking with 31 keeps the shift within the bits of the mask.
        if (!(mask & (1 << (go->layer & 31)))) continue;
        const Vector3 centre = (item.corners[0] + item.corners[2]) * 0.5f;
        // Corners 0 and 2 are taken as a diagonal; half its length is the radius of a sphere
        // around the rectangle.
        if (!camera.SphereVisible(centre, glm::length(item.corners[2] - item.corners[0]) * 0.5f)) continue;
        sink.sortingOrder = item.sortingOrder;
        // Depth along the view direction, not straight-line distance; all of the item's batches
        // share it as a sort key.
        sink.distance = glm::dot(centre - camera.position, camera.forward);
        DrawUiItem(sink, item, s.poly, s.uvs);
    }
}

void UiCanvasRenderer::Install() {
    RenderSystem& rs = World::Current().Get<RenderSystem>();
    State& s = state();
    if (s.overlayPass) return; // once per World
    // Forgets the frame of an earlier installation, so the next pass collects afresh.
    s.collectedFrame = ~0ull;
    s.overlayPass = rs.AddOverlayPass(0, [](OverlayList& o) { DrawScreen(o); });
    s.viewPass = rs.AddViewPass([](CameraView& v, const CameraContext& c) { DrawWorld(v, c); });
}

// Looks both systems up with Find and leaves if either is absent.
void UiCanvasRenderer::Uninstall() {
    RenderSystem* rs = World::Current().Find<RenderSystem>();
    State* s = World::Current().Find<State>();
    if (!rs || !s) return;
    rs->RemoveOverlayPass(s->overlayPass);
    rs->RemoveViewPass(s->viewPass);
    // Clearing the handles lets Install run again in this World.
    s->overlayPass = s->viewPass = 0;
}

} // namespace engine
