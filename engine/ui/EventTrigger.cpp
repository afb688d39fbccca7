/*
 * Keeps at most one new entry per event type on adding, and forwards each event to the entries
 * whose type matches.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

// The returned id comes from that entry's signal, so removal needs the same event type with it.
int EventTrigger::AddListener(EventTriggerType type, std::function<void(PointerEventData&)> fn,
                              Object* owner) {
    for (Entry& e : triggers)
        if (e.eventID == type) return e.callback.AddListener(owner, std::move(fn));
    triggers.push_back(Entry{type, {}});
    return triggers.back().callback.AddListener(owner, std::move(fn));
}

void EventTrigger::RemoveListener(EventTriggerType type, int id) {
    for (Entry& e : triggers)
        if (e.eventID == type) e.callback.RemoveListener(id);
}

void EventTrigger::Run(EventTriggerType type, PointerEventData& data) {
    // By index: a listener may add entries.
    for (std::size_t i = 0; i < triggers.size(); ++i)
        if (triggers[i].eventID == type) triggers[i].callback.Invoke(data);
}

} // namespace engine
