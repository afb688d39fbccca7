#pragma once
#include "framework/core/Singleton.h"
#include "framework/tracking/ITracker.h"
#include "framework/tracking/TrackerType.h"

#include <memory>
#include <string>
#include <vector>

namespace framework {

// The one door to analytics: every call goes to each tracker in list order, and none goes anywhere while
// the user has not allowed data collection (screen views included). The first manager to wake; at start
// it switches the platform log off for the whole app. Calls made while no manager is registered are lost.
class TrackingManager : public Singleton<TrackingManager> {
public:
    static constexpr SingletonAttribute singletonAttribute{"TrackingManager", true};
    static constexpr const char* kTemplateName = "TrackingManager";
    // Registers the template under kTemplateName. Every program that includes this header runs it, so the
    // template exists before any scene asks for it by name.
    static bool RegisterTemplate();
    static inline const bool templateRegistered = RegisterTemplate();

    TrackingManager();

    // The analytics service has reported its dependencies available.
    bool analytics_init = false;
    // Authored: which trackers to build, in order.
    std::vector<TrackerType> trackerTypes;
    // Built by Init, in the order of trackerTypes.
    const std::vector<std::unique_ptr<ITracker>>& trackers() const { return trackers_; }

    // Whether tracking calls are forwarded; true until the user's choice says otherwise.
    static inline bool CanCollectUserData = true;

    static void SetEnableUserDataCollected(bool isEnabled);
    static void TrackScreen(const std::string& screen);
    static void TrackEvent(const std::string& _eventName);
    static void TrackEvent(const std::string& _eventName, const std::string& _paramName,
                           const std::string& _paramValue);
    static void TrackEvent(const std::string& _eventName, const std::string& _paramName, int _paramValue);
    static void TrackEvent(const std::string& _eventName, const std::string& _paramName1,
                           const std::string& _paramValue1, const std::string& _paramName2,
                           const std::string& _paramValue2);
    static void TrackEvent(const std::string& _eventName, const std::string& _paramName1,
                           const std::string& _paramValue1, const std::string& _paramName2, int _paramValue2);
    static void TrackEvent(const std::string& _eventName, const std::string& _paramName1, int _paramValue1,
                           const std::string& _paramName2, int _paramValue2);
    static void TrackEvent(const std::string& _eventName, const std::string& _paramName1,
                           const std::string& _paramValue1, const std::string& _paramName2,
                           float _paramValue2);
    static void TrackEvent(const std::string& _eventName, const std::string& _paramName1,
                           const std::string& _paramValue1, const std::string& _paramName2,
                           const std::string& _paramValue2, const std::string& _paramName3,
                           const std::string& _paramValue3);
    static void TrackEvent(const std::string& _eventName, const std::string& _paramName1,
                           const std::string& _paramValue1, const std::string& _paramName2,
                           const std::string& _paramValue2, const std::string& _paramName3, int _paramValue3);
    static void TrackEvent(const std::string& _eventName,
                           const std::vector<engine::AnalyticsParameter>& parameterList);
    static void TrackUserProperty(const std::string& _propertyName, const std::string& _propertyValue);
    static void TrackLevelStart(int level);
    static void TrackLevelCompleted(int level, int playTime);
    static void TrackLevelFail(int level, int playTime);

protected:
    void Init() override;

private:
    // Runs `call` on every tracker, or nowhere while collection is off or no manager is registered.
    template <class F> static void Forward(F&& call);

    std::vector<std::unique_ptr<ITracker>> trackers_;
};

} // namespace framework
