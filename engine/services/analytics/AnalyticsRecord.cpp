/*
 * Finds a parameter by scanning in order, so with duplicate names the first one wins.
 */
#include "engine/services/analytics/AnalyticsRecord.h"

namespace engine {

std::string AnalyticsRecord::Param(std::string_view parameterName) const {
    for (const auto& p : parameters)
        if (p.name == parameterName) return p.ValueText();
    return {};
}

} // namespace engine
