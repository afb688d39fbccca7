/*
 * Each call is recorded in `script`, whose reply then picks the success or failure callback. The
 * values themselves live in a ConfigValueTable, so fetching, activating and lookup follow its
 * layering rules. State is updated before `done` runs, so a callback sees the new Info and values.
 */
#include "engine/services/remoteconfig/FakeRemoteConfigService.h"

#include "engine/core/World.h"

namespace engine {

void FakeRemoteConfigService::SetDefaults(const std::map<std::string, std::string>& defaults,
                                          std::function<void(const TaskResult&)> done) {
    std::vector<std::string> args;
    for (const auto& [k, v] : defaults)
        args.push_back(k + "=" + v);
    const Reply reply = script.CallWith("SetDefaults", std::move(args));
    // Taken outside the callbacks, so the defaults do not depend on the reply.
    values_.SetDefaults(defaults);
    script.Answer(
        reply,
        [done](const Reply&) {
            if (done) done(TaskResult{});
        },
        [done](const ServiceError& e) {
            if (done) done(TaskResult{TaskStatus::Faulted, e});
        });
}

void FakeRemoteConfigService::Fetch(double cacheExpirationSeconds,
                                    std::function<void(const TaskResult&)> done) {
    const Reply reply = script.Call("Fetch", cacheExpirationSeconds);
    // Info reports Pending until one of the callbacks replaces the record.
    info_.lastFetchStatus = LastFetchStatus::Pending;
    script.Answer(
        reply,
        [this, done](const Reply&) {
            values_.SetFetched(remoteValues);
            info_ = fetchInfo;
            // Only the copy is stamped; fetchInfo keeps its 0, so a later fetch gets its own time.
            if (info_.fetchTime == 0) info_.fetchTime = World::Current().wallClock().NowSeconds();
            if (done) done(TaskResult{});
        },
        [this, done](const ServiceError& e) {
            info_ = failureInfo;
            if (done) done(TaskResult{TaskStatus::Faulted, e});
        });
}

void FakeRemoteConfigService::Activate(std::function<void(bool activated)> done) {
    const Reply reply = script.Call("Activate");
    script.Answer(
        reply,
        [this, done](const Reply&) {
            // On failure this is not called, so fetched values stay waiting for another Activate.
            const bool changed = values_.Activate();
            if (done) done(changed);
        },
        [done](const ServiceError&) {
            if (done) done(false);
        });
}

} // namespace engine
