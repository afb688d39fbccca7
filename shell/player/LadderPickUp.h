#pragma once
#include "engine/core/Behaviour.h"

namespace shell::Fennick_reskin {

// A ladder lying in the prison course: the player in its zone may pick it up.
class LadderPickUp : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};

} // namespace shell::Fennick_reskin
