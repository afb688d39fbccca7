#pragma once
#include "engine/core/World.h"

namespace engine {

// The analytics service's own data-collection switch, per World; on until the user's choice turns it off.
// The simulated and fake services collect nothing on their own, so for them only what callers log counts
// (and callers honour the user's choice themselves); a binding to a store SDK applies it to the SDK's
// automatic collection.
class AnalyticsCollection final : public WorldSystem {
public:
    explicit AnalyticsCollection(World&) {}

    static void SetEnabled(bool enabled);
    static bool enabled();

private:
    bool enabled_ = true;
};

} // namespace engine
