/*
 * Keeps a list of named callbacks and runs the one whose name matches an incoming animation event.
 * Adding under a name first drops whatever was stored there, so a name has at most one handler and
 * the search may stop at its first match. Handlers without a parameter are wrapped into the form
 * that takes the event, so the list holds one kind of callable.
 */
#include "engine/anim/AnimationEventReceiver.h"

#include <algorithm>

namespace engine {

bool AnimationEventReceiver::ReceiveAnimationEvent(const AnimationEventInfo& e) {
    for (std::size_t i = 0; i < handlers_.size(); ++i) {
        if (handlers_[i].name != e.functionName) continue;
        // A copy: the handler may replace or remove itself.
        auto fn = handlers_[i].fn;
        fn(e);
        return true;
    }
    return false;
}

bool AnimationEventReceiver::HandlesAnimationEvent(std::string_view functionName) const {
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [&](const Handler& h) { return h.name == functionName; });
}

void AnimationEventReceiver::AddAnimationEvent(std::string functionName, std::function<void()> handler) {
    AddAnimationEvent(std::move(functionName),
                      std::function<void(const AnimationEventInfo&)>(
                          [h = std::move(handler)](const AnimationEventInfo&) { h(); }));
}

void AnimationEventReceiver::AddAnimationEvent(std::string functionName,
                                               std::function<void(const AnimationEventInfo&)> handler) {
    // Must precede the push, which moves the name away and leaves nothing reliable to search for.
    RemoveAnimationEvent(functionName);
    handlers_.push_back({std::move(functionName), std::move(handler)});
}

void AnimationEventReceiver::RemoveAnimationEvent(std::string_view functionName) {
    std::erase_if(handlers_, [&](const Handler& h) { return h.name == functionName; });
}

} // namespace engine
