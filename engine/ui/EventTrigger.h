/*
 * Lets listeners be attached per event type instead of writing a handler class. Each handler
 * method passes its event to Run with the matching type, and Run invokes the entries in `triggers`
 * that carry it. ExecuteEvents looks handlers up by interface, so an active trigger counts as a
 * handler for all of these events, even those without an entry: a scroll over it stops here and
 * does not reach a scrolling parent.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Signal.h"
#include "engine/ui/PointerHandlers.h"

#include <functional>
#include <deque>

namespace engine {

// Each value pairs with one handler method of EventTrigger; a new value also needs its interface
// and an override that calls Run.
enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    Drag,
    Drop,
    Scroll,
    InitializePotentialDrag,
    BeginDrag,
    EndDrag
};

// Binds functions to the pointer events of its object (what authored event bindings do).
class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler {
public:
    struct Entry {
        EventTriggerType eventID;
        Signal<PointerEventData&> callback;
    };
    // Appending to a deque leaves references to its elements valid, so the callback being invoked
    // is not moved.
    std::deque<Entry> triggers; // a deque: listeners may add entries while one runs

    // Adds a listener to the entry of that event (made when missing); dropped once `owner` is destroyed.
    int AddListener(EventTriggerType type, std::function<void(PointerEventData&)> fn,
                    Object* owner = nullptr);
    // `id` is the value AddListener returned for the same type; a type without an entry is
    // ignored.
    void RemoveListener(EventTriggerType type, int id);

    void OnPointerEnter(PointerEventData& e) override { Run(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Run(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Run(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Run(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Run(EventTriggerType::PointerClick, e); }
    void OnInitializePotentialDrag(PointerEventData& e) override {
        Run(EventTriggerType::InitializePotentialDrag, e);
    }
    void OnBeginDrag(PointerEventData& e) override { Run(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Run(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Run(EventTriggerType::EndDrag, e); }
    void OnDrop(PointerEventData& e) override { Run(EventTriggerType::Drop, e); }
    void OnScroll(PointerEventData& e) override { Run(EventTriggerType::Scroll, e); }

private:
    void Run(EventTriggerType type, PointerEventData& e);
};

} // namespace engine
