#pragma once
#include "engine/anim/AnimatorController.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Mix into a component to receive the named events of the animators on its object:
//
//   class HammerEvents : public Behaviour, public AnimationEventReceiver {
//       void Awake() override {
//           AddAnimationEvent("StartAttack", [this] { weapons->StartAtk(); });
//       }
//   };
//
// When a state's timeline passes an event, every receiver on the animator's object with a handler of that
// name is called (in component order), as a message would be.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    // True when a handler of the event's name ran.
    bool ReceiveAnimationEvent(const AnimationEventInfo& e);
    bool HandlesAnimationEvent(std::string_view functionName) const;

protected:
    void AddAnimationEvent(std::string functionName, std::function<void()> handler);
    void AddAnimationEvent(std::string functionName, std::function<void(const AnimationEventInfo&)> handler);
    void RemoveAnimationEvent(std::string_view functionName);

private:
    struct Handler {
        std::string name;
        std::function<void(const AnimationEventInfo&)> fn;
    };
    std::vector<Handler> handlers_;
};

} // namespace engine
