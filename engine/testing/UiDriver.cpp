/*
 * Turns a textual object path into a simulated touch, and reads back what the UI shows. A gesture
 * first resolves the path and hit-tests the centre of the object; only when the hit belongs to
 * that object does it feed the scripted touch input. Each raw touch change is followed by a
 * harness step, so the game sees down, move and up in separate frames. The queries (visible
 * buttons, visibility, texts) step nothing and look at the state as it stands.
 */
#include "engine/testing/UiDriver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISystem.h"

#include <charconv>

namespace engine::testing {
namespace {

// The name is a view into the caller's path, so a segment must not outlive that string.
struct Segment {
    std::string_view name;
    int index = 0;
};

// Splits "Btn[2]" into name "Btn" and index 2; a plain "Btn" gets index 0, so here it means the
// same as "Btn[0]". Fails on an empty segment, a "]" without "[", or an index with no name before
// it.
bool ParseSegment(std::string_view s, Segment& out) {
    out = {s, 0};
    if (s.empty() || s.back() != ']') return !s.empty();
    const auto open = s.rfind('[');
    if (open == std::string_view::npos) return false;
    const std::string_view num = s.substr(open + 1, s.size() - open - 2);
    int n = 0;
    auto [p, ec] = std::from_chars(num.data(), num.data() + num.size(), n);
    // The number must fill the brackets completely: "[2x]" stops early at the x, and "[]" gives a
    // conversion error, so both are refused.
    if (ec != std::errc() || p != num.data() + num.size() || n < 0) return false;
    out = {s.substr(0, open), n};
    return !out.name.empty();
}

// An object counts as under itself, and a null object is under nothing.
bool IsUnder(const GameObject* go, const GameObject* ancestor) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == ancestor) return true;
    return false;
}

} // namespace

UiDriver::UiDriver(Harness& harness, int finger) : harness_(harness), finger_(finger) {
    UIFactory::EnsureEventSystem();
}

// Returns null both for a malformed path and for one that fits nothing. The first segment picks
// the starting object, and each later one descends a single level among the direct children.
GameObject* UiDriver::Find(std::string_view path) const {
    std::vector<Segment> segs;
    while (!path.empty()) {
        const auto slash = path.find('/');
        Segment s;
        if (!ParseSegment(path.substr(0, slash), s)) return nullptr;
        segs.push_back(s);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    if (segs.empty()) return nullptr;

    GameObject* cur = nullptr;
    int seen = 0;
    World::Current().ForEachGameObject(
        [&](GameObject* g) {
            // The count goes up only after the other tests pass, so it numbers just the roots with
            // this name. The walk has no early exit, so the check on cur keeps the first hit from
            // being replaced.
            if (!cur && !g->transform()->parent() && g->name == segs[0].name && seen++ == segs[0].index)
                cur = g;
        },
        true);
    if (!cur) {
        // The count must restart, since the root pass may have advanced it: for "Btn[1]" with a
        // single root "Btn" it stands at 1 already.
        seen = 0;
        World::Current().ForEachGameObject(
            [&](GameObject* g) {
                if (!cur && g->name == segs[0].name && seen++ == segs[0].index) cur = g;
            },
            true);
    }
    for (std::size_t i = 1; cur && i < segs.size(); ++i) {
        GameObject* next = nullptr;
        int n = 0;
        // Children waiting to be destroyed are skipped before counting, so they use up no index.
        for (Transform* c : cur->transform()->children())
            if (c->gameObject()->name == segs[i].name && !c->gameObject()->IsDestroyRequested() &&
                n++ == segs[i].index) {
                next = c->gameObject();
                break;
            }
        cur = next;
    }
    return cur;
}

// Builds the path from the object upwards, putting each parent in front. The index is the number
// of earlier siblings with the same name and is written only above 0: the second "Btn" under
// "Panel" gives "Panel/Btn[1]", the first "Panel/Btn".
std::string UiDriver::PathOf(const GameObject* go) {
    std::string path;
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        std::string seg = t->gameObject()->name;
        if (const Transform* p = t->parent()) {
            int index = 0;
            for (const Transform* s : p->children()) {
                if (s == t) break;
                if (s->gameObject()->name == seg) ++index;
            }
            if (index > 0) seg += "[" + std::to_string(index) + "]";
        }
        path = path.empty() ? seg : seg + "/" + path;
    }
    return path;
}

