#pragma once
#include "framework/core/GameEvent.h"

#include "engine/core/Math.h"

#include <string>
#include <utility>

namespace shell::Fennick_reskin {

// A short notice for the prison course's notification line.
class MessageEvent : public framework::GameEvent {
public:
    MessageEvent(std::string _msg, engine::Color _color) : message(std::move(_msg)), color(_color) {}
    std::string message;
    engine::Color color;
};

} // namespace shell::Fennick_reskin
