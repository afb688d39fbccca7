/*
 * Turns touches and mouse buttons into handler calls on UI objects. Process keeps one
 * PointerEventData per finger or button in pointers_ across frames, updates its position,
 * hit-tests it, and then runs the press and release step before hover and drag. The press step
 * records which objects took the press, the click and the drag, and the release and drag steps
 * compare against that record. seen_ holds the ids handled in the current frame, and a finger
 * missing from it is released at the end. Disabling the system ends its pointers through the same
 * press and hover steps.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/UISystem.h"

#include <algorithm>

namespace engine {
namespace {
// Mouse buttons count down from here (-1, -2, -3), and tests of the form id <= kMouseLeft tell
// them from fingers, so finger ids must not be negative.
constexpr int kMouseLeft = -1;

bool ShouldStartDrag(Vector2 press, Vector2 current, float threshold, bool useThreshold) {
    if (!useThreshold) return true;
    const Vector2 d = press - current;
    // Compares squared lengths to avoid a square root. With a threshold of 10, a move of (6, 8)
    // gives 36 + 64 = 100 >= 100 and starts the drag.
    return glm::dot(d, d) >= threshold * threshold;
}

// Finds the nearest object that is an ancestor of both, where an object counts as its own
// ancestor: for a child and its parent the result is the parent. Null when either is null or they
// share no root.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* t = a->transform(); t; t = t->parent())
        for (Transform* u = b->transform(); u; u = u->parent())
            if (t == u) return t->gameObject();
    return nullptr;
}
} // namespace

// Null when there is no UI system, so callers must check the result.
EventSystem* EventSystem::current() {
    UISystem* s = UISystem::Find();
    return s ? s->currentEventSystem() : nullptr;
}

void EventSystem::InternalEnable() {
    UIBehaviour::InternalEnable();
    UISystem::Get().RegisterEventSystem(this);
}

void EventSystem::InternalDisable() {
    UIBehaviour::InternalDisable();
    ReleaseAll();
    // The UI system may be gone by now, hence Find with a check instead of the Get used on
    // enabling.
    if (UISystem* s = UISystem::Find()) s->UnregisterEventSystem(this);
}

// Finds the state of a pointer or adds it, and reports through `created` which one happened. Each
// state has its own heap allocation, so the reference stays valid when pointers_ grows, but not
// after Remove(id).
PointerEventData& EventSystem::Pointer(int id, bool& created) {
    for (auto& p : pointers_)
        if (p->pointerId == id) {
            created = false;
            return *p;
        }
    created = true;
    pointers_.push_back(std::make_unique<PointerEventData>());
    pointers_.back()->pointerId = id;
    return *pointers_.back();
}

void EventSystem::Remove(int id) {
    std::erase_if(pointers_, [id](const std::unique_ptr<PointerEventData>& p) { return p->pointerId == id; });
}

const PointerEventData* EventSystem::GetPointer(int id) const {
    for (const auto& p : pointers_)
        if (p->pointerId == id) return p.get();
    return nullptr;
}

// Answers from the hover state left by the last processed frame; it makes no hit test of its own.
bool EventSystem::IsPointerOverGameObject(int id) const {
    const PointerEventData* p = GetPointer(id);
    return p && p->pointerEnter;
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& out) const {
    UISystem::Get().RaycastAll(data.position, out);
}

void EventSystem::Raycast(PointerEventData& p) {
    // Starts from a fresh result, so nothing of the previous frame's hit is carried over.
    RaycastResult r;
    UISystem::Get().RaycastTop(p.position, r);
    p.pointerCurrentRaycast = r;
}

// Moves the hover from the object last entered to `target`, sending exits from the old object
// upwards and then enters from the new one upwards, both stopping below their common ancestor.
// Going from one button to its sibling in a panel exits the first and enters the second, while the
// panel gets neither event. A null target exits everything.
void EventSystem::HandleEnterExit(PointerEventData& p, GameObject* target) {
    GameObject* current = p.pointerEnter.get();
    if (!target || !current) {
        // Works on a copy, because the handlers receive p and could change the list during the
        // loop.
        const auto hovered = p.hovered;
        for (const auto& h : hovered)
            ExecuteEvents::Execute<IPointerExitHandler>(h.get(), [&](auto& x) { x.OnPointerExit(p); });
        p.hovered.clear();
        if (!target) {
            p.pointerEnter.reset();
            return;
        }
    }
    if (current == target && current) return;
    GameObject* common = CommonRoot(current, target);
    if (current) {
        for (Transform* t = current->transform(); t; t = t->parent()) {
            if (common && common->transform() == t) break;
            GameObject* go = t->gameObject();
            ExecuteEvents::Execute<IPointerExitHandler>(go, [&](auto& x) { x.OnPointerExit(p); });
            // Also drops references to objects that have been destroyed meanwhile.
            std::erase_if(p.hovered, [go](const Ref<GameObject>& r) { return !r || r.get() == go; });
        }
    }
    // Set before the enter handlers run, so they already see the new target in p.
    p.pointerEnter = target;
    for (Transform* t = target->transform(); t; t = t->parent()) {
        GameObject* go = t->gameObject();
        // When the target is itself the common ancestor, as in moving from a child to its parent,
        // this stops at once: the parent was already entered.
        if (go == common) break;
        ExecuteEvents::Execute<IPointerEnterHandler>(go, [&](auto& x) { x.OnPointerEnter(p); });
        p.hovered.push_back(go);
    }
}

// Runs the press part and then the release part, so a button that went down and up within one
// frame still gets both in the right order.
void EventSystem::ProcessPress(PointerEventData& p, bool pressed, bool released) {
    GameObject* over = p.pointerCurrentRaycast.gameObject.get();
    if (pressed) {
        p.eligibleForClick = true;
        p.delta = {0, 0};
        p.dragging = false;
        p.useDragThreshold = true;
        p.pressPosition = p.position;
        p.pointerPressRaycast = p.pointerCurrentRaycast;
        // A finger that has just landed has hovered nothing yet; this sends enter before down.
        if (p.pointerEnter.get() != over) HandleEnterExit(p, over);

        GameObject* press =
            ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, [&](auto& h) { h.OnPointerDown(p); });
        // Remembered until release, where the click needs the same handler again.
        GameObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        if (!press) press = click;
        const float now = Time::unscaledTime();
        // Time is measured from press to press and ignores time scaling. Presses on one object at
        // 1.0 s and 1.2 s count 2; another at 1.6 s is 0.4 s later and starts again at 1.
        if (press && press == p.lastPress.get() && now - p.clickTime < 0.3f)
            ++p.clickCount;
        else
            p.clickCount = 1;
        p.clickTime = now;
        p.pointerPress = press;
        p.rawPointerPress = over;
        p.pointerClick = click;
        // A press that nothing takes leaves the selection as it was.
        if (press) selected_ = press;
        // Only a candidate so far: `dragging` stays false until ProcessDrag sees enough movement.
        // The call below lets the candidate adjust p first, for example by clearing
        // useDragThreshold.
        p.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
        if (GameObject* drag = p.pointerDrag.get())
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                drag, [&](auto& h) { h.OnInitializePotentialDrag(p); });
    }
    if (released) {
        ExecuteEvents::Execute<IPointerUpHandler>(p.pointerPress.get(), [&](auto& h) { h.OnPointerUp(p); });
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        // Compares handlers, not hit objects, so pressing a button's label and releasing on its
        // icon still clicks the button.
        if (p.pointerClick && p.pointerClick.get() == clickHandler && p.eligibleForClick)
            ExecuteEvents::Execute<IPointerClickHandler>(clickHandler, [&](auto& h) { h.OnPointerClick(p); });
        // Drop comes before end drag, and both need pointerDrag and `dragging`, which is why those
        // are cleared last.
        if (p.pointerDrag && p.dragging)
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](auto& h) { h.OnDrop(p); });
        p.eligibleForClick = false;
        // Must be saved before the reset below, since the next press compares against it to count
        // clicks. After a drag took over the press this is null, so the count restarts at 1.
        p.lastPress = p.pointerPress;
        p.pointerPress.reset();
        p.rawPointerPress.reset();
        p.pointerClick.reset();
        if (p.pointerDrag && p.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(p.pointerDrag.get(), [&](auto& h) { h.OnEndDrag(p); });
        p.dragging = false;
        p.pointerDrag.reset();
    }
}

void EventSystem::ProcessMove(PointerEventData& p) {
    HandleEnterExit(p, p.pointerCurrentRaycast.gameObject.get());
}

void EventSystem::ProcessDrag(PointerEventData& p) {
    GameObject* drag = p.pointerDrag.get();
    if (!p.IsPointerMoving() || !drag) return;
    if (!p.dragging && ShouldStartDrag(p.pressPosition, p.position, static_cast<float>(pixelDragThreshold),
                                       p.useDragThreshold)) {
        // The flag is set after the call, so OnBeginDrag still sees `dragging` as false.
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](auto& h) { h.OnBeginDrag(p); });
        p.dragging = true;
    }
    if (!p.dragging) return;
    // A drag taken by another object than the press releases the press: no click will follow.
    if (p.pointerPress && p.pointerPress.get() != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(p.pointerPress.get(), [&](auto& h) { h.OnPointerUp(p); });
        // pointerClick stays set here; this flag is what blocks the click at release.
        p.eligibleForClick = false;
        p.pointerPress.reset();
        p.rawPointerPress.reset();
    }
    ExecuteEvents::Execute<IDragHandler>(drag, [&](auto& h) { h.OnDrag(p); });
}

void EventSystem::Process() {
    if (!sendPointerEvents) return;
    const InputSystem& in = InputSystem::Get();
    seen_.clear();
    const auto& touches = in.touches();
    // Fingers take precedence: while there is a touch, the mouse is not read, and its pointers
    // keep their state.
    if (!touches.empty()) {
        for (const Touch& t : touches) {
            bool created = false;
            PointerEventData& p = Pointer(t.fingerId, created);
            // A finger first seen in a later phase than Began still counts as pressed, so its
            // press state gets filled in before any move or release.
            const bool pressed = t.phase == TouchPhase::Began || created;
            const bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            p.Reset();
            p.button = PointerEventData::InputButton::Left;
            // Needs the previous position, so it has to come before the assignment below.
            p.delta = pressed ? Vector2(0, 0) : t.position - p.position;
            p.position = t.position;
            p.scrollDelta = {0, 0};
            Raycast(p);
            ProcessPress(p, pressed, released);
            const int id = t.fingerId;
            seen_.push_back(id);
            if (!released) {
                ProcessMove(p);
                ProcessDrag(p);
            } else {
                // A lifted finger hovers nothing.
                HandleEnterExit(p, nullptr);
                // Destroys the state p refers to, so nothing may use p after this.
                Remove(id);
            }
        }
    } else if (in.devicePresent(InputDevice::Mouse)) {
        const Vector2 pos = in.mousePosition();
        // A mouse that did nothing this frame keeps what it was over: no hit test on idle frames. (Hover does
        // not follow UI that moves under a still cursor until the cursor moves.)
        const PointerEventData* left = GetPointer(kMouseLeft);
        // Any movement, scrolling or button activity ends the idle state. A held button does too,
        // so presses and drags keep being processed while the cursor rests.
        bool idle = left && left->position == pos && in.mouseScrollDelta() == Vector2(0, 0);
        for (int b = 0; b < 3 && idle; ++b)
            idle = !in.GetMouseButton(b) && !in.GetMouseButtonDown(b) && !in.GetMouseButtonUp(b);
        if (idle) {
            for (const auto& p : pointers_)
                if (p->pointerId <= kMouseLeft) seen_.push_back(p->pointerId);
        }
        for (int b = 0; b < 3 && !idle; ++b) {
            const int id = kMouseLeft - b;
            const bool pressed = in.GetMouseButtonDown(b), released = in.GetMouseButtonUp(b);
            const bool held = in.GetMouseButton(b);
            bool created = false;
            // Only the left button tracks hover; the others exist while they are down.
            if (b > 0 && !pressed && !released && !held && !GetPointer(id)) continue;
            PointerEventData& p = Pointer(id, created);
            p.Reset();
            p.button = static_cast<PointerEventData::InputButton>(b);
            // A new pointer has no earlier position, and measuring from its initial one would give
            // a false jump.
            p.delta = created ? Vector2(0, 0) : pos - p.position;
            p.position = pos;
            p.scrollDelta = b == 0 ? in.mouseScrollDelta() : Vector2(0, 0);
            Raycast(p);
            ProcessPress(p, pressed, released);
            seen_.push_back(id);
            if (b == 0) {
                ProcessMove(p);
                if (p.IsScrolling())
                    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(p.pointerCurrentRaycast.gameObject.get(),
                                                                    [&](auto& h) { h.OnScroll(p); });
            }
            ProcessDrag(p);
            // Comes after ProcessDrag because it destroys p. The left button's pointer stays, as
            // it carries the hover between clicks.
            if (b > 0 && released) Remove(id);
        }
    }
    // Pointers whose finger vanished without an end (a cancelled touch the source dropped) are released.
    for (std::size_t i = 0; i < pointers_.size();) {
        PointerEventData& p = *pointers_[i];
        if (std::find(seen_.begin(), seen_.end(), p.pointerId) != seen_.end()) {
            ++i;
            continue;
        }
        // Mouse pointers may go unhandled for a frame, for instance while touches are active, and
        // are kept.
        if (p.pointerId <= kMouseLeft) {
            ++i;
            continue;
        }
        p.pointerCurrentRaycast.Clear(); // no click from a finger that was never lifted
        ProcessPress(p, false, true);
        HandleEnterExit(p, nullptr);
        // The next pointer moves into slot i, so the index is not advanced.
        pointers_.erase(pointers_.begin() + static_cast<long>(i));
    }
}

// Ends each pointer as if released over nothing: with the hit cleared, handlers get up and end
// drag but neither click nor drop, and then the hover exits.
void EventSystem::ReleaseAll() {
    for (auto& ptr : pointers_) {
        PointerEventData& p = *ptr;
        if (p.pointerPress || p.pointerDrag) {
            p.pointerCurrentRaycast.Clear();
            ProcessPress(p, false, true);
        }
        HandleEnterExit(p, nullptr);
    }
    pointers_.clear();
}

} // namespace engine
