#pragma once
#include "shell/profiles/AccessoryType.h"

#include "framework/core/GameEvent.h"

namespace shell {

// The shop's preview model should try on an item (nothing is bought or worn).
class OutFitPreviewEvent : public framework::GameEvent {
public:
    OutFitPreviewEvent(AccessoryType type, int id) : type(type), id(id) {}
    AccessoryType type;
    int id;
};

} // namespace shell
