#pragma once
#include "shell/profiles/AccessoryType.h"

#include "framework/core/GameEvent.h"

namespace shell {

// What is worn in a slot changed.
class OutFitChangeEvent : public framework::GameEvent {
public:
    OutFitChangeEvent(AccessoryType type, int id) : type(type), id(id) {}
    AccessoryType type;
    int id;
};

} // namespace shell
