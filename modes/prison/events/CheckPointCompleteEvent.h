#pragma once
#include "framework/core/GameEvent.h"

namespace prison::Fennick_reskin {

// The course's progress point is now `checkpoint`: a checkpoint was reached (after its save), a zone
// trigger was entered (nothing saved) or a new run started (0).
class CheckPointCompleteEvent : public framework::GameEvent {
public:
    explicit CheckPointCompleteEvent(int _checkpoint) : checkpoint(_checkpoint) {}
    int checkpoint;
};

} // namespace prison::Fennick_reskin
