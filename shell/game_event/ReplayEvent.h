#pragma once
#include "framework/core/GameEvent.h"

namespace shell::Fennick_reskin {

// The player restarts at checkpoint `check_point`: the prison course puts that part of itself back (the
// bike course raises it at every spawn too).
class ReplayEvent : public framework::GameEvent {
public:
    explicit ReplayEvent(int point) : check_point(point) {}
    int check_point;
};

} // namespace shell::Fennick_reskin
