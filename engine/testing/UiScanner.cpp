/*
 * Classifies objects by how their components take pointer input, and decides whether each is
 * visible, interactable and actually hit at its centre. Reachable chains these tests, and the
 * control list runs it on every visible interactive object. All of it is computed afresh from the
 * current world and nothing is cached. Hit testing works in screen pixels, while the listing
 * converts rectangles to reference pixels so that its numbers do not depend on the window size.
 */
#include "engine/testing/UiScanner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/testing/AdCloseButton.h"
#include "engine/testing/UiPath.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UISystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine::testing {
namespace {

// Includes the object itself; a null object is under nothing.
bool IsUnder(const GameObject* go, const GameObject* ancestor) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == ancestor) return true;
    return false;
}

bool HandlesPointers(const Component* c) {
    return dynamic_cast<const IPointerDownHandler*>(c) || dynamic_cast<const IPointerUpHandler*>(c) ||
           dynamic_cast<const IPointerClickHandler*>(c) || dynamic_cast<const IBeginDragHandler*>(c) ||
           dynamic_cast<const IDragHandler*>(c);
}

// What a component does with pointers. Sorted by the UI kind first: one cast for most components, since
// waits poll this every frame.
enum class Role { None, Selectable, ScrollView, Handler };

// A component marked for destruction plays no role. UI components of the remaining kinds are
// dismissed without trying the handler interfaces, so a new UI kind that takes pointers needs its
// own case here.
Role RoleOf(const Component* c) {
    if (c->IsDestroyRequested()) return Role::None;
    if (const auto* ui = dynamic_cast<const UIBehaviour*>(c)) {
        switch (ui->uiKind()) {
        case UIKind::Selectable:
            return Role::Selectable;
        case UIKind::ScrollRect:
            return Role::ScrollView;
        case UIKind::Other:
            return HandlesPointers(c) ? Role::Handler : Role::None;
        default:
            return Role::None;
        }
    }
    return dynamic_cast<const Behaviour*>(c) && HandlesPointers(c) ? Role::Handler : Role::None;
}

// Builds the whole path with its sibling counts, which is why the callers below wrap it in lambdas
// that run only when a reason is wanted.
std::string Quote(const GameObject* go) {
    return "'" + UiPath::Of(go) + "'";
}

} // namespace

// Button, toggle and scroll view settle the answer at once. "pointer-area" is provisional, as a
// later component may be more specific: a plain handler followed by a Button still gives "button".
// The result is a string literal or null, so nobody has to free it.
const char* UiScanner::KindOf(const GameObject* go) {
    const char* kind = nullptr;
    for (const auto& c : go->components()) {
        switch (RoleOf(c.get())) {
        case Role::Selectable:
            if (dynamic_cast<const Button*>(c.get())) return "button";
            if (dynamic_cast<const Toggle*>(c.get())) return "toggle";
            kind = "pointer-area"; // a slider and the like
            break;
        case Role::ScrollView:
            return "scroll-view";
        case Role::Handler:
            kind = "pointer-area";
            break;
        case Role::None:
            break;
        }
    }
    return kind;
}

bool UiScanner::Visible(const GameObject* go, std::string* why) {
    // `reason` is a callable, so the message is not even built when `why` is null.
    auto fail = [&](auto reason) {
        if (why) *why = reason();
        return false;
    };
    if (!go->activeInHierarchy()) return fail([&] { return Quote(go) + " is not active"; });
    if (!dynamic_cast<const RectTransform*>(go->transform()))
        return fail([&] { return Quote(go) + " is not a UI object"; });
    bool onCanvas = false;
    // The walk starts at the object itself and goes up to the root. One disabled canvas on the way
    // hides the object, even when a nearer canvas is enabled, and at least one canvas must be
    // found.
    for (const Transform* t = go->transform(); t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            const auto* canvas = dynamic_cast<const Canvas*>(c.get());
            if (!canvas || canvas->IsDestroyRequested()) continue;
            if (!canvas->enabled())
                return fail([&] {
                    return Quote(go) + " is on a canvas that is not drawn (" + Quote(t->gameObject()) + ")";
                });
            onCanvas = true;
        }
    }
    if (!onCanvas) return fail([&] { return Quote(go) + " is not on a canvas"; });
    if (CanvasGroup::EffectiveAlpha(go) <= 0.f)
        return fail([&] { return Quote(go) + " is under a canvas group at alpha 0"; });
    return true;
}

