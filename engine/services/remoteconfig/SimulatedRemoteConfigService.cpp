/*
 * Answers configuration requests from a local JSON file in place of a server. Fetch decides at
 * once whether the cache will do, then finishes through delivery_, where FetchNow loads the file
 * into values_ as fetched values and brings info_ up to date before the caller's callback runs.
 * Activate is a separate step after that, so a fetch alone leaves the current values as they were.
 */
#include "engine/services/remoteconfig/SimulatedRemoteConfigService.h"

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"

#include <filesystem>

namespace engine {
namespace {

double Now() {
    return World::Current().wallClock().NowSeconds();
}

} // namespace

SimulatedRemoteConfigService::SimulatedRemoteConfigService(const std::string& dataDir) {
    if (!dataDir.empty()) filePath = (std::filesystem::path(dataDir) / kFileName).string();
}

void SimulatedRemoteConfigService::SetDefaults(const std::map<std::string, std::string>& defaults,
                                               std::function<void(const TaskResult&)> done) {
    values_.SetDefaults(defaults);
    if (done) delivery_.Later([done = std::move(done)] { done(TaskResult{}); });
}

// With a successful fetch at time 100 and an expiration of 60, a call at 130 is cached (30 < 60)
// and one at 170 reads the file again.
void SimulatedRemoteConfigService::Fetch(double cacheExpirationSeconds,
                                         std::function<void(const TaskResult&)> done) {
    // A fresh enough earlier fetch answers from the cache.
    const bool cached = fetchedOnce_ && info_.lastFetchStatus == LastFetchStatus::Success &&
                        Now() - info_.fetchTime < cacheExpirationSeconds;
    // Must come after `cached` is worked out, which needs the status the previous fetch left
    // behind. It also means that a second Fetch made while this one is pending is not cached.
    info_.lastFetchStatus = LastFetchStatus::Pending;
    delivery_.Later(
        [this, cached, done = std::move(done)] {
            TaskResult result;
            if (cached)
                info_.lastFetchStatus = LastFetchStatus::Success;
            else
                result = FetchNow();
            if (done) done(result);
        },
        cached ? Delay{} : Delay::Seconds(fetchSeconds));
}

TaskResult SimulatedRemoteConfigService::FetchNow() {
    // Both failure paths leave values_ and fetchTime untouched, so what an earlier fetch brought
    // stays.
    auto fail = [&](std::string why) {
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Error;
        return TaskResult{TaskStatus::Faulted, ServiceError{1, std::move(why)}};
    };
    if (!Services::Network().isReachable()) return fail("no network connection");

    std::map<std::string, std::string> values;
    if (!filePath.empty()) {
        std::string error;
        FileRead status = FileRead::Ok;
        const auto doc = ReadJsonFile<nlohmann::json>(filePath, error, &status);
        if (status != FileRead::Missing && (!doc || !doc->is_object())) {
            Debug::LogWarning(
                "Remote config: {0} is not a JSON object of key to value ({1}); the fetch fails", filePath,
                doc ? std::string("another kind of value") : error);
            return fail("malformed " + filePath);
        }
        // Strings are taken bare, since dump() would keep their quotes; other values become their
        // JSON text, such as 5 to "5" and true to "true".
        if (doc)
            for (const auto& [key, v] : doc->items())
                values[key] = v.is_string() ? v.get<std::string>() : v.dump();
    }
    values_.SetFetched(std::move(values));
    fetchedOnce_ = true;
    info_.lastFetchStatus = LastFetchStatus::Success;
    info_.fetchTime = Now();
    return {};
}

void SimulatedRemoteConfigService::Activate(std::function<void(bool activated)> done) {
    delivery_.Later([this, done = std::move(done)] {
        const bool changed = values_.Activate();
        if (done) done(changed);
    });
}

} // namespace engine
