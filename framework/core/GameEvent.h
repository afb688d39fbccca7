#pragma once

namespace framework {

// Base of every event class of the bus. Event classes carry their own public fields.
class GameEvent {
public:
    virtual ~GameEvent() = default;
};

} // namespace framework
