#pragma once
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Component.h"

#include <limits>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

// Plays an AnimatorController: parameters by name hash, layers with weights, states with transitions and
// event timelines. Headless it is pure state; a renderer reads the current state (name, normalised time) and
// the parameters to pose a figure. Several animators may sit on one character (one body each); each runs
// only while enabled, and a re-enabled one starts over from its defaults unless keepAnimatorStateOnDisable.
//
//   static const int kIsMove = Animator::StringToHash("isMove");
//   animator->SetBool(kIsMove, true);   // no allocation
//   animator->SetTrigger("Dead");       // bool and trigger may share a name
//   animator->SetLayerWeight(6, 1);     // any value is kept; blending clamps it to [0, 1]
//
// Setting a parameter the controller does not have logs one warning per animator and name and does nothing.
class Animator : public SwitchableComponent {
public:
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    Animator() = default;
    explicit Animator(std::shared_ptr<AnimatorController> controller);
    ~Animator() override;

    // The hash of a name (AnimatorHash); also remembers the name so that warnings about a hash can say it.
    static int StringToHash(std::string_view name);

    void SetController(std::shared_ptr<AnimatorController> controller);
    const AnimatorController* runtimeAnimatorController() const { return controller_.get(); }

    float speed = 1.f; // 0 freezes every state and its events
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool keepAnimatorStateOnDisable = false;
    bool fireEvents = true;

    // --- parameters
    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value);
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const;
    void SetInteger(int id, int value);
    void SetInteger(std::string_view name, int value);
    int GetInteger(int id) const;
    int GetInteger(std::string_view name) const;
    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value);
    bool GetBool(int id) const;
    bool GetBool(std::string_view name) const;
    void SetTrigger(int id);
    void SetTrigger(std::string_view name);
    void ResetTrigger(int id);
    void ResetTrigger(std::string_view name);
    bool HasParameter(int id) const;
    int parameterCount() const;
    const AnimatorControllerParameter& GetParameter(int index) const;

    // --- layers
    int layerCount() const { return static_cast<int>(layers_.size()); }
    std::string_view GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    // The weight blending uses: the stored one clamped to [0, 1]; the base layer always counts fully.
    float GetBlendWeight(int layer) const;

    // --- states. Play and CrossFade act at once; a layer of -1 means the first layer that has the state.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    void Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0.f);
    void CrossFade(int stateHash, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0.f);
    void CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer = -1,
                              float normalizedTimeOffset = 0.f);
    void CrossFadeInFixedTime(int stateHash, float seconds, int layer = -1, float normalizedTimeOffset = 0.f);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const; // empty (hash 0) outside a transition
    bool IsInTransition(int layer) const;
    bool HasState(int layer, int stateHash) const;

    // Advances by `deltaTime` seconds (before `speed`). The engine calls it every frame for enabled
    // animators.
    void Update(float deltaTime);
    // Back to the default states, weights and parameter values.
    void Rebind();

protected:
    void InternalEnable() override;
    void InternalDisable() override;

private:
    struct Value {
        float f = 0.f;
        int i = 0;
        bool b = false;
    };
    struct Layer {
        int state = -1;
        float time = 0.f;  // normalised
        bool fresh = true; // entered and not yet advanced: events at its start time still fire
        int next = -1;
        float nextTime = 0.f;
        bool nextFresh = true;
        float transitionElapsed = 0.f;
        float transitionDuration = 0.f;
        float weight = 0.f;
    };

    int Param(int hash, std::string_view name, AnimatorControllerParameterType want, bool boolLike) const;
    Value* Slot(int hash, std::string_view name, AnimatorControllerParameterType want, bool boolLike);
    const Value* Slot(int hash, std::string_view name, AnimatorControllerParameterType want,
                      bool boolLike) const;
    void Warn(int hash, std::string_view name, const char* problem) const;
    bool LayerOk(int layer) const;
    bool Conditions(const AnimatorStateTransition& t) const;
    void Consume(const AnimatorStateTransition& t); // notes its triggers for the reset after the layers
    const AnimatorStateTransition* Pick(int layerIndex, float prev) const;
    void Begin(Layer& l, int dest, float seconds, float offset);
    bool FireEvents(int layerIndex, int state, float prev, float now, bool fresh);
    bool Dispatch(const AnimationEventInfo& e);
    int FindLayerOf(int stateHash, int layer) const;
    AnimatorStateInfo Info(int layerIndex, int state, float time) const;
    static float Length(const AnimatorState& s) { return s.length > 0.f ? s.length : 1.f; }

    std::shared_ptr<AnimatorController> controller_;
    std::vector<Value> values_;
    std::vector<std::size_t> consumed_; // triggers taken by transitions in this update, reset after it
    std::vector<Layer> layers_;
    mutable std::vector<int> warned_;    // hashes already warned about
    std::vector<std::string> unhandled_; // event names already reported without receiver
    int bindings_ = 0;                   // bumped by Rebind, so an update interrupted by one stops
    bool bound_ = false;
    bool wasDisabled_ = false;
};

} // namespace engine
