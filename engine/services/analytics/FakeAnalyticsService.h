#pragma once
#include "engine/services/FakeScript.h"
#include "engine/services/analytics/AnalyticsRecord.h"
#include "engine/services/analytics/AnalyticsService.h"

#include <vector>

namespace engine {

// Analytics for tests. Every call is recorded in `script` (LogEvent's arguments: the name, then
// "name=value" per parameter) and every event and user property also in `records`.
// CheckAndFixDependencies answers as scripted: success reports `status`, failure UnavailableOther.
class FakeAnalyticsService final : public AnalyticsService {
public:
    FakeScript script;
    std::vector<AnalyticsRecord> records;
    DependencyStatus status = DependencyStatus::Available;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const AnalyticsParameter& parameter) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

    // The recorded events of that name, oldest first.
    std::vector<AnalyticsRecord> Events(std::string_view name) const;
};

} // namespace engine
