#pragma once
#include "engine/core/Behaviour.h"

namespace shell::Fennick_reskin {

// Something a weapon swing breaks (tags "ObjBreak", "ObjBreakPickAxe"): a brick, a door. The prison course
// implements it.
class BreakProcess : public engine::Behaviour {
public:
    virtual void Process() = 0;
};

} // namespace shell::Fennick_reskin
