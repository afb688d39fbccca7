#pragma once

namespace framework {

// For components that group their bus subscriptions.
class IEventHandler {
public:
    virtual ~IEventHandler() = default;
    virtual void SubscribeEvents() = 0;
    virtual void UnsubscribeEvents() = 0;
};

} // namespace framework
