/*
 * Declares the calls that the tracking facade forwards to its back ends: screens, events, user
 * properties, level progress and the collection switch. Events come as overloads for fixed mixes
 * of string, int and float parameters, plus one that takes a list. Everything but the destructor
 * is pure virtual, so a new overload here must be implemented by each concrete tracker before it
 * can be built.
 */
#pragma once
#include "engine/services/analytics/AnalyticsService.h"

#include <string>
#include <vector>

namespace framework {

// One analytics back end behind the tracking facade.
class ITracker {
public:
    // The facade owns its trackers as unique_ptr<ITracker>, so destruction through this base must
    // reach the concrete class.
    virtual ~ITracker() = default;

    virtual void Init() = 0;
    virtual void TrackScreen(const std::string& screen) = 0;
    virtual void TrackEvent(const std::string& _eventName) = 0;
    virtual void TrackEvent(const std::string& _eventName, const std::string& _paramName,
                            const std::string& _paramValue) = 0;
    // There is no float form with a single parameter: passing 1.5f picks this overload and arrives
    // as 1.
    virtual void TrackEvent(const std::string& _eventName, const std::string& _paramName,
                            int _paramValue) = 0;
    virtual void TrackEvent(const std::string& _eventName, const std::string& _paramName1,
                            const std::string& _paramValue1, const std::string& _paramName2,
                            const std::string& _paramValue2) = 0;
    virtual void TrackEvent(const std::string& _eventName, const std::string& _paramName1,
                            const std::string& _paramValue1, const std::string& _paramName2,
                            int _paramValue2) = 0;
    virtual void TrackEvent(const std::string& _eventName, const std::string& _paramName1, int _paramValue1,
                            const std::string& _paramName2, int _paramValue2) = 0;
    // Pass a real float here: a double such as 0.5 converts equally well to int and float, which
    // makes the call ambiguous.
    virtual void TrackEvent(const std::string& _eventName, const std::string& _paramName1,
                            const std::string& _paramValue1, const std::string& _paramName2,
                            float _paramValue2) = 0;
    virtual void TrackEvent(const std::string& _eventName, const std::string& _paramName1,
                            const std::string& _paramValue1, const std::string& _paramName2,
                            const std::string& _paramValue2, const std::string& _paramName3,
                            const std::string& _paramValue3) = 0;
    virtual void TrackEvent(const std::string& _eventName, const std::string& _paramName1,
                            const std::string& _paramValue1, const std::string& _paramName2,
                            const std::string& _paramValue2, const std::string& _paramName3,
                            int _paramValue3) = 0;
    // Takes the mixes that have no overload of their own, such as an int followed by a string, or
    // more than three parameters.
    virtual void TrackEvent(const std::string& _eventName,
                            const std::vector<engine::AnalyticsParameter>& parameterList) = 0;
    virtual void TrackUserProperty(const std::string& _propertyName, const std::string& _propertyValue) = 0;
    virtual void SetCollectDataEnabled(bool isEnabled) = 0;
    virtual void TrackLevelStart(int level) = 0;
    virtual void TrackLevelCompleted(int level, int playTime) = 0;
    virtual void TrackLevelFail(int level, int playTime) = 0;
};

} // namespace framework
