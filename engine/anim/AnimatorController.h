#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The one hash of animator names (parameters, states, layers): 32-bit FNV-1a, stable across runs and builds,
// usable at compile time for tables of parameter ids.
constexpr int AnimatorHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<std::uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorControllerParameter {
    std::string name;
    int nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.f;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.f;
    int parameterIndex = -1; // resolved
};

// A transition out of a state (or out of any state). Durations are seconds unless hasFixedDuration is false,
// in which case they are fractions of the source state's length.
struct AnimatorStateTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.f; // normalised time of the source state
    float duration = 0.1f;
    bool hasFixedDuration = true;
    float offset = 0.f;               // normalised start time in the destination
    bool canTransitionToSelf = false; // any-state transitions only
    int destinationIndex = -1;        // resolved
    bool valid = true;                // false: reported as malformed when read, left out

    AnimatorStateTransition& When(std::string parameter, AnimatorConditionMode mode, float threshold = 0.f);
    AnimatorStateTransition& ExitTime(float normalizedTime);
    AnimatorStateTransition& Duration(float seconds);
    AnimatorStateTransition& Offset(float normalizedTime);
    AnimatorStateTransition& ToSelf(bool allowed = true);
};

// A named event of a state's timeline, fired when the state's normalised time passes `time` (every loop for
// a looping state).
struct AnimationEventInfo {
    float time = 0.f;
    std::string functionName;
    float floatParameter = 0.f;
    int intParameter = 0;
    std::string stringParameter;
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;
    int fullPathHash = 0; // hash of "Layer.State"
    std::string tag;
    float length = 1.f; // seconds of one cycle; 0 or less counts as 1
    bool loop = false;
    float speed = 1.f;
    std::vector<AnimationEventInfo> events;
    std::deque<AnimatorStateTransition> transitions;

    AnimatorStateTransition& AddTransition(std::string destination);
    AnimatorState& AddEvent(float normalizedTime, std::string functionName);
    AnimatorState& AddEvent(AnimationEventInfo e);
    AnimatorState& SetTag(std::string t);
    AnimatorState& SetSpeed(float s);
};

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 0.f; // the base layer always starts at 1
    std::deque<AnimatorState> states;
    std::deque<AnimatorStateTransition> anyStateTransitions;
    std::string defaultState;  // empty: the first state
    int defaultStateIndex = 0; // resolved

    AnimatorState& AddState(std::string name, float length = 1.f, bool loop = false);
    AnimatorStateTransition& AddAnyStateTransition(std::string destination);
    AnimatorControllerLayer& SetDefaultState(std::string state);
    int FindState(int nameHash) const;
};

// Authored animator data: parameters and layers of states with their transitions and event timelines. Built
// in C++ (AddParameter / AddLayer / AddState / AddTransition...) or read from JSON, then shared by every
// animator that plays it. References returned by the Add calls stay valid while more are added.
//
// JSON:
// { "parameters": [ {"name": "isMove", "type": "Bool", "default": false}, {"name": "Dead", "type": "Trigger"}
// ],
//   "layers": [ { "name": "Base Layer", "weight": 1, "defaultState": "Idle",
//     "states": [ { "name": "Idle", "length": 1.0, "loop": true, "speed": 1, "tag": "",
//                   "events": [ {"time": 0.5, "function": "Step", "float": 0, "int": 0, "string": ""} ],
//                   "transitions": [ { "to": "Run", "duration": 0.1, "hasExitTime": false, "exitTime": 1,
//                                      "fixedDuration": true, "offset": 0,
//                                      "conditions": [ {"parameter": "isMove", "mode": "If"} ] } ] } ],
//     "anyState": [ { "to": "Die", "conditions": [ {"parameter": "Dead", "mode": "If"} ] } ] } ] }
class AnimatorController {
public:
    explicit AnimatorController(std::string name = "Controller");

    // Reads a controller; malformed input is reported against `source` and its field, and gives null.
    // Smaller faults (a transition to a missing state, a condition on a missing parameter) are reported and
    // the offending piece is left out.
    static std::shared_ptr<AnimatorController> FromJson(std::string_view text, std::string_view source);
    static std::shared_ptr<AnimatorController> Load(const std::string& path);

    AnimatorController& AddParameter(std::string name, AnimatorControllerParameterType type);
    AnimatorController& AddFloat(std::string name, float defaultValue = 0.f);
    AnimatorController& AddInt(std::string name, int defaultValue = 0);
    AnimatorController& AddBool(std::string name, bool defaultValue = false);
    AnimatorController& AddTrigger(std::string name);
    AnimatorControllerLayer& AddLayer(std::string name, float defaultWeight = 0.f);

    // Resolves names to indexes and reports what does not fit. Animators call it when given the controller.
    void Resolve();
    bool resolved() const { return resolved_; }

    const std::string& name() const { return name_; }
    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    const std::deque<AnimatorControllerLayer>& layers() const { return layers_; }
    int FindParameter(int nameHash) const; // index or -1; no allocation
    int FindLayer(std::string_view name) const;

private:
    std::string name_;
    std::vector<AnimatorControllerParameter> parameters_;
    std::deque<AnimatorControllerLayer> layers_;
    std::vector<std::pair<int, int>> byHash_; // sorted (hash, parameter index), filled by Resolve
    bool resolved_ = false;
};

} // namespace engine
