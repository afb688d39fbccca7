/*
 * Keeps events and user properties in a bounded list in memory and, given a data directory, in a
 * file of JSON lines. Each logging call ends in Append, which stamps the record with frame and
 * time, has WriteLine write it and then stores it. The file is opened on the first write. One
 * failure to open or write ends file output for the life of the object, while the list in memory
 * carries on.
 */
#include "engine/services/analytics/SimulatedAnalyticsService.h"

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "engine/core/World.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace engine {
namespace {

std::string IsoTime(double epochSeconds) {
    // Floor rather than truncation keeps the milliseconds from going negative before 1970: -0.25
    // gives second -1 and 750 ms. Milliseconds are cut, not rounded, so 12.9996 gives 999.
    const auto secs = static_cast<std::time_t>(std::floor(epochSeconds));
    const int millis = static_cast<int>((epochSeconds - static_cast<double>(secs)) * 1000.0);
    std::tm tm{};
    gmtime_r(&secs, &tm);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", tm.tm_year + 1900, tm.tm_mon + 1,
                       tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, millis);
}

} // namespace

SimulatedAnalyticsService::SimulatedAnalyticsService(std::string dataDir) {
    if (!dataDir.empty()) path_ = (std::filesystem::path(dataDir) / kFileName).string();
}

SimulatedAnalyticsService::~SimulatedAnalyticsService() {
    if (file_) std::fclose(file_);
}

void SimulatedAnalyticsService::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    if (!done) return;
    // The status is read on delivery, so a script can still change it after the request.
    delivery_.Later([this, done = std::move(done)] { done(dependencyStatus); });
}

void SimulatedAnalyticsService::LogEvent(const std::string& name) {
    LogEvent(name, std::vector<AnalyticsParameter>{});
}

void SimulatedAnalyticsService::LogEvent(const std::string& name, const AnalyticsParameter& parameter) {
    LogEvent(name, std::vector<AnalyticsParameter>{parameter});
}

void SimulatedAnalyticsService::LogEvent(const std::string& name,
                                         const std::vector<AnalyticsParameter>& parameters) {
    AnalyticsRecord r;
    r.kind = AnalyticsRecord::Kind::Event;
    r.name = name;
    r.parameters = parameters;
    Append(std::move(r));
}

void SimulatedAnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
    AnalyticsRecord r;
    r.kind = AnalyticsRecord::Kind::UserProperty;
    r.name = name;
    r.value = value;
    // Held apart from the records, so the value remains after its record has dropped out of the
    // recent list.
    userProperties_[name] = value;
    Append(std::move(r));
}

void SimulatedAnalyticsService::Append(AnalyticsRecord record) {
    // With no current World both stamps stay 0, and the line is dated 1970-01-01T00:00:00.000Z.
    if (World* w = World::TryCurrent()) {
        record.frame = w->time().frameCount;
        record.wallTime = w->wallClock().NowSeconds();
    }
    // Must come before the push below, which moves the record's contents away.
    WriteLine(record);
    if (recent_.size() == kRecentLimit) recent_.pop_front();
    recent_.push_back(std::move(record));
}

void SimulatedAnalyticsService::WriteLine(const AnalyticsRecord& record) {
    if (path_.empty() || fileFailed_) return;
    if (!file_) {
        std::error_code ec;
        // The error_code overload does not throw; a directory that could not be made shows up as a
        // failed open below.
        std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
        std::string error;
        file_ = OpenRegularFileForAppend(path_, error);
        if (!file_) {
            // Latched so that later events neither retry the open nor repeat the message.
            fileFailed_ = true;
            Debug::LogProblem("Analytics: cannot append to {0}: {1}; events are kept in memory only", path_,
                              error);
            return;
        }
    }
    nlohmann::ordered_json line;
    line["frame"] = record.frame;
    line["time"] = IsoTime(record.wallTime);
    if (record.kind == AnalyticsRecord::Kind::Event) {
        line["event"] = record.name;
        nlohmann::ordered_json params = nlohmann::ordered_json::object();
        // Each value keeps its JSON type, so the integer 3 is written as 3 and the text "3" in
        // quotes. A repeated name overwrites the earlier value, so the last one is written.
        for (const auto& p : record.parameters)
            std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
        line["params"] = std::move(params);
    } else {
        line["user_property"] = record.name;
        line["value"] = record.value;
    }
    // Replacement of invalid UTF-8 keeps one bad string from losing the whole line.
    const std::string text =
        line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    // Flushed per line: the log is read while the game runs, and a crash must not eat the last events.
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fflush(file_) != 0) {
        fileFailed_ = true;
        Debug::LogProblem("Analytics: writing {0} failed: {1}; events are kept in memory only", path_,
                          std::strerror(errno));
    }
}

} // namespace engine
