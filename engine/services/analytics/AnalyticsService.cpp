/*
 * Turns parameter values and dependency statuses into text.
 */
#include "engine/services/analytics/AnalyticsService.h"

#include <fmt/format.h>

namespace engine {

std::string AnalyticsParameter::ValueText() const {
    if (const auto* s = std::get_if<std::string>(&value)) return *s;
    if (const auto* i = std::get_if<std::int64_t>(&value)) return std::to_string(*i);
    // Only double is left here. The shortest round-trip form is used, so 0.1 reads "0.1" and not
    // "0.100000"; a float 0.1f was widened on construction and shows its extra digits.
    return fmt::format("{}", std::get<double>(value));
}

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available:
        return "Available";
    case DependencyStatus::UnavailableDisabled:
        return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
        return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
        return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating:
        return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdateRequired:
        return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableOther:
        return "UnavailableOther";
    }
    // Reached only by a value outside the enum; leaving out a default label lets the compiler warn
    // when a new status has no case.
    return "?";
}

} // namespace engine
