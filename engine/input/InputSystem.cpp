/*
 * Turns queued input events into one consistent snapshot per frame. Gather drives it: due script
 * steps run first and may queue more, BeginFrame wipes the previous frame's edges, Apply takes the
 * events in arrival order, and axes and registered actions are then evaluated from the result. An
 * event that would hide an edge already shown this frame is refused by Apply and kept in carried_,
 * which goes ahead of queue_ next time.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputAction.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/WindowInput.h"

#include <algorithm>

namespace engine {
namespace {
// Hook orders inside EarlyUpdate: devices first, then actions, then the UI's pointer routing.
constexpr int kGatherOrder = -1000;

// Moves the smoothed value towards the raw one at 3 units per second, so a full press takes a
// third of a second: with dt 0.1, 0 becomes 0.3. At raw zero it falls back at the same rate.
float SmoothAxis(float value, float raw, float dt) {
    constexpr float kSensitivity = 3.f, kGravity = 3.f;
    if (raw != 0.f) {
        if (value != 0.f && (value > 0.f) != (raw > 0.f)) value = 0.f; // snap through zero on reversal
        return Mathf::MoveTowards(value, raw, kSensitivity * dt);
    }
    return Mathf::MoveTowards(value, 0.f, kGravity * dt);
}
} // namespace

InputSystem::InputSystem(World& world)
    : world_(world), scripted_(std::make_unique<ScriptedInput>(*this)),
      window_(std::make_unique<WindowInput>(*this)) {
    // The lambda captures this, so the hook must not outlive the object; the destructor removes
    // it.
    gatherHook_ = world_.AddHook(FramePhase::EarlyUpdate, kGatherOrder, [this] { Gather(); });
}

InputSystem::~InputSystem() {
    world_.RemoveHook(gatherHook_);
    // An action that outlives the system must not keep a pointer to it.
    for (InputAction* a : actions_)
        if (a) a->system_ = nullptr;
}

InputSystem* InputSystem::Find() {
    World* w = World::TryCurrent();
    return w ? w->Find<InputSystem>() : nullptr;
}

// The pointer goes into touches_, so it holds only until the next Gather, which may erase or add
// elements. Null when the finger is unknown.
const Touch* InputSystem::FindTouch(int fingerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void InputSystem::BeginFrame() {
    down_.fill(false);
    up_.fill(false);
    anyDown_ = false;
    for (int b = 0; b < 3; ++b)
        mouseDown_[b] = mouseUp_[b] = false;
    scroll_ = {0, 0};
    // A finished touch stays listed for the whole frame in which it ended, so readers can see that
    // phase; it goes at the start of the next.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    const float dt = Time::unscaledDeltaTime();
    for (Touch& t : touches_) {
        // Resting is the default; a move applied later in this Gather turns it into Moved.
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
        t.deltaTime = dt;
    }
    begunThisFrame_.clear();
}

void InputSystem::Gather() {
    // Runs before the queue is drained, so events queued by a step count in this same frame.
    scripted_->RunDueSteps(world_.time().unscaledTime);
    BeginFrame();

    // Carried events are older than queued ones and go first, or a release could overtake the
    // press it belongs to.
    applying_.clear();
    applying_.insert(applying_.end(), carried_.begin(), carried_.end());
    applying_.insert(applying_.end(), queue_.begin(), queue_.end());
    carried_.clear();
    queue_.clear();
    // Once an event of a key, button or finger waits for the next frame, its later events wait too.
    blocked_.clear();
    for (const InputEvent& e : applying_) {
        // Keys, buttons and fingers share one number space, kept apart by offsets: button 1 is
        // 10001, finger 1 is 20001. Mouse moves and the wheel stay at -1 and are not held back.
        long entity = -1;
        switch (e.type) {
        case InputEvent::Type::Key:
            entity = static_cast<long>(e.key);
            break;
        case InputEvent::Type::MouseButton:
            entity = 10000 + e.id;
            break;
        case InputEvent::Type::TouchBegin:
        case InputEvent::Type::TouchMove:
        case InputEvent::Type::TouchEnd:
        case InputEvent::Type::TouchCancel:
            entity = 20000 + static_cast<long>(e.id);
            break;
        default:
            break;
        }
        const bool isBlocked =
            entity >= 0 && std::find(blocked_.begin(), blocked_.end(), entity) != blocked_.end();
        // Press, release, press of one key in a single frame: the first press applies, the release
        // is refused and blocks the key, so the second press waits unseen by Apply. The next frame
        // shows the release, the one after it the second press.
        if (isBlocked || !Apply(e)) {
            carried_.push_back(e);
            if (entity >= 0 && !isBlocked) blocked_.push_back(entity);
        }
    }

    // Net movement over the frame, however many move events arrived.
    mouseDelta_ = mousePosition_ - lastMousePosition_;
    lastMousePosition_ = mousePosition_;
    UpdateAxes(Time::unscaledDeltaTime());
    // Last, so that actions read finished keys, touches and axes.
    UpdateActions();
}

void InputSystem::SetKey(KeyCode k, bool down) {
    const int i = Index(k);
    // A repeated press makes no new edge, and heldCount_ stays equal to the number of true entries
    // in held_.
    if (held_[i] == down) return;
    held_[i] = down;
    if (down) {
        down_[i] = true;
        anyDown_ = true;
        ++heldCount_;
    } else {
        up_[i] = true;
        --heldCount_;
    }
}

// Mirrors the button into the key arrays, so Mouse0 to Mouse2 answer GetKey and count for anyKey.
// The index must already be checked, as Apply does.
void InputSystem::SetMouseButton(int b, bool down) {
    if (mouseHeld_[b] == down) return;
    mouseHeld_[b] = down;
    (down ? mouseDown_ : mouseUp_)[b] = true;
    SetKey(static_cast<KeyCode>(Index(KeyCode::Mouse0) + b), down);
}

// Events that mean nothing, such as an invalid key or an unknown finger, also return true: false
// would carry them over again each frame.
bool InputSystem::Apply(const InputEvent& e) {
    switch (e.type) {
    case InputEvent::Type::Key: {
        if (e.key == KeyCode::None || e.key >= KeyCode::Count) return true;
        const int i = Index(e.key);
        // Checks the opposite edge: a release waits if the press came this frame, and a press
        // waits if the release did.
        if (e.down ? up_[i] : down_[i]) return false; // a press and a release both show, one frame each
        lastDevice_ = InputDevice::Keyboard;
        SetKey(e.key, e.down);
        return true;
    }
    case InputEvent::Type::MouseMove:
        mousePosition_ = e.position;
        return true;
    case InputEvent::Type::MouseButton: {
        if (!ValidButton(e.id)) return true;
        if (e.down ? mouseUp_[e.id] : mouseDown_[e.id]) return false;
        lastDevice_ = InputDevice::Mouse;
        SetMouseButton(e.id, e.down);
        return true;
    }
    case InputEvent::Type::MouseWheel:
        scroll_ += e.position;
        return true;
    case InputEvent::Type::TouchBegin: {
        for (const Touch& t : touches_)
            if (t.fingerId == e.id) {
                // The same finger lifted this frame: it may land again next frame.
                if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) return false;
                return true; // already down: ignore the repeat
            }
        Touch t;
        t.fingerId = e.id;
        t.position = t.startPosition = e.position;
        t.phase = TouchPhase::Began;
        t.deltaTime = Time::unscaledDeltaTime();
        touches_.push_back(t);
        begunThisFrame_.push_back(e.id);
        lastDevice_ = e.device;
        return true;
    }
    case InputEvent::Type::TouchMove:
    case InputEvent::Type::TouchEnd:
    case InputEvent::Type::TouchCancel: {
        auto it = std::find_if(touches_.begin(), touches_.end(),
                               [&](const Touch& t) { return t.fingerId == e.id; });
        if (it == touches_.end() || it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled)
            return true;
        // The finger's first frame keeps phase Began and its starting position; moves and lifts
        // wait for the next one.
        if (std::find(begunThisFrame_.begin(), begunThisFrame_.end(), e.id) != begunThisFrame_.end())
            return false;
        lastDevice_ = e.device;
        if (e.type == InputEvent::Type::TouchMove) {
            // Several moves in a frame add up: from x 10 to 15 to 12 gives a delta of 2.
            it->deltaPosition += e.position - it->position;
            it->position = e.position;
            it->phase = TouchPhase::Moved;
        } else {
            // The position of an end or cancel event is not used; the touch ends where it last
            // moved.
            it->phase = e.type == InputEvent::Type::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
        }
        return true;
    }
    }
    return true;
}

void InputSystem::UpdateAxes(float dt) {
    axisH_ = SmoothAxis(axisH_, GetAxisRaw("Horizontal"), dt);
    axisV_ = SmoothAxis(axisV_, GetAxisRaw("Vertical"), dt);
}

float InputSystem::GetAxisRaw(std::string_view name) const {
    auto key = [this](KeyCode k) { return GetKey(k) ? 1.f : 0.f; };
    // The max keeps D and the right arrow together at 1 instead of 2, and opposite directions held
    // together cancel to 0.
    if (name == "Horizontal")
        return std::clamp(std::max(key(KeyCode::D), key(KeyCode::RightArrow)) -
                              std::max(key(KeyCode::A), key(KeyCode::LeftArrow)),
                          -1.f, 1.f);
    if (name == "Vertical")
        return std::clamp(std::max(key(KeyCode::W), key(KeyCode::UpArrow)) -
                              std::max(key(KeyCode::S), key(KeyCode::DownArrow)),
                          -1.f, 1.f);
    if (name == "Mouse X") return mouseDelta_.x * 0.1f;
    if (name == "Mouse Y") return mouseDelta_.y * 0.1f;
    if (name == "Mouse ScrollWheel") return scroll_.y * 0.1f;
    if (name == "Jump") return key(KeyCode::Space);
    if (name == "Fire1") return std::max(key(KeyCode::LeftControl), key(KeyCode::Mouse0));
    Debug::LogError("Input Axis {0} is not setup.", name);
    return 0.f;
}

// Only the two movement axes are smoothed; other names give their raw value.
float InputSystem::GetAxis(std::string_view name) const {
    if (name == "Horizontal") return axisH_;
    if (name == "Vertical") return axisV_;
    return GetAxisRaw(name);
}

void InputSystem::RegisterAction(InputAction* a) {
    // A second entry would update the action twice per frame.
    if (std::find(actions_.begin(), actions_.end(), a) == actions_.end()) actions_.push_back(a);
}

void InputSystem::UnregisterAction(InputAction* a) {
    // The slot is emptied, not erased, because an action may unregister while UpdateActions is
    // walking the list; erasing would shift the next action into a visited index.
    for (auto& p : actions_)
        if (p == a) p = nullptr;
    if (iteratingActions_ == 0) std::erase(actions_, nullptr);
}

void InputSystem::UpdateActions() {
    ++iteratingActions_;
    // An index survives the reallocation that a RegisterAction call from Update can cause, and
    // size is read again each turn, so an action added on the way is updated in this pass.
    for (std::size_t i = 0; i < actions_.size(); ++i)
        if (InputAction* a = actions_[i]) a->Update(*this);
    --iteratingActions_;
    std::erase(actions_, nullptr);
}

} // namespace engine
