/*
 * Declares the tracker that TrackingManager builds for CloudAnalytics and calls through the
 * ITracker interface. Two flags decide whether anything is sent: one follows the service's
 * dependency check, the other the user's choice. The lifetime token ties the pending check to the
 * object, so the tracker may be destroyed before the answer arrives.
 */
#pragma once
#include "framework/tracking/ITracker.h"
#include "framework/tracking/LifetimeToken.h"

namespace framework {

// The tracker over the analytics service. It asks the service to check its dependencies when it is made;
// until the service reports itself available every call is dropped (not queued). While data collection is
// off it sends nothing.
class AnalyticsTracker final : public ITracker {
public:
    // Starts the dependency check in the constructor body, when the flags and the token are
    // already initialised.
    AnalyticsTracker();

    // Starts true; TrackingManager::Init overwrites it with the stored choice right after
    // construction.
    bool canCollectData = true;
    // Set only by OnDependencies, and never cleared again by this class.
    bool isAvailable = false;

    // Empty because the constructor has already started the check.
    void Init() override {}
    void TrackScreen(const std::string& screen) override;
    void TrackEvent(const std::string& _eventName) override;
    void TrackEvent(const std::string& _eventName, const std::string& _paramName,
                    const std::string& _paramValue) override;
    void TrackEvent(const std::string& _eventName, const std::string& _paramName, int _paramValue) override;
    void TrackEvent(const std::string& _eventName, const std::string& _paramName1,
                    const std::string& _paramValue1, const std::string& _paramName2,
                    const std::string& _paramValue2) override;
    void TrackEvent(const std::string& _eventName, const std::string& _paramName1,
                    const std::string& _paramValue1, const std::string& _paramName2,
                    int _paramValue2) override;
    void TrackEvent(const std::string& _eventName, const std::string& _paramName1, int _paramValue1,
                    const std::string& _paramName2, int _paramValue2) override;
    void TrackEvent(const std::string& _eventName, const std::string& _paramName1,
                    const std::string& _paramValue1, const std::string& _paramName2,
                    float _paramValue2) override;
    void TrackEvent(const std::string& _eventName, const std::string& _paramName1,
                    const std::string& _paramValue1, const std::string& _paramName2,
                    const std::string& _paramValue2, const std::string& _paramName3,
                    const std::string& _paramValue3) override;
    void TrackEvent(const std::string& _eventName, const std::string& _paramName1,
                    const std::string& _paramValue1, const std::string& _paramName2,
                    const std::string& _paramValue2, const std::string& _paramName3,
                    int _paramValue3) override;
    // Takes any number of parameters; an empty list still sends the event, by name alone.
    void TrackEvent(const std::string& _eventName,
                    const std::vector<engine::AnalyticsParameter>& parameterList) override;
    void TrackUserProperty(const std::string& _propertyName, const std::string& _propertyValue) override;
    // Affects later calls only: what was dropped while collection was off is not sent when it is
    // turned on again.
    void SetCollectDataEnabled(bool isEnabled) override;
    void TrackLevelStart(int level) override;
    void TrackLevelCompleted(int level, int playTime) override;
    void TrackLevelFail(int level, int playTime) override;

private:
    // Both conditions are read afresh on each call, so a change of either takes effect at the next
    // event.
    bool CanSend() const { return isAvailable && canCollectData; }
    void Send(const std::string& name, const std::vector<engine::AnalyticsParameter>& parameters);
    void OnDependencies(engine::DependencyStatus status);

    // Wraps the callback that captures this. The token cannot be copied, so neither can the
    // tracker, which keeps that captured pointer tied to one object.
    LifetimeToken lifetime_;
};

} // namespace framework
