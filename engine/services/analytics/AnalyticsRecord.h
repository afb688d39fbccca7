#pragma once
#include "engine/services/analytics/AnalyticsService.h"

#include <string>
#include <vector>

namespace engine {

// One thing sent to analytics: an event with its parameters, or a user property with its value.
struct AnalyticsRecord {
    enum class Kind { Event, UserProperty };

    Kind kind = Kind::Event;
    std::string name;
    std::vector<AnalyticsParameter> parameters; // events
    std::string value;                          // user properties
    int frame = 0;
    double wallTime = 0; // seconds since the Unix epoch

    // The parameter's value as text ("" when the event has no such parameter).
    std::string Param(std::string_view parameterName) const;
};

} // namespace engine
