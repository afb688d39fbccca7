/*
 * Sends tracking calls to the engine's analytics service once that service has reported its
 * dependencies available. The constructor starts the check and OnDependencies receives the answer,
 * opening this tracker's gate and raising the flag on TrackingManager that remote configuration
 * waits for. From then on each tracking call passes CanSend, either directly or through Send,
 * before it reaches the service. The level methods are built on the TrackEvent overloads, so they
 * obey the same gate.
 */
#include "framework/tracking/AnalyticsTracker.h"

#include "framework/tracking/TrackingManager.h"

#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "engine/services/analytics/AnalyticsCollection.h"

#include <cstdint>

namespace framework {

using engine::AnalyticsParameter;

namespace {
engine::AnalyticsService& Service() {
    return engine::Services::Analytics();
}
} // namespace

AnalyticsTracker::AnalyticsTracker() {
    // The callback captures this, and the answer may come after the tracker is destroyed; Guard
    // then turns it into a no-op.
    Service().CheckAndFixDependencies(
        lifetime_.Guard([this](engine::DependencyStatus status) { OnDependencies(status); }));
}

void AnalyticsTracker::OnDependencies(engine::DependencyStatus status) {
    // Any other status leaves both isAvailable and the manager's analytics_init false, so this
    // tracker sends nothing and RemoteConfigManager keeps waiting.
    if (status != engine::DependencyStatus::Available) {
        engine::Debug::LogError("Could not resolve all analytics dependencies: {0}",
                                engine::DependencyStatusName(status));
        return;
    }
    engine::Debug::Log("Analytics is initialised");
    isAvailable = true;
    // RemoteConfigManager::StartUp polls this flag. With no manager registered, only the tracker's
    // own flag is set.
    if (auto manager = TrackingManager::Instance()) manager->analytics_init = true;
}

// Common path of the overloads that carry several parameters or a list. An empty list is sent as a
// plain event by name.
void AnalyticsTracker::Send(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (!CanSend()) return;
    if (parameters.empty())
        Service().LogEvent(name);
    else
        Service().LogEvent(name, parameters);
}

void AnalyticsTracker::TrackScreen(const std::string& screen) {
    if (CanSend()) Service().LogScreenView(screen);
}

void AnalyticsTracker::TrackEvent(const std::string& name) {
    if (CanSend()) Service().LogEvent(name);
}

void AnalyticsTracker::TrackEvent(const std::string& name, const std::string& p, const std::string& value) {
    if (CanSend()) Service().LogEvent(name, AnalyticsParameter(p, value));
}

void AnalyticsTracker::TrackEvent(const std::string& name, const std::string& p, int value) {
    if (CanSend()) Service().LogEvent(name, AnalyticsParameter(p, value));
}

void AnalyticsTracker::TrackEvent(const std::string& name, const std::string& p1, const std::string& v1,
                                  const std::string& p2, const std::string& v2) {
    // Each inner pair becomes one AnalyticsParameter, its kind chosen by the type of the value,
    // and the pairs keep the argument order.
    Send(name, {{p1, v1}, {p2, v2}});
}

void AnalyticsTracker::TrackEvent(const std::string& name, const std::string& p1, const std::string& v1,
                                  const std::string& p2, int v2) {
    Send(name, {{p1, v1}, {p2, v2}});
}

void AnalyticsTracker::TrackEvent(const std::string& name, const std::string& p1, int v1,
                                  const std::string& p2, int v2) {
    Send(name, {{p1, v1}, {p2, v2}});
}

void AnalyticsTracker::TrackEvent(const std::string& name, const std::string& p1, const std::string& v1,
                                  const std::string& p2, float v2) {
    Send(name, {{p1, v1}, {p2, v2}});
}

void AnalyticsTracker::TrackEvent(const std::string& name, const std::string& p1, const std::string& v1,
                                  const std::string& p2, const std::string& v2, const std::string& p3,
                                  const std::string& v3) {
    Send(name, {{p1, v1}, {p2, v2}, {p3, v3}});
}

void AnalyticsTracker::TrackEvent(const std::string& name, const std::string& p1, const std::string& v1,
                                  const std::string& p2, const std::string& v2, const std::string& p3,
                                  int v3) {
    Send(name, {{p1, v1}, {p2, v2}, {p3, v3}});
}

void AnalyticsTracker::TrackEvent(const std::string& name,
                                  const std::vector<AnalyticsParameter>& parameterList) {
    Send(name, parameterList);
}

void AnalyticsTracker::TrackUserProperty(const std::string& name, const std::string& value) {
    if (CanSend()) Service().SetUserProperty(name, value);
}

// Needs no CanSend check, so the choice can be set before the service is available. The local flag
// stops this tracker's own sends, and the second call passes the choice on to the engine.
void AnalyticsTracker::SetCollectDataEnabled(bool isEnabled) {
    canCollectData = isEnabled;
    engine::AnalyticsCollection::SetEnabled(isEnabled);
}

void AnalyticsTracker::TrackLevelStart(int level) {
    // The level travels as text: level 7 sends "play_level" with level = "7".
    TrackEvent("play_level", "level", std::to_string(level));
}

void AnalyticsTracker::TrackLevelCompleted(int level, int playTime) {
    // Text for the level but a number for the time picks the string-and-int overload: (12, 95)
    // sends level = "12" and play_time = 95.
    TrackEvent("finish_level", "level", std::to_string(level), "play_time", playTime);
}

void AnalyticsTracker::TrackLevelFail(int level, int playTime) {
    TrackEvent("fail_level", "level", std::to_string(level), "play_time", playTime);
}

} // namespace framework