// Takes the middle of the local rectangle and carries it through world space to the screen, so the
// result does not depend on where the pivot lies. An object without a RectTransform gives {0, 0},
// which is also a real screen point; Reach therefore tests for the RectTransform beforehand.
Vector2 UiDriver::CenterOf(const GameObject* go) const {
    auto* rt = go ? dynamic_cast<const RectTransform*>(go->transform()) : nullptr;
    if (!rt) return {0, 0};
    const Rect r = rt->rect();
    const Vector3 c = rt->TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
    return RectTransformUtility::WorldToScreenPoint(nullptr, c);
}

// The gate in front of the path-based gestures. The tests run from the most basic to the most
// specific, so the error names the first obstacle, and `at` is written only once the object is
// known to have a rectangle.
UiResult UiDriver::Reach(std::string_view path, Vector2& at) const {
    GameObject* go = Find(path);
    if (!go) return {false, "no object at '" + std::string(path) + "'"};
    if (!go->activeInHierarchy()) return {false, "'" + std::string(path) + "' is inactive"};
    if (!dynamic_cast<RectTransform*>(go->transform()))
        return {false, "'" + std::string(path) + "' is not a UI object"};
    at = CenterOf(go);
    RaycastResult hit;
    if (!UISystem::Get().RaycastTop(at, hit))
        return {false, "nothing takes pointers at the centre of '" + std::string(path) + "'"};
    // A hit on a descendant counts as a hit on the object, as when a button's label lies on top of
    // its background.
    if (!IsUnder(hit.gameObject.get(), go))
        return {false, "'" + std::string(path) + "' is covered by '" + PathOf(hit.gameObject.get()) + "'"};
    return {};
}

// The raw calls do no hit test. The step after the touch change gives it a frame of its own;
// without it a press and its release would fall into the same frame.
void UiDriver::PressAt(Vector2 screen, int finger) {
    InputSystem::Get().scripted().TouchDown(Finger(finger), screen);
    harness_.Step();
}

void UiDriver::MoveTo(Vector2 screen, int finger) {
    InputSystem::Get().scripted().TouchMove(Finger(finger), screen);
    harness_.Step();
}

void UiDriver::ReleaseFinger(int finger) {
    InputSystem::Get().scripted().TouchUp(Finger(finger));
    harness_.Step();
}

UiResult UiDriver::Press(std::string_view path, int finger) {
    Vector2 at;
    UiResult r = Reach(path, at);
    if (r) PressAt(at, finger);
    return r;
}

// A negative finger stands for the driver's default one. Releasing a finger that is not down is
// reported as an error, and no frame is stepped.
UiResult UiDriver::Release(int finger) {
    if (!InputSystem::Get().FindTouch(Finger(finger)))
        return {false, "finger " + std::to_string(Finger(finger)) + " is not down"};
    ReleaseFinger(finger);
    return {};
}

// Press has already stepped one frame when the finger lifts, so a click takes two frames. The
// result is that of the press.
UiResult UiDriver::Click(std::string_view path) {
    UiResult r = Press(path);
    if (r) ReleaseFinger();
    return r;
}

// The wait comes on top of the frame that Press steps. After a failed press no time passes.
UiResult UiDriver::Hold(std::string_view path, double seconds) {
    UiResult r = Press(path);
    if (!r) return r;
    harness_.StepSeconds(seconds);
    ReleaseFinger();
    return r;
}

