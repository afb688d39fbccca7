/*
 * Both accessors resolve World::Current() at each call, so they act on whichever World is current
 * then.
 */
#include "engine/services/analytics/AnalyticsCollection.h"

namespace engine {

void AnalyticsCollection::SetEnabled(bool enabled) {
    World::Current().Get<AnalyticsCollection>().enabled_ = enabled;
}

bool AnalyticsCollection::enabled() {
    return World::Current().Get<AnalyticsCollection>().enabled_;
}

} // namespace engine
