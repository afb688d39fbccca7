#pragma once
#include "engine/services/ServiceTimers.h"
#include "engine/services/analytics/AnalyticsRecord.h"
#include "engine/services/analytics/AnalyticsService.h"

#include <cstdio>
#include <deque>
#include <map>
#include <string>

namespace engine {

// Analytics kept on the device: every event and user property is appended as one JSON line to
// "analytics.jsonl" in the data directory (nothing is written without one), and the latest ones are kept
// in memory for state dumps.
//
//     {"frame":12,"time":"2026-12-27T14:03:01.250Z","event":"game_select","params":{"game":"LavaMode"}}
//     {"frame":3,"time":"...","user_property":"is_developer","value":"false"}
class SimulatedAnalyticsService final : public AnalyticsService {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr std::size_t kRecentLimit = 256;

    explicit SimulatedAnalyticsService(std::string dataDir);
    ~SimulatedAnalyticsService() override;

    // What the dependency check reports (scripts may make the service unavailable).
    DependencyStatus dependencyStatus = DependencyStatus::Available;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const AnalyticsParameter& parameter) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

    // The latest records, oldest first.
    const std::deque<AnalyticsRecord>& recent() const { return recent_; }
    // The last value set for each user property, by name.
    const std::map<std::string, std::string>& userProperties() const { return userProperties_; }
    // "" without a data directory.
    const std::string& logPath() const { return path_; }

private:
    void Append(AnalyticsRecord record);
    void WriteLine(const AnalyticsRecord& record);

    std::string path_;
    std::FILE* file_ = nullptr;
    bool fileFailed_ = false;
    std::deque<AnalyticsRecord> recent_;
    std::map<std::string, std::string> userProperties_;
    ServiceDelivery delivery_;
};

} // namespace engine
