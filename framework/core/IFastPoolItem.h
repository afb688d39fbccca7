#pragma once

namespace framework {

// How pooled instances hear that they were taken from or given back to their pool.
enum class PoolItemNotificationType { None = 0, Interface = 1, SendMessage = 2, BroadcastMessage = 3 };

// Implemented by components of pooled objects that want the notices.
class IFastPoolItem {
public:
    virtual ~IFastPoolItem() = default;
    virtual void OnFastInstantiate() = 0;
    virtual void OnFastDestroy() = 0;
};

} // namespace framework
