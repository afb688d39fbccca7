/*
 * Advances a layered state machine whose definition sits in an AnimatorController, while the
 * running values stay in the animator. Setters write into values_, Play and CrossFade change a
 * layer directly, and Update moves the layers' times on, fires the events they passed and lets
 * transition conditions read the values. values_ and layers_ run parallel to the controller's
 * parameters and layers, and Rebind builds both, so an index found in the controller fits them
 * too. Event handlers run in the middle of Update and may rebind or destroy the animator;
 * bindings_ and a Ref to itself reveal that, and the update stops.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

namespace engine {

using PT = AnimatorControllerParameterType;

namespace {

// Names behind hashes, for warnings only; filled by Animator::StringToHash.
std::unordered_map<int, std::string>& HashNames() {
    // Local to the function so that it exists on first use, even when a static constant in another
    // file calls StringToHash during start-up.
    static std::unordered_map<int, std::string> names;
    return names;
}

AnimatorSystem* System() {
    World* w = World::TryCurrent();
    return w ? &w->Get<AnimatorSystem>() : nullptr;
}

} // namespace

Animator::Animator(std::shared_ptr<AnimatorController> controller) {
    SetController(std::move(controller));
}

Animator::~Animator() {
    if (World* w = World::TryCurrent())
        if (AnimatorSystem* s = w->Find<AnimatorSystem>()) s->Remove(this);
}

int Animator::StringToHash(std::string_view name) {
    const int h = AnimatorHash(name);
    auto& names = HashNames();
    if (names.find(h) == names.end()) names.emplace(h, std::string(name));
    return h;
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    // The controller may be shared by several animators, so one that is already resolved is not
    // resolved again.
    if (controller_ && !controller_->resolved()) controller_->Resolve();
    // Another controller may have other parameters and layers, so every problem may be reported
    // afresh. Rebind alone keeps the list.
    warned_.clear();
    Rebind();
}

void Animator::Rebind() {
    // Tells an Update or Dispatch further up the call stack that the layers and values it was
    // working on have been replaced.
    ++bindings_;
    values_.clear();
    layers_.clear();
    bound_ = controller_ != nullptr;
    if (!controller_) return;
    for (const AnimatorControllerParameter& p : controller_->parameters())
        values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    for (const AnimatorControllerLayer& l : controller_->layers()) {
        Layer rt;
        // A layer without states gets -1, which Update skips. The other fields keep their
        // defaults, so the layer starts at time 0 and still fresh, and events at time 0 fire in
        // the first update.
        rt.state = l.states.empty() ? -1 : l.defaultStateIndex;
        rt.weight = l.defaultWeight;
        layers_.push_back(rt);
    }
}

void Animator::InternalEnable() {
    // The first enable does not rebind, so parameters and states set before it survive; only a
    // disable in between resets them.
    if (wasDisabled_ && !keepAnimatorStateOnDisable) Rebind();
    wasDisabled_ = false;
    if (AnimatorSystem* s = System()) s->Add(this);
}

void Animator::InternalDisable() {
    wasDisabled_ = true;
    if (World* w = World::TryCurrent())
        if (AnimatorSystem* s = w->Find<AnimatorSystem>()) s->Remove(this);
}

// ---------------------------------------------------------------- parameters

void Animator::Warn(int hash, std::string_view name, const char* problem) const {
    // One entry per hash, whatever the problem: access by name and by hash share it, and a second
    // kind of problem with the same parameter stays quiet until SetController clears the list.
    if (std::find(warned_.begin(), warned_.end(), hash) != warned_.end()) return;
    warned_.push_back(hash);
    std::string shown(name);
    // Calls by hash arrive with an empty name, so the text comes from what StringToHash recorded;
    // a hash it never saw is shown as a number.
    if (shown.empty()) {
        auto it = HashNames().find(hash);
        shown = it != HashNames().end() ? it->second : "Hash " + std::to_string(hash);
    }
    Debug::LogWarning("Animator on '{0}': parameter '{1}' {2}",
                      gameObject() ? gameObject()->name : std::string("?"), shown, problem);
}

// Finds the index of a parameter and checks its type, or warns and returns -1, which turns a
// setter into a no-op and makes a getter return 0 or false. With boolLike set, `want` is ignored
// and Bool and Trigger are interchangeable, since both live in the same bool.
int Animator::Param(int hash, std::string_view name, PT want, bool boolLike) const {
    if (!controller_) {
        Warn(hash, name, "cannot be used: the animator has no controller");
        return -1;
    }
    const int i = controller_->FindParameter(hash);
    if (i < 0) {
        Warn(hash, name, "does not exist.");
        return -1;
    }
    const PT type = controller_->parameters()[static_cast<std::size_t>(i)].type;
    const bool ok = boolLike ? (type == PT::Bool || type == PT::Trigger) : type == want;
    if (!ok) {
        Warn(hash, name,
             boolLike ? "is not a Bool or Trigger."
                      : (want == PT::Float ? "is not a Float." : "is not an Int."));
        return -1;
    }
    return i;
}

// The pointer goes into values_, so it must not be kept across a Rebind.
Animator::Value* Animator::Slot(int hash, std::string_view name, PT want, bool boolLike) {
    const int i = Param(hash, name, want, boolLike);
    return i >= 0 ? &values_[static_cast<std::size_t>(i)] : nullptr;
}

const Animator::Value* Animator::Slot(int hash, std::string_view name, PT want, bool boolLike) const {
    const int i = Param(hash, name, want, boolLike);
    return i >= 0 ? &values_[static_cast<std::size_t>(i)] : nullptr;
}

void Animator::SetFloat(int id, float v) {
    if (Value* s = Slot(id, {}, PT::Float, false)) s->f = v;
}
void Animator::SetFloat(std::string_view n, float v) {
    if (Value* s = Slot(AnimatorHash(n), n, PT::Float, false)) s->f = v;
}
float Animator::GetFloat(int id) const {
    const Value* s = Slot(id, {}, PT::Float, false);
    return s ? s->f : 0.f;
}
float Animator::GetFloat(std::string_view n) const {
    const Value* s = Slot(AnimatorHash(n), n, PT::Float, false);
    return s ? s->f : 0.f;
}
void Animator::SetInteger(int id, int v) {
    if (Value* s = Slot(id, {}, PT::Int, false)) s->i = v;
}
void Animator::SetInteger(std::string_view n, int v) {
    if (Value* s = Slot(AnimatorHash(n), n, PT::Int, false)) s->i = v;
}
int Animator::GetInteger(int id) const {
    const Value* s = Slot(id, {}, PT::Int, false);
    return s ? s->i : 0;
}
int Animator::GetInteger(std::string_view n) const {
    const Value* s = Slot(AnimatorHash(n), n, PT::Int, false);
    return s ? s->i : 0;
}
void Animator::SetBool(int id, bool v) {
    if (Value* s = Slot(id, {}, PT::Bool, true)) s->b = v;
}
void Animator::SetBool(std::string_view n, bool v) {
    if (Value* s = Slot(AnimatorHash(n), n, PT::Bool, true)) s->b = v;
}
bool Animator::GetBool(int id) const {
    const Value* s = Slot(id, {}, PT::Bool, true);
    return s && s->b;
}
bool Animator::GetBool(std::string_view n) const {
    const Value* s = Slot(AnimatorHash(n), n, PT::Bool, true);
    return s && s->b;
}
void Animator::SetTrigger(int id) {
    SetBool(id, true);
}
void Animator::SetTrigger(std::string_view n) {
    SetBool(n, true);
}
void Animator::ResetTrigger(int id) {
    SetBool(id, false);
}
void Animator::ResetTrigger(std::string_view n) {
    SetBool(n, false);
}

bool Animator::HasParameter(int id) const {
    return controller_ && controller_->FindParameter(id) >= 0;
}

int Animator::parameterCount() const {
    return controller_ ? static_cast<int>(controller_->parameters().size()) : 0;
}

// Needs a controller, and an index from 0 up to but not including parameterCount().
const AnimatorControllerParameter& Animator::GetParameter(int index) const {
    return controller_->parameters().at(static_cast<std::size_t>(index));
}

// ---------------------------------------------------------------- layers

bool Animator::LayerOk(int layer) const {
    if (layer >= 0 && layer < layerCount()) return true;
    // Layer warnings share warned_ with the parameter hashes. Mixing the index into the hash of a
    // fixed text gives each bad index its own key, so each is reported once.
    const int key = AnimatorHash("#layer") ^ layer;
    if (std::find(warned_.begin(), warned_.end(), key) == warned_.end()) {
        warned_.push_back(key);
        Debug::LogWarning("Animator on '{0}': invalid layer index {1}",
                          gameObject() ? gameObject()->name : std::string("?"), layer);
    }
    return false;
}

std::string_view Animator::GetLayerName(int layer) const {
    if (!LayerOk(layer)) return {};
    return controller_->layers()[static_cast<std::size_t>(layer)].name;
}

int Animator::GetLayerIndex(std::string_view name) const {
    return controller_ ? controller_->FindLayer(name) : -1;
}

float Animator::GetLayerWeight(int layer) const {
    return LayerOk(layer) ? layers_[static_cast<std::size_t>(layer)].weight : 0.f;
}

float Animator::GetBlendWeight(int layer) const {
    if (!LayerOk(layer)) return 0.f;
    return layer == 0 ? 1.f : std::clamp(layers_[static_cast<std::size_t>(layer)].weight, 0.f, 1.f);
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (LayerOk(layer)) layers_[static_cast<std::size_t>(layer)].weight = weight;
}

// ---------------------------------------------------------------- states

int Animator::FindLayerOf(int hash, int layer) const {
    if (!controller_) return -1;
    if (layer >= 0)
        return layer < layerCount() &&
                       controller_->layers()[static_cast<std::size_t>(layer)].FindState(hash) >= 0
                   ? layer
                   : -1;
    for (int i = 0; i < layerCount(); ++i)
        if (controller_->layers()[static_cast<std::size_t>(i)].FindState(hash) >= 0) return i;
    return -1;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    // Checked here as well as in the overload below, because only here is the name known for the
    // warning.
    if (FindLayerOf(AnimatorHash(stateName), layer) < 0) {
        Debug::LogWarning("Animator on '{0}': state '{1}' could not be found",
                          gameObject() ? gameObject()->name : std::string("?"), stateName);
        return;
    }
    Play(AnimatorHash(stateName), layer, normalizedTime);
}

void Animator::Play(int hash, int layer, float normalizedTime) {
    const int li = FindLayerOf(hash, layer);
    if (li < 0) {
        Debug::LogWarning("Animator on '{0}': state hash {1} could not be found",
                          gameObject() ? gameObject()->name : std::string("?"), hash);
        return;
    }
    Layer& l = layers_[static_cast<std::size_t>(li)];
    const int s = controller_->layers()[static_cast<std::size_t>(li)].FindState(hash);
    const bool keep = std::isinf(normalizedTime) && normalizedTime < 0;
    // Cancels a running transition even when the requested state is already current and is left to
    // play on.
    l.next = -1;
    // Without an explicit time, playing the current state again does not restart it. A call with
    // time 0 does, and a different state without a time starts at 0.
    if (keep && l.state == s) return;
    l.state = s;
    l.time = keep ? 0.f : normalizedTime;
    l.fresh = true;
}

void Animator::CrossFade(std::string_view stateName, float d, int layer, float offset) {
    const int li = FindLayerOf(AnimatorHash(stateName), layer);
    if (li < 0) {
        Play(stateName, layer); // reports it
        return;
    }
    const Layer& l = layers_[static_cast<std::size_t>(li)];
    const auto& states = controller_->layers()[static_cast<std::size_t>(li)].states;
    // The duration is a fraction of the current state's length: 0.25 of a 2 second state gives 0.5
    // seconds. A layer with no current state counts as 1 second long.
    const float len = l.state >= 0 ? Length(states[static_cast<std::size_t>(l.state)]) : 1.f;
    // Passes the layer found above instead of the one asked for, so the fade runs on the layer
    // whose length was used.
    CrossFadeInFixedTime(AnimatorHash(stateName), d * len, li, offset);
}

void Animator::CrossFade(int hash, float d, int layer, float offset) {
    const int li = FindLayerOf(hash, layer);
    if (li < 0) {
        // Play repeats the same search and fails the same way, so this only logs the warning.
        Play(hash, layer);
        return;
    }
    const Layer& l = layers_[static_cast<std::size_t>(li)];
    const auto& states = controller_->layers()[static_cast<std::size_t>(li)].states;
    const float len = l.state >= 0 ? Length(states[static_cast<std::size_t>(l.state)]) : 1.f;
    CrossFadeInFixedTime(hash, d * len, li, offset);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer, float offset) {
    if (FindLayerOf(AnimatorHash(stateName), layer) < 0) {
        Play(stateName, layer);
        return;
    }
    CrossFadeInFixedTime(AnimatorHash(stateName), seconds, layer, offset);
}

void Animator::CrossFadeInFixedTime(int hash, float seconds, int layer, float offset) {
    const int li = FindLayerOf(hash, layer);
    if (li < 0) {
        Play(hash, layer);
        return;
    }
    Layer& l = layers_[static_cast<std::size_t>(li)];
    Begin(l, controller_->layers()[static_cast<std::size_t>(li)].FindState(hash), seconds, offset);
}

// Starts a move to `dest`, either as a cut or as a timed transition. A transition already running
// is replaced: its target is dropped, the source state stays and the elapsed time starts again
// from 0.
void Animator::Begin(Layer& l, int dest, float seconds, float offset) {
    // A layer without a current state has to cut, because Update skips such layers and a
    // transition there would never advance.
    if (seconds <= 0.f || l.state < 0) {
        l.state = dest;
        l.time = offset;
        l.fresh = true;
        l.next = -1;
        return;
    }
    l.next = dest;
    l.nextTime = offset;
    l.nextFresh = true;
    l.transitionElapsed = 0.f;
    l.transitionDuration = seconds;
}

AnimatorStateInfo Animator::Info(int li, int state, float time) const {
    AnimatorStateInfo info;
    if (!controller_ || state < 0) return info;
    const AnimatorState& s =
        controller_->layers()[static_cast<std::size_t>(li)].states[static_cast<std::size_t>(state)];
    info.shortNameHash = s.nameHash;
    info.fullPathHash = s.fullPathHash;
    info.tagHash = AnimatorHash(s.tag);
    // Not wrapped at 1: the whole part counts finished cycles, so 2.25 is a quarter into the third
    // one.
    info.normalizedTime = time;
    info.length = Length(s);
    info.speed = s.speed;
    info.loop = s.loop;
    info.name = s.name;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!LayerOk(layer)) return {};
    const Layer& l = layers_[static_cast<std::size_t>(layer)];
    return Info(layer, l.state, l.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!LayerOk(layer)) return {};
    const Layer& l = layers_[static_cast<std::size_t>(layer)];
    return l.next >= 0 ? Info(layer, l.next, l.nextTime) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    return LayerOk(layer) && layers_[static_cast<std::size_t>(layer)].next >= 0;
}

bool Animator::HasState(int layer, int hash) const {
    return controller_ && layer >= 0 && layer < layerCount() &&
           controller_->layers()[static_cast<std::size_t>(layer)].FindState(hash) >= 0;
}

// ---------------------------------------------------------------- update

bool Animator::Conditions(const AnimatorStateTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const auto pi = static_cast<std::size_t>(c.parameterIndex);
        const Value& v = values_[pi];
        switch (controller_->parameters()[pi].type) {
        case PT::Bool:
        case PT::Trigger:
            if (c.mode == AnimatorConditionMode::If) {
                if (!v.b) return false;
            } else if (c.mode == AnimatorConditionMode::IfNot) {
                if (v.b) return false;
            } else {
                return false;
            }
            break;
        case PT::Float:
            if (c.mode == AnimatorConditionMode::Greater) {
                // Written as a negated comparison so that a NaN value fails the condition instead
                // of passing it.
                if (!(v.f > c.threshold)) return false;
            } else if (c.mode == AnimatorConditionMode::Less) {
                if (!(v.f < c.threshold)) return false;
            } else {
                return false;
            }
            break;
        case PT::Int: {
            const float f = static_cast<float>(v.i);
            switch (c.mode) {
            case AnimatorConditionMode::Greater:
                if (!(f > c.threshold)) return false;
                break;
            case AnimatorConditionMode::Less:
                if (!(f < c.threshold)) return false;
                break;
            case AnimatorConditionMode::Equals:
                // The threshold is stored as a float; its fraction is dropped, so 3.0 is compared
                // as the integer 3.
                if (v.i != static_cast<int>(c.threshold)) return false;
                break;
            case AnimatorConditionMode::NotEqual:
                if (v.i == static_cast<int>(c.threshold)) return false;
                break;
            default:
                return false;
            }
            break;
        }
        }
    }
    return true;
}

void Animator::Consume(const AnimatorStateTransition& t) {
    for (const AnimatorCondition& c : t.conditions) {
        const auto pi = static_cast<std::size_t>(c.parameterIndex);
        // Only a trigger that had to be set is used up; one tested with IfNot is left alone. The
        // same index may be noted by several layers, which does no harm because the reset merely
        // clears it again.
        if (controller_->parameters()[pi].type == PT::Trigger && c.mode == AnimatorConditionMode::If)
            consumed_.push_back(pi);
    }
}

namespace {

// Whether the source state's normalised time passed the exit time during this step. Below 1 it counts every
// cycle; from 1 on, once.
bool ExitReached(const AnimatorStateTransition& t, float prev, float now) {
    if (!t.hasExitTime) return true;
    if (t.exitTime < 1.f) {
        // k is the last cycle whose exit point lies at or before `now`. With exit time 0.75, a
        // step from 1.7 to 1.8 gives k = 1 and the point 1.75, which is after 1.7, so it counts;
        // the next step from 1.8 to 1.9 finds 1.75 again, now behind it, and does not.
        const float k = std::floor(now - t.exitTime);
        return k >= 0.f && k + t.exitTime > prev;
    }
    return prev < t.exitTime && t.exitTime <= now;
}

} // namespace

// Returns the first transition that is due, or null; those from any state come before the current
// state's own, and within a list the order decides. With an exit time, conditions are consulted
// only in a step that passes it. The layer must have a current state.
const AnimatorStateTransition* Animator::Pick(int li, float prev) const {
    const Layer& l = layers_[static_cast<std::size_t>(li)];
    const AnimatorControllerLayer& def = controller_->layers()[static_cast<std::size_t>(li)];
    for (const AnimatorStateTransition& t : def.anyStateTransitions) {
        // Without this, a condition that stays true would restart the current state again and
        // again.
        if (t.destinationIndex == l.state && !t.canTransitionToSelf) continue;
        if (ExitReached(t, prev, l.time) && Conditions(t)) return &t;
    }
    for (const AnimatorStateTransition& t : def.states[static_cast<std::size_t>(l.state)].transitions)
        if (ExitReached(t, prev, l.time) && Conditions(t)) return &t;
    return nullptr;
}

// Hands the event to every receiver on the object. Returns false when a handler destroyed or
// rebound this animator, and the callers must then return without touching its members; an event
// nobody handled still returns true.
bool Animator::Dispatch(const AnimationEventInfo& e) {
    const Ref<Animator> self(this);
    const int binding = bindings_;
    GameObject* go = gameObject();
    bool handled = false;
    // Goes by index and reads the size again each round, because a handler may add components and
    // thereby move the list's storage.
    for (std::size_t i = 0; i < go->components().size(); ++i) {
        Component* c = go->components()[i].get();
        if (c->IsDestroyRequested()) continue;
        if (auto* r = dynamic_cast<AnimationEventReceiver*>(c)) {
            handled |= r->ReceiveAnimationEvent(e);
            // self has to be tested first, since bindings_ may be read only while the animator
            // still exists.
            if (!self || binding != bindings_) return false;
        }
    }
    if (!handled && std::find(unhandled_.begin(), unhandled_.end(), e.functionName) == unhandled_.end()) {
        unhandled_.push_back(e.functionName);
        Debug::LogWarning("AnimationEvent '{0}' on '{1}' has no receiver! Are you missing a component?",
                          e.functionName, go->name);
    }
    return true;
}

// Fires the events in the span after `prev` up to and including `now`, so an event on the border
// between two steps fires once. Returns false when a handler rebound or destroyed the animator.
bool Animator::FireEvents(int li, int state, float prev, float now, bool fresh) {
    // Time that stands still or runs backwards fires nothing.
    if (!fireEvents || now <= prev) return true;
    // The base layer is exempt because it counts fully whatever weight is stored for it.
    if (li > 0 && layers_[static_cast<std::size_t>(li)].weight <= 0.f)
        return true; // a silent layer fires nothing
    const AnimatorState* s =
        &controller_->layers()[static_cast<std::size_t>(li)].states[static_cast<std::size_t>(state)];
    if (s->events.empty()) return true;
    // A state just entered also fires the events at its start time.
    const float from = fresh ? prev - 1e-6f : prev;
    // A state entered at 0 has `from` just below 0, whose floor is -1; the clamp brings it back to
    // the first cycle.
    float kFirst = std::max(0.f, std::floor(from));
    // A state that does not loop has events in cycle 0 only, although its time keeps growing past
    // 1. In a looping one, a step from 1.85 to 2.05 checks cycles 1 and 2, so an event at 0.9
    // fires for 1.9 but not yet for 2.9.
    const float kLast = s->loop ? std::floor(now) : 0.f;
    // For example, a step from 10 to 40.5 starts at cycle 24 instead of 10.
    kFirst = std::max(kFirst, kLast - 16.f); // very short looping states: the last cycles only
    const int binding = bindings_;
    for (float k = kFirst; k <= kLast; k += 1.f) {
        for (std::size_t i = 0; i < s->events.size(); ++i) {
            const float at = k + s->events[i].time;
            if (at > from && at <= now) {
                const AnimationEventInfo e = s->events[i]; // the handler may change the controller
                if (!Dispatch(e) || binding != bindings_) return false;
            }
        }
    }
    return true;
}

void Animator::Update(float deltaTime) {
    if (!controller_ || !bound_) return;
    const float dt = deltaTime * speed;
    if (dt == 0.f) return; // speed 0 (or time scale 0) freezes states, transitions and events
    const Ref<Animator> self(this);
    const int binding = bindings_;
    consumed_.clear();
    for (int li = 0; li < layerCount(); ++li) {
        Layer* l = &layers_[static_cast<std::size_t>(li)];
        if (l->state < 0) continue;
        const auto& states = controller_->layers()[static_cast<std::size_t>(li)].states;
        const AnimatorState& cur = states[static_cast<std::size_t>(l->state)];
        const float prev = l->time;
        const bool fresh = l->fresh;
        // Seconds become normalised time: 0.1 seconds in a 2 second state at speed 1 add 0.05.
        // Length gives 1 for a state without a length, which keeps the division valid.
        l->time += dt * cur.speed / Length(cur);
        // Cleared before the events fire, so that a handler calling Play can mark the layer fresh
        // again and have it last until the next update.
        l->fresh = false;
        // The result of FireEvents is tested first, because after a false the animator may be gone
        // and its members must not be read.
        if (!FireEvents(li, l->state, prev, l->time, fresh) || !self || binding != bindings_) return;
        l = &layers_[static_cast<std::size_t>(li)];
        if (l->next >= 0) {
            const AnimatorState& nx = states[static_cast<std::size_t>(l->next)];
            const float nprev = l->nextTime;
            const bool nfresh = l->nextFresh;
            // During a transition both states advance and fire their events, each at its own speed
            // and length.
            l->nextTime += dt * nx.speed / Length(nx);
            l->nextFresh = false;
            if (!FireEvents(li, l->next, nprev, l->nextTime, nfresh) || !self || binding != bindings_) return;
            l = &layers_[static_cast<std::size_t>(li)];
            // Counts in seconds scaled by the animator's speed but not by the states' speeds. The
            // absolute value lets a transition finish even when the animator plays backwards.
            l->transitionElapsed += std::abs(dt);
            if (l->transitionElapsed >= l->transitionDuration) {
                l->state = l->next;
                // The target takes over at the time it reached while blending, and is not fresh,
                // because its start events were already due during the transition.
                l->time = l->nextTime;
                l->fresh = false;
                l->next = -1;
            }
            // Transitions are not picked while one is running, nor in the step that ends it, so a
            // trigger set meanwhile stays set for a later update.
            continue;
        }
        // A freshly entered state looks back a hair before its start, so an exit time equal to the
        // start time still counts as passed.
        if (const AnimatorStateTransition* t = Pick(li, fresh ? prev - 1e-6f : prev)) {
            Consume(*t);
            // A duration that is not fixed is a fraction of the source state's length, as in
            // CrossFade.
            const float seconds = t->hasFixedDuration ? t->duration : t->duration * Length(cur);
            Begin(*l, t->destinationIndex, seconds, t->offset);
        }
    }
    // Triggers reset once every layer has looked at them, so that one trigger can start a state on several.
    for (const std::size_t pi : consumed_)
        values_[pi].b = false;
}

} // namespace engine