// One component that accepts input is enough. `any` remembers that there were pointer components
// but all refused; only an object without any falls through to the canvas group check at the end.
bool UiScanner::Interactable(const GameObject* go) {
    bool any = false;
    for (const auto& c : go->components()) {
        switch (RoleOf(c.get())) {
        case Role::Selectable:
            if (static_cast<const Selectable*>(c.get())->IsInteractable()) return true;
            any = true;
            break;
        case Role::ScrollView:
        case Role::Handler: {
            // A handler without an enabled state cannot be switched off, so just the canvas groups
            // decide for it.
            const auto* b = dynamic_cast<const SwitchableComponent*>(c.get());
            if ((!b || b->isActiveAndEnabled()) && CanvasGroup::AllowsInteraction(go)) return true;
            any = true;
            break;
        }
        case Role::None:
            break;
        }
    }
    // A plain graphic passes what it gets to the handlers above it.
    return !any && CanvasGroup::AllowsInteraction(go);
}

// Layout has to be brought up to date first, or the rectangle could still be the one from before a
// pending change. An object without a RectTransform gives an empty rectangle.
Rect UiScanner::ScreenRect(const GameObject* go) {
    const auto* rt = dynamic_cast<const RectTransform*>(go->transform());
    if (!rt) return {};
    UISystem::UpdateLayoutIfDirty();
    return RectTransformUtility::ScreenRect(rt);
}

// On a 540 x 960 screen both factors are 0.5. The axes are scaled separately, so another aspect
// ratio gives two different factors.
Vector2 UiScanner::ReferenceScale() {
    return {static_cast<float>(Screen::width()) / kReferenceWidth,
            static_cast<float>(Screen::height()) / kReferenceHeight};
}

// Divides by the scale to get from screen to reference pixels: at a factor of 0.5, x = 270 on the
// screen becomes 540.
Rect UiScanner::ReferenceRect(const GameObject* go) {
    const Rect r = ScreenRect(go);
    const Vector2 s = ReferenceScale();
    return {r.x / s.x, r.y / s.y, r.width / s.x, r.height / s.y};
}

// The order decides which reason is reported: hidden, then not interactable, then off the screen,
// then covered. `centre` is written only after the visibility test passes, so a hidden object
// leaves it untouched.
bool UiScanner::Reachable(const GameObject* go, Vector2& centre, std::string* why) {
    // Reasons are only spelled out when asked for: waits poll this every frame.
    auto fail = [&](auto reason) {
        if (why) *why = reason();
        return false;
    };
    if (!Visible(go, why)) return false;
    const Rect r = ScreenRect(go);
    centre = {r.x + r.width / 2, r.y + r.height / 2};
    if (!Interactable(go)) return fail([&] { return Quote(go) + " is not interactable"; });
    // The far edges are exclusive: on a screen 1080 wide, 1079.5 is inside and 1080 is already
    // off.
    if (centre.x < 0 || centre.y < 0 || centre.x >= static_cast<float>(Screen::width()) ||
        centre.y >= static_cast<float>(Screen::height()))
        return fail([&] { return "the centre of " + Quote(go) + " is off the screen"; });
    RaycastResult hit;
    if (!UISystem::Get().RaycastTop(centre, hit))
        return fail([&] { return "nothing takes pointers at the centre of " + Quote(go); });
    // A hit on a child is accepted, since it lies within the control.
    if (!IsUnder(hit.gameObject.get(), go))
        return fail([&] { return Quote(go) + " is covered by " + Quote(hit.gameObject.get()); });
    return true;
}

std::vector<UiScanner::Control> UiScanner::Controls() {
    std::vector<Control> out;
    World::Current().ForEachGameObject(
        [&](GameObject* go) {
            // Hidden controls are left out, whereas visible ones that cannot be reached stay in
            // the list with `on` false. The centre is needed only to call Reachable.
            const char* kind = KindOf(go);
            if (!kind || !Visible(go)) return;
            Vector2 centre;
            out.push_back({UiPath::Of(go), kind, Reachable(go, centre), ReferenceRect(go)});
        },
        false);
    // Added before the sort, so the close button takes its place by path like the others.
    if (std::optional<Control> close = AdCloseButton::Control()) out.push_back(std::move(*close));
    // The order is that of plain text, not of numbers: "Btn[10]" comes before "Btn[2]".
    std::sort(out.begin(), out.end(), [](const Control& a, const Control& b) { return a.path < b.path; });
    return out;
}

std::string UiScanner::ListUi() {
    std::string out;
    const std::vector<Control> controls = Controls();
    if (controls.empty()) return "(no visible buttons, toggles, scroll views or pointer areas)\n";
    for (const Control& c : controls)
        out += fmt::format("{}\t{}\t{}\t{},{},{},{}\n", c.path, c.kind, c.on ? "on" : "off",
                           std::lround(c.rect.x), std::lround(c.rect.y), std::lround(c.rect.width),
                           std::lround(c.rect.height));
    return out;
}

} // namespace engine::testing
