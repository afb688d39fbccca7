/*
 * Records analytics calls so that tests can inspect them. The shorter LogEvent overloads forward
 * to the vector one, so an event makes one script call and one record whichever overload is used.
 * The dependency check takes its result from the script instead and leaves no entry in the record
 * list.
 */
#include "engine/services/analytics/FakeAnalyticsService.h"

#include "engine/core/Time.h"

namespace engine {

void FakeAnalyticsService::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    const Reply reply = script.Call("CheckAndFixDependencies");
    script.Answer(
        reply,
        [this, done](const Reply&) {
            // The status is read when this callback runs, so a change made after the check was
            // requested is the one reported.
            if (done) done(status);
        },
        [done](const ServiceError&) {
            if (done) done(DependencyStatus::UnavailableOther);
        });
}

void FakeAnalyticsService::LogEvent(const std::string& name) {
    LogEvent(name, std::vector<AnalyticsParameter>{});
}

void FakeAnalyticsService::LogEvent(const std::string& name, const AnalyticsParameter& parameter) {
    LogEvent(name, std::vector<AnalyticsParameter>{parameter});
}

void FakeAnalyticsService::LogEvent(const std::string& name,
                                    const std::vector<AnalyticsParameter>& parameters) {
    // An event "buy" with the integer parameter n = 3 gives the arguments "buy" and "n=3".
    std::vector<std::string> args{name};
    for (const auto& p : parameters)
        args.push_back(p.name + "=" + p.ValueText());
    script.CallWith("LogEvent", std::move(args));
    AnalyticsRecord r;
    r.name = name;
    r.parameters = parameters;
    r.frame = Time::frameCount();
    records.push_back(std::move(r));
}

void FakeAnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
    script.Call("SetUserProperty", name, value);
    AnalyticsRecord r;
    r.kind = AnalyticsRecord::Kind::UserProperty;
    r.name = name;
    r.value = value;
    r.frame = Time::frameCount();
    records.push_back(std::move(r));
}

std::vector<AnalyticsRecord> FakeAnalyticsService::Events(std::string_view name) const {
    std::vector<AnalyticsRecord> out;
    // The kind test keeps out a user property that shares the event's name.
    for (const auto& r : records)
        if (r.kind == AnalyticsRecord::Kind::Event && r.name == name) out.push_back(r);
    return out;
}

} // namespace engine