UiResult UiDriver::Drag(std::string_view path, Vector2 delta, int frames, int finger) {
    Vector2 at;
    UiResult r = Reach(path, at);
    if (!r) return r;
    PressAt(at, finger);
    // At least one move is made, which also keeps the division below from having a zero divisor.
    frames = std::max(1, frames);
    // Every position is computed from the start point, so rounding does not add up and the last
    // move lands on the full delta. With delta {100, 0} and 4 frames the offsets are 25, 50, 75
    // and 100; press and release add two frames.
    for (int i = 1; i <= frames; ++i)
        MoveTo(at + delta * (static_cast<float>(i) / static_cast<float>(frames)), finger);
    ReleaseFinger(finger);
    return r;
}

// The distance is measured between the two centres before the finger goes down. Only the source
// has to be reachable; the target just has to exist, and may be covered.
UiResult UiDriver::DragTo(std::string_view fromPath, std::string_view toPath, int frames) {
    GameObject* to = Find(toPath);
    if (!to) return {false, "no object at '" + std::string(toPath) + "'"};
    GameObject* from = Find(fromPath);
    if (!from) return {false, "no object at '" + std::string(fromPath) + "'"};
    return Drag(fromPath, CenterOf(to) - CenterOf(from), frames);
}

// Applies the same centre hit test as Reach, but leaves out the buttons that fail it instead of
// reporting why.
std::vector<std::string> UiDriver::VisibleButtons() const {
    std::vector<std::string> out;
    for (Button* b : FindObjectsOfType<Button>()) {
        if (!b->IsInteractable()) continue;
        RaycastResult hit;
        if (UISystem::Get().RaycastTop(CenterOf(b->gameObject()), hit) &&
            IsUnder(hit.gameObject.get(), b->gameObject()))
            out.push_back(PathOf(b->gameObject()));
    }
    return out;
}

bool UiDriver::IsVisible(std::string_view path) const {
    GameObject* go = Find(path);
    if (!go || !go->activeInHierarchy()) return false;
    std::vector<UIDrawItem> items;
    // Visibility is judged from what would be drawn, so covering by other graphics plays no part
    // here.
    UISystem::Get().CollectDrawList(items);
    const Rect screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    for (const UIDrawItem& item : items) {
        if (item.color.a <= 0.f || !IsUnder(item.graphic->gameObject(), go)) continue;
        // The corners of a world-space item are not screen pixels, so the bounds test below is not
        // applied to it.
        if (item.renderMode == RenderMode::WorldSpace) return true;
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (const Vector3& c : item.corners) {
            x0 = std::min(x0, c.x);
            y0 = std::min(y0, c.y);
            x1 = std::max(x1, c.x);
            y1 = std::max(y1, c.y);
        }
        // Cuts the bounding box to the clip area. An item spanning x 120 to 200 in a clip of 0 to
        // 100 ends with x0 = 120 and x1 = 100, which the next test rejects as empty.
        if (item.clipped) {
            x0 = std::max(x0, item.clip.x);
            y0 = std::max(y0, item.clip.y);
            x1 = std::min(x1, item.clip.xMax());
            y1 = std::min(y1, item.clip.yMax());
        }
        if (x1 > x0 && y1 > y0 && x1 > screen.x && x0 < screen.xMax() && y1 > screen.y && y0 < screen.yMax())
            return true;
    }
    return false;
}

// An empty result can mean a missing object, no text component or a text that is empty; use Find
// to tell them apart.
std::string UiDriver::Text(std::string_view path) const {
    GameObject* go = Find(path);
    if (!go) return {};
    // The type needs its namespace because the plain name Text means this method here.
    const engine::Text* t = go->GetComponentInChildren<engine::Text>(true);
    return t ? t->plainText() : std::string{};
}

std::vector<std::string> UiDriver::Texts(std::string_view path) const {
    std::vector<std::string> out;
    GameObject* go = Find(path);
    if (!go) return out;
    for (const engine::Text* t : go->GetComponentsInChildren<engine::Text>())
        out.push_back(t->plainText());
    return out;
}

} // namespace engine::testing
