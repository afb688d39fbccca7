#pragma once
#include "engine/core/Behaviour.h"

namespace shell::Fennick_reskin {

// A food box of the prison course (tag "Bullet"); the course implements it.
class Ammobox : public engine::Behaviour {
public:
    // Hides the box; it comes back later.
    virtual void ToUp() = 0;
};

} // namespace shell::Fennick_reskin
