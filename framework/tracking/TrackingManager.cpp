/*
 * Fans static tracking calls out to the trackers owned by the current manager. Init builds them
 * from the authored type list and gives each the stored collection choice; after that the public
 * calls go through Forward, which checks the choice and finds the manager. The choice itself is
 * static, so it can be set before a manager exists and outlives one. Each tracker still applies
 * its own checks, so a forwarded call may yet be dropped there.
 */
#include "framework/tracking/TrackingManager.h"

#include "framework/tracking/AnalyticsTracker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"

namespace framework {

bool TrackingManager::RegisterTemplate() {
    engine::Templates::Register(TrackingManager::kTemplateName, [](engine::GameObject& root) {
        // The type list is filled in here because Init reads it; with an empty list no tracker
        // would be built.
        root.AddComponent<TrackingManager>()->trackerTypes = {TrackerType::CloudAnalytics};
    });
    return true;
}

TrackingManager::TrackingManager() {
    // Lower than RemoteConfigManager's -4999, so this manager wakes first; the other polls its
    // analytics_init.
    SetExecutionOrder(-5000);
}

void TrackingManager::Init() {
    engine::Debug::SetLogEnabled(false);
    // A repeated Init replaces the trackers instead of adding a second set, which would send each
    // event twice.
    trackers_.clear();
    for (TrackerType type : trackerTypes) {
        // Types without a tracker are skipped, so positions can differ between the lists:
        // {AltAnalytics, CloudAnalytics} gives one tracker, at index 0.
        if (type != TrackerType::CloudAnalytics) continue;
        auto tracker = std::make_unique<AnalyticsTracker>();
        tracker->Init();
        // A choice made before this manager woke still holds for its trackers.
        tracker->SetCollectDataEnabled(CanCollectUserData);
        trackers_.push_back(std::move(tracker));
    }
}

// Runs the callable before returning and does not keep it, which is why the lambdas below can
// capture their arguments by reference.
template <class F> void TrackingManager::Forward(F&& call) {
    if (!CanCollectUserData) return;
    if (auto manager = Instance())
        for (const auto& tracker : manager->trackers_)
            call(*tracker);
}

// Loops over the trackers itself because Forward returns at once when collection is off: through
// it, a switch to false would never reach them.
void TrackingManager::SetEnableUserDataCollected(bool isEnabled) {
    // Stored before the manager is looked up, so with none registered the choice is still kept for
    // Init to apply.
    CanCollectUserData = isEnabled;
    if (auto manager = Instance())
        for (const auto& tracker : manager->trackers_)
            tracker->SetCollectDataEnabled(isEnabled);
}

void TrackingManager::TrackScreen(const std::string& screen) {
    Forward([&](ITracker& t) { t.TrackScreen(screen); });
}

void TrackingManager::TrackEvent(const std::string& name) {
    Forward([&](ITracker& t) { t.TrackEvent(name); });
}

void TrackingManager::TrackEvent(const std::string& name, const std::string& p, const std::string& v) {
    Forward([&](ITracker& t) { t.TrackEvent(name, p, v); });
}

void TrackingManager::TrackEvent(const std::string& name, const std::string& p, int v) {
    // The value's type selects the overload here and again on the tracker, so an int arrives as a
    // number and not as text.
    Forward([&](ITracker& t) { t.TrackEvent(name, p, v); });
}

void TrackingManager::TrackEvent(const std::string& name, const std::string& p1, const std::string& v1,
                                 const std::string& p2, const std::string& v2) {
    Forward([&](ITracker& t) { t.TrackEvent(name, p1, v1, p2, v2); });
}

void TrackingManager::TrackEvent(const std::string& name, const std::string& p1, const std::string& v1,
                                 const std::string& p2, int v2) {
    Forward([&](ITracker& t) { t.TrackEvent(name, p1, v1, p2, v2); });
}

void TrackingManager::TrackEvent(const std::string& name, const std::string& p1, int v1,
                                 const std::string& p2, int v2) {
    Forward([&](ITracker& t) { t.TrackEvent(name, p1, v1, p2, v2); });
}

void TrackingManager::TrackEvent(const std::string& name, const std::string& p1, const std::string& v1,
                                 const std::string& p2, float v2) {
    Forward([&](ITracker& t) { t.TrackEvent(name, p1, v1, p2, v2); });
}

void TrackingManager::TrackEvent(const std::string& name, const std::string& p1, const std::string& v1,
                                 const std::string& p2, const std::string& v2, const std::string& p3,
                                 const std::string& v3) {
    Forward([&](ITracker& t) { t.TrackEvent(name, p1, v1, p2, v2, p3, v3); });
}

void TrackingManager::TrackEvent(const std::string& name, const std::string& p1, const std::string& v1,
                                 const std::string& p2, const std::string& v2, const std::string& p3,
                                 int v3) {
    Forward([&](ITracker& t) { t.TrackEvent(name, p1, v1, p2, v2, p3, v3); });
}

void TrackingManager::TrackEvent(const std::string& name,
                                 const std::vector<engine::AnalyticsParameter>& list) {
    // The list goes on by reference, so the trackers all read the same one.
    Forward([&](ITracker& t) { t.TrackEvent(name, list); });
}

void TrackingManager::TrackUserProperty(const std::string& name, const std::string& value) {
    Forward([&](ITracker& t) { t.TrackUserProperty(name, value); });
}

void TrackingManager::TrackLevelStart(int level) {
    // Forwarded as a level call and not as an event, leaving names and parameters to the tracker;
    // AnalyticsTracker turns level 3 into "play_level" with level = "3".
    Forward([&](ITracker& t) { t.TrackLevelStart(level); });
}

void TrackingManager::TrackLevelCompleted(int level, int playTime) {
    // Level and time are both ints, so swapped arguments would compile and be sent under the wrong
    // names.
    Forward([&](ITracker& t) { t.TrackLevelCompleted(level, playTime); });
}

void TrackingManager::TrackLevelFail(int level, int playTime) {
    Forward([&](ITracker& t) { t.TrackLevelFail(level, playTime); });
}

} // namespace framework
