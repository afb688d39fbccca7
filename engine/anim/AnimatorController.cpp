/*
 * Builds animator controllers, either through chained calls or from JSON text, and turns the names
 * inside them into indexes. Both routes fill the same parameter list and layer deques: Load passes
 * a file's text to FromJson, which uses the building calls and ends with Resolve. Resolve has to
 * run once the parameters, states and transitions are in place, because it sets the hashes and the
 * sorted table that FindState and FindParameter search. Problems are logged; a bad detail is
 * dropped or keeps its default, while a broken structure gives null.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

using nlohmann::json;

// ---------------------------------------------------------------- building

AnimatorStateTransition& AnimatorStateTransition::When(std::string parameter, AnimatorConditionMode mode,
                                                       float threshold) {
    // The parameter stays a name with index -1 until Resolve looks it up, so it may be declared
    // after the transition that tests it.
    conditions.push_back({mode, std::move(parameter), threshold, -1});
    return *this;
}

AnimatorStateTransition& AnimatorStateTransition::ExitTime(float normalizedTime) {
    // Set here so that ExitTime(0.f) differs from no exit time at all; Resolve also reads the flag
    // when it looks for transitions with nothing to wait for.
    hasExitTime = true;
    exitTime = normalizedTime;
    return *this;
}

AnimatorStateTransition& AnimatorStateTransition::Duration(float seconds) {
    // A negative length is stored as 0. ReadTransition applies the same clamp to JSON values.
    duration = std::max(0.f, seconds);
    // Marks the number as seconds; with the flag off it would be read as a fraction of the source
    // state's length.
    hasFixedDuration = true;
    return *this;
}

AnimatorStateTransition& AnimatorStateTransition::Offset(float normalizedTime) {
    offset = normalizedTime;
    return *this;
}

AnimatorStateTransition& AnimatorStateTransition::ToSelf(bool allowed) {
    canTransitionToSelf = allowed;
    return *this;
}

// The deque grows at its end without moving its elements, so references from earlier calls
// survive. Erasing in ResolveTransitions can invalidate them, so don't keep one across Resolve.
AnimatorStateTransition& AnimatorState::AddTransition(std::string destination) {
    transitions.emplace_back();
    transitions.back().destination = std::move(destination);
    return transitions.back();
}

AnimatorState& AnimatorState::AddEvent(float normalizedTime, std::string functionName) {
    AnimationEventInfo e;
    e.time = normalizedTime;
    e.functionName = std::move(functionName);
    return AddEvent(std::move(e));
}

AnimatorState& AnimatorState::AddEvent(AnimationEventInfo e) {
    // Keeps events sorted by time, which the binary search itself relies on, so add events through
    // here. upper_bound places equal times in the order of the calls: with 0.2 and 0.5 present,
    // another 0.5 goes last.
    auto at = std::upper_bound(events.begin(), events.end(), e.time,
                               [](float t, const AnimationEventInfo& x) { return t < x.time; });
    events.insert(at, std::move(e));
    return *this;
}

AnimatorState& AnimatorState::SetTag(std::string t) {
    tag = std::move(t);
    return *this;
}

AnimatorState& AnimatorState::SetSpeed(float s) {
    speed = s;
    return *this;
}

// Both hashes of the new state stay 0 until Resolve computes them, so it cannot yet be looked up
// by name.
AnimatorState& AnimatorControllerLayer::AddState(std::string stateName, float length, bool loop) {
    states.emplace_back();
    AnimatorState& s = states.back();
    s.name = std::move(stateName);
    s.length = length;
    s.loop = loop;
    return s;
}

AnimatorStateTransition& AnimatorControllerLayer::AddAnyStateTransition(std::string destination) {
    anyStateTransitions.emplace_back();
    anyStateTransitions.back().destination = std::move(destination);
    return anyStateTransitions.back();
}

AnimatorControllerLayer& AnimatorControllerLayer::SetDefaultState(std::string state) {
    defaultState = std::move(state);
    return *this;
}

// Accepts the hash of the short name or of the full path: in layer "Base Layer", both "Idle" and
// "Base Layer.Idle" lead to the same index. The first match wins when states share a name.
int AnimatorControllerLayer::FindState(int hash) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
    return -1;
}

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {}

AnimatorController& AnimatorController::AddParameter(std::string n, AnimatorControllerParameterType type) {
    AnimatorControllerParameter p;
    p.name = std::move(n);
    p.type = type;
    parameters_.push_back(std::move(p));
    // The lookup table has no entry for the new parameter yet; Resolve has to rebuild it before
    // FindParameter can return this index.
    resolved_ = false;
    return *this;
}

AnimatorController& AnimatorController::AddFloat(std::string n, float v) {
    AddParameter(std::move(n), AnimatorControllerParameterType::Float);
    // The parameter just appended is the last one, and only the default field that matches its
    // type is set.
    parameters_.back().defaultFloat = v;
    return *this;
}

AnimatorController& AnimatorController::AddInt(std::string n, int v) {
    AddParameter(std::move(n), AnimatorControllerParameterType::Int);
    parameters_.back().defaultInt = v;
    return *this;
}

AnimatorController& AnimatorController::AddBool(std::string n, bool v) {
    AddParameter(std::move(n), AnimatorControllerParameterType::Bool);
    parameters_.back().defaultBool = v;
    return *this;
}

AnimatorController& AnimatorController::AddTrigger(std::string n) {
    return AddParameter(std::move(n), AnimatorControllerParameterType::Trigger);
}

AnimatorControllerLayer& AnimatorController::AddLayer(std::string n, float defaultWeight) {
    layers_.emplace_back();
    layers_.back().name = std::move(n);
    // The size is taken after the append, so 1 means this is the first layer and the argument is
    // ignored. AddLayer("Base", 0.f) gives weight 1, and a second layer added with 0.f keeps 0.
    layers_.back().defaultWeight = layers_.size() == 1 ? 1.f : defaultWeight;
    resolved_ = false;
    return layers_.back();
}

int AnimatorController::FindParameter(int hash) const {
    // The search stops at the first hash that is not smaller, which may belong to another
    // parameter, hence the equality test. With hashes 10 and 30, looking for 20 stops at 30 and
    // gives -1. Before Resolve the table is empty and the result is -1 too.
    auto it = std::lower_bound(byHash_.begin(), byHash_.end(), hash,
                               [](const std::pair<int, int>& e, int h) { return e.first < h; });
    return it != byHash_.end() && it->first == hash ? it->second : -1;
}

// Compares the text itself, so unlike the hash lookups it works before Resolve. The first of
// several equal names wins.
int AnimatorController::FindLayer(std::string_view n) const {
    for (std::size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i].name == n) return static_cast<int>(i);
    return -1;
}

// ---------------------------------------------------------------- resolving

namespace {

// Drops transitions that cannot work, with a line that says why.
void ResolveTransitions(std::deque<AnimatorStateTransition>& list, const AnimatorControllerLayer& layer,
                        const AnimatorController& c, const std::string& from) {
    // The step is made inside the body, because erase already returns the element after the
    // removed one.
    for (auto it = list.begin(); it != list.end();) {
        // The reader has already logged these, so they go without a second message.
        if (!it->valid) {
            it = list.erase(it);
            continue;
        }
        // The search covers this layer alone, so a transition cannot lead into another layer. The
        // destination may be written as a short name or as "Layer.State".
        it->destinationIndex = layer.FindState(AnimatorHash(it->destination));
        bool ok = it->destinationIndex >= 0;
        if (!ok)
            Debug::LogError("Animator controller '{0}': transition from '{1}' goes to unknown state '{2}'",
                            c.name(), from, it->destination);
        // The loop goes on after a failure so that one run reports every unknown parameter. A
        // single bad condition drops the whole transition, since without that condition it would
        // fire more easily than its data says.
        for (AnimatorCondition& cond : it->conditions) {
            cond.parameterIndex = c.FindParameter(AnimatorHash(cond.parameter));
            if (cond.parameterIndex < 0) {
                Debug::LogError(
                    "Animator controller '{0}': transition from '{1}' tests unknown parameter '{2}'",
                    c.name(), from, cond.parameter);
                ok = false;
            }
        }
        // This is a warning only: ok stays true and the transition is kept.
        if (ok && !it->hasExitTime && it->conditions.empty())
            Debug::LogWarning(
                "Animator controller '{0}': transition from '{1}' to '{2}' has neither conditions nor "
                "exit time and fires at once",
                c.name(), from, it->destination);
        it = ok ? it + 1 : list.erase(it);
    }
}

} // namespace

// Parameters come first, since the transitions look them up through the sorted table. It may run
// again after additions and rebuilds the table from nothing, but a transition dropped by an
// earlier run does not come back when its missing state is added later.
void AnimatorController::Resolve() {
    for (AnimatorControllerParameter& p : parameters_)
        p.nameHash = AnimatorHash(p.name);
    byHash_.clear();
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        const int h = parameters_[i].nameHash;
        // The table is not sorted until the loop ends, so this scans it instead of calling
        // FindParameter. If "Speed" is declared at indexes 0 and 2, its hash leads to 0; entry 2
        // stays in the list, which keeps the other indexes unchanged.
        const bool duplicate =
            std::any_of(byHash_.begin(), byHash_.end(), [h](auto& e) { return e.first == h; });
        if (duplicate) {
            Debug::LogError(
                "Animator controller '{0}': parameter '{1}' is declared twice; the first one is used", name_,
                parameters_[i].name);
            continue;
        }
        byHash_.emplace_back(h, static_cast<int>(i));
    }
    std::sort(byHash_.begin(), byHash_.end());
    for (AnimatorControllerLayer& layer : layers_) {
        // All states of the layer get their hashes before any lookup, so the default state and
        // transitions may name a state declared further down.
        for (AnimatorState& s : layer.states) {
            s.nameHash = AnimatorHash(s.name);
            s.fullPathHash = AnimatorHash(layer.name + "." + s.name);
        }
        // Reset on each run, so clearing defaultState and resolving again goes back to the first
        // state.
        layer.defaultStateIndex = 0;
        if (!layer.defaultState.empty()) {
            const int i = layer.FindState(AnimatorHash(layer.defaultState));
            if (i < 0)
                Debug::LogError(
                    "Animator controller '{0}': layer '{1}' starts in unknown state '{2}'; the first "
                    "state is used",
                    name_, layer.name, layer.defaultState);
            // An unknown name gives -1, which becomes 0 here.
            layer.defaultStateIndex = std::max(0, i);
        }
        for (AnimatorState& s : layer.states)
            ResolveTransitions(s.transitions, layer, *this, s.name);
        // The last argument is just the label shown as the source in messages.
        ResolveTransitions(layer.anyStateTransitions, layer, *this, "Any State");
    }
    resolved_ = true;
}

// ---------------------------------------------------------------- JSON

namespace {

// Carries the source name through the reading helpers, so a message can give both the file and a
// path such as layers[0].states[2].speed. Fail does not stop the reading; the caller decides
// whether to skip a piece or give up.
struct Reader {
    std::string source;
    bool failed = false;

    void Fail(const std::string& field, const std::string& problem) {
        Debug::LogProblem("Animator controller '{0}': {1}: {2}", source, field, problem);
        failed = true;
    }

    // Returns true only when out was written; otherwise out keeps what the caller put there, which
    // is how defaults work. A missing optional field is silent, but a present one of the wrong
    // type is reported even when optional.
    template <class T>
    bool Get(const json& obj, const char* key, const std::string& where, T& out, bool required) {
        auto it = obj.find(key);
        if (it == obj.end()) {
            if (required) Fail(where + "." + key, "missing");
            return false;
        }
        if constexpr (std::is_same_v<T, int>) {
            // get<int>() wraps numbers past the int range (18446744073709551615 reads as -1).
            const std::optional<int> n = JsonInt(*it);
            if (!n) Fail(where + "." + key, "is not a whole number in range");
            if (n) out = *n;
            return n.has_value();
        }
        // The JSON library throws on a type mismatch; catching it here limits the damage to one
        // field.
        try {
            out = it->get<T>();
            return true;
        } catch (const json::exception&) {
            Fail(where + "." + key, "has the wrong type");
            return false;
        }
    }
};

// Names must match exactly, including case: "float" is refused. On false, t is left unset, so
// callers must check the result before using it.
bool ParseType(const std::string& s, AnimatorControllerParameterType& t) {
    if (s == "Float")
        t = AnimatorControllerParameterType::Float;
    else if (s == "Int")
        t = AnimatorControllerParameterType::Int;
    else if (s == "Bool")
        t = AnimatorControllerParameterType::Bool;
    else if (s == "Trigger")
        t = AnimatorControllerParameterType::Trigger;
    else
        return false;
    return true;
}

// Matches exactly like ParseType and leaves m untouched when the name is unknown.
bool ParseMode(const std::string& s, AnimatorConditionMode& m) {
    if (s == "If")
        m = AnimatorConditionMode::If;
    else if (s == "IfNot")
        m = AnimatorConditionMode::IfNot;
    else if (s == "Greater")
        m = AnimatorConditionMode::Greater;
    else if (s == "Less")
        m = AnimatorConditionMode::Less;
    else if (s == "Equals")
        m = AnimatorConditionMode::Equals;
    else if (s == "NotEqual")
        m = AnimatorConditionMode::NotEqual;
    else
        return false;
    return true;
}

void ReadTransition(Reader& r, const json& j, const std::string& where, AnimatorStateTransition& t) {
    if (!j.is_object()) {
        r.Fail(where, "is not an object");
        return;
    }
    // Without a destination there is nothing to resolve, so Resolve will remove the transition
    // quietly.
    if (!r.Get(j, "to", where, t.destination, true)) t.valid = false;
    r.Get(j, "duration", where, t.duration, false);
    r.Get(j, "hasExitTime", where, t.hasExitTime, false);
    // An exitTime on its own turns the feature on, but an explicit hasExitTime wins. {"exitTime":
    // 0.8} waits for 0.8; adding "hasExitTime": false stores 0.8 and leaves it off.
    if (r.Get(j, "exitTime", where, t.exitTime, false) && !j.contains("hasExitTime")) t.hasExitTime = true;
    r.Get(j, "fixedDuration", where, t.hasFixedDuration, false);
    r.Get(j, "offset", where, t.offset, false);
    r.Get(j, "canTransitionToSelf", where, t.canTransitionToSelf, false);
    t.duration = std::max(0.f, t.duration);
    auto conds = j.find("conditions");
    if (conds == j.end()) return;
    if (!conds->is_array()) {
        r.Fail(where + ".conditions", "is not an array");
        return;
    }
    for (std::size_t i = 0; i < conds->size(); ++i) {
        const std::string cw = where + ".conditions[" + std::to_string(i) + "]";
        const json& c = (*conds)[i];
        AnimatorCondition cond;
        // A condition that gives no mode tests with If.
        std::string mode = "If";
        if (!c.is_object()) {
            r.Fail(cw, "is not an object");
            continue;
        }
        r.Get(c, "parameter", cw, cond.parameter, true);
        r.Get(c, "mode", cw, mode, false);
        r.Get(c, "threshold", cw, cond.threshold, false);
        if (!ParseMode(mode, cond.mode)) {
            r.Fail(cw + ".mode", "unknown mode '" + mode + "'; the transition is left out");
            // Rejects the whole transition, not just this condition; the condition is still stored
            // below, but goes when Resolve erases its owner.
            t.valid = false;
        }
        t.conditions.push_back(std::move(cond));
    }
}

// Serves both a state's "transitions" and a layer's "anyState". A missing key simply means there
// are none.
void ReadTransitions(Reader& r, const json& obj, const char* key, const std::string& where,
                     std::deque<AnimatorStateTransition>& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    if (!it->is_array()) {
        r.Fail(where + "." + key, "is not an array");
        return;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        out.emplace_back();
        ReadTransition(r, (*it)[i], where + "." + key + "[" + std::to_string(i) + "]", out.back());
    }
}

} // namespace

// Gives null when the root is not an object, when there are no layers, or when a layer is not an
// object, has no states or holds a state without a name. Bad parameters, events and optional
// fields are reported and reading goes on.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(std::string_view text,
                                                                 std::string_view source) {
    Reader r{std::string(source)};
    std::string error;
    const std::optional<json> parsed = ParseJson<json>(text, error);
    if (!parsed || !parsed->is_object()) {
        r.Fail("(file)",
               error.empty() ? std::string("is not a JSON object") : "is not a JSON object (" + error + ")");
        return nullptr;
    }
    const json& root = *parsed;
    // The source stands in for a missing name, so messages from Resolve still say which controller
    // they concern.
    std::string name(source);
    r.Get(root, "name", "(root)", name, false);
    auto c = std::make_shared<AnimatorController>(name);

    if (auto ps = root.find("parameters"); ps != root.end()) {
        if (!ps->is_array()) r.Fail("parameters", "is not an array");
        // Testing is_array in the condition makes the loop skip a value that was just reported as
        // no array.
        for (std::size_t i = 0; ps->is_array() && i < ps->size(); ++i) {
            const std::string w = "parameters[" + std::to_string(i) + "]";
            const json& p = (*ps)[i];
            std::string pname, type;
            // A bad parameter is skipped alone, but Resolve will then drop the transitions that
            // test it.
            if (!p.is_object() || !r.Get(p, "name", w, pname, true) || !r.Get(p, "type", w, type, true))
                continue;
            AnimatorControllerParameterType t;
            if (!ParseType(type, t)) {
                r.Fail(w + ".type", "unknown type '" + type + "'");
                continue;
            }
            c->AddParameter(pname, t);
            // Points into a vector, so it must not be used after the next AddParameter, which may
            // move the elements.
            AnimatorControllerParameter& added = c->parameters_.back();
            if (p.contains("default")) {
                switch (t) {
                case AnimatorControllerParameterType::Float:
                    r.Get(p, "default", w, added.defaultFloat, false);
                    break;
                case AnimatorControllerParameterType::Int:
                    r.Get(p, "default", w, added.defaultInt, false);
                    break;
                // Bool and Trigger share defaultBool.
                default:
                    r.Get(p, "default", w, added.defaultBool, false);
                    break;
                }
            }
        }
    }

    auto ls = root.find("layers");
    if (ls == root.end() || !ls->is_array() || ls->empty()) {
        r.Fail("layers", "needs at least one layer");
        return nullptr;
    }
    for (std::size_t li = 0; li < ls->size(); ++li) {
        const std::string lw = "layers[" + std::to_string(li) + "]";
        const json& l = (*ls)[li];
        if (!l.is_object()) {
            r.Fail(lw, "is not an object");
            return nullptr;
        }
        // Unnamed layers become "Base Layer", "Layer 1", "Layer 2" and so on. The name also forms
        // the full paths of the states, as in "Layer 1.Idle".
        std::string lname = li == 0 ? "Base Layer" : "Layer " + std::to_string(li);
        r.Get(l, "name", lw, lname, false);
        AnimatorControllerLayer& layer = c->AddLayer(lname);
        r.Get(l, "weight", lw, layer.defaultWeight, false);
        r.Get(l, "defaultState", lw, layer.defaultState, false);
        auto ss = l.find("states");
        // At least one state is required because Resolve falls back to index 0 for the default.
        if (ss == l.end() || !ss->is_array() || ss->empty()) {
            r.Fail(lw + ".states", "needs at least one state");
            return nullptr;
        }
        for (std::size_t si = 0; si < ss->size(); ++si) {
            const std::string sw = lw + ".states[" + std::to_string(si) + "]";
            const json& sj = (*ss)[si];
            std::string sname;
            if (!sj.is_object() || !r.Get(sj, "name", sw, sname, true)) {
                // A missing name was already reported by Get, so only the other case needs a
                // message.
                if (!sj.is_object()) r.Fail(sw, "is not an object");
                return nullptr;
            }
            AnimatorState& s = layer.AddState(sname);
            r.Get(sj, "length", sw, s.length, false);
            r.Get(sj, "loop", sw, s.loop, false);
            r.Get(sj, "speed", sw, s.speed, false);
            r.Get(sj, "tag", sw, s.tag, false);
            if (auto es = sj.find("events"); es != sj.end()) {
                if (!es->is_array()) r.Fail(sw + ".events", "is not an array");
                for (std::size_t ei = 0; es->is_array() && ei < es->size(); ++ei) {
                    const std::string ew = sw + ".events[" + std::to_string(ei) + "]";
                    const json& ej = (*es)[ei];
                    AnimationEventInfo e;
                    if (!ej.is_object() || !r.Get(ej, "function", ew, e.functionName, true)) continue;
                    r.Get(ej, "time", ew, e.time, false);
                    r.Get(ej, "float", ew, e.floatParameter, false);
                    r.Get(ej, "int", ew, e.intParameter, false);
                    r.Get(ej, "string", ew, e.stringParameter, false);
                    // AddEvent sorts by time, so the file may list events in any order: 0.8
                    // followed by 0.2 is stored as 0.2, 0.8.
                    s.AddEvent(std::move(e));
                }
            }
            // Destinations are kept as plain names here, as states later in the array have not
            // been read yet.
            ReadTransitions(r, sj, "transitions", sw, s.transitions);
        }
        ReadTransitions(r, l, "anyState", lw, layer.anyStateTransitions);
    }
    // Runs after the last layer is read, so the caller receives a controller whose lookups already
    // work.
    c->Resolve();
    return c;
}

std::shared_ptr<AnimatorController> AnimatorController::Load(const std::string& path) {
    std::string text, error;
    // The default JSON size limit applies to the read, and any result other than Ok ends in null
    // with the reason logged.
    if (ReadRegularFile(path, JsonLimits{}.maxBytes, text, error) != FileRead::Ok) {
        Debug::LogProblem("Animator controller '{0}': the file cannot be read ({1})", path, error);
        return nullptr;
    }
    // The path serves as the source in messages and as the name when the JSON has none.
    return FromJson(text, path);
}

} // namespace engine
