#pragma once
#include "engine/services/ServiceTypes.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };
const char* LastFetchStatusName(LastFetchStatus s);
const char* FetchFailureReasonName(FetchFailureReason r);

// What the service knows about the last fetch. Times are seconds since the Unix epoch (wall clock).
struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    double throttledEndTime = 0;
    double fetchTime = 0;
};

// How an asynchronous operation of the service ended (apart from what it reports in ConfigInfo).
enum class TaskStatus { Completed, Faulted, Canceled };
const char* TaskStatusName(TaskStatus s);
struct TaskResult {
    TaskStatus status = TaskStatus::Completed;
    ServiceError error;
};

enum class ConfigValueSource { Static, Default, Remote };

// One value as the service holds it: text with typed readings.
struct ConfigValue {
    std::string text;
    ConfigValueSource source = ConfigValueSource::Static;

    const std::string& StringValue() const { return text; }
    // 0 when the text is not a whole number.
    std::int64_t LongValue() const;
    // 0 when the text is not a number.
    double DoubleValue() const;
    // true for "1", "true", "t", "yes", "y", "on" in any case; false otherwise.
    bool BooleanValue() const;
};

// Named values with defaults, replaced by fetched ones once those are activated.
class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;

    virtual void SetDefaults(const std::map<std::string, std::string>& defaults,
                             std::function<void(const TaskResult&)> done) = 0;
    // Fetches unless the last successful fetch is younger than `cacheExpirationSeconds` (0: always).
    virtual void Fetch(double cacheExpirationSeconds, std::function<void(const TaskResult&)> done) = 0;
    // Makes the last fetched values current; true when that changed anything.
    virtual void Activate(std::function<void(bool activated)> done) = 0;
    virtual ConfigInfo Info() const = 0;
    // The current value of `key`: activated, else default, else the static empty value.
    virtual ConfigValue GetValue(const std::string& key) const = 0;
    virtual std::vector<std::string> Keys() const = 0;
};

} // namespace engine
