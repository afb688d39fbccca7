#pragma once
#include "engine/core/World.h"
#include "engine/services/ads/AdsService.h"
#include "engine/services/analytics/AnalyticsService.h"
#include "engine/services/attribution/AttributionService.h"
#include "engine/services/device/DeviceService.h"
#include "engine/services/messaging/MessagingService.h"
#include "engine/services/network/NetworkService.h"
#include "engine/services/remoteconfig/RemoteConfigService.h"
#include "engine/services/review/ReviewService.h"
#include "engine/services/vibration/VibrationService.h"

#include <memory>

namespace engine {

// The current outside service of each kind, per World. Each starts as the local simulated service the
// first time it is asked for; tests install fakes in their place:
//
//     auto& ads = Services::Install(std::make_unique<FakeAdsService>());
//
// A service that is replaced is destroyed, and whatever it still had scheduled is dropped; so install
// fakes before anything subscribes to the service's callbacks, and look services up here instead of
// keeping references to them.
class Services final : public WorldSystem {
public:
    explicit Services(World& world);
    ~Services() override;

    static AdsService& Ads();
    static AnalyticsService& Analytics();
    static RemoteConfigService& RemoteConfig();
    static MessagingService& Messaging();
    static AttributionService& Attribution(AttributionId id);
    static ReviewService& Review();
    static VibrationService& Vibration();
    static DeviceService& Device();
    static NetworkService& Network();

    template <class T> static T& Install(std::unique_ptr<T> service) {
        T& ref = *service;
        Current().Slot(static_cast<T*>(nullptr)) = std::move(service);
        return ref;
    }
    template <class T> static T& Install(std::unique_ptr<T> service, AttributionId id) {
        T& ref = *service;
        Current().attribution_[Index(id)] = std::move(service);
        return ref;
    }

    // The current service of a kind as the given implementation, or null when it is another one
    // (the window and script runners use this to reach the simulated services).
    template <class T> static T* As() {
        return dynamic_cast<T*>(&Current().Resolve(static_cast<T*>(nullptr)));
    }

private:
    static Services& Current();
    static int Index(AttributionId id) { return id == AttributionId::First ? 0 : 1; }

    // Overloads picked by the interface a type derives from; Resolve makes the simulated service on demand.
    AdsService& Resolve(AdsService*);
    AnalyticsService& Resolve(AnalyticsService*);
    RemoteConfigService& Resolve(RemoteConfigService*);
    MessagingService& Resolve(MessagingService*);
    ReviewService& Resolve(ReviewService*);
    VibrationService& Resolve(VibrationService*);
    DeviceService& Resolve(DeviceService*);
    NetworkService& Resolve(NetworkService*);
    std::unique_ptr<AdsService>& Slot(AdsService*) { return ads_; }
    std::unique_ptr<AnalyticsService>& Slot(AnalyticsService*) { return analytics_; }
    std::unique_ptr<RemoteConfigService>& Slot(RemoteConfigService*) { return remoteConfig_; }
    std::unique_ptr<MessagingService>& Slot(MessagingService*) { return messaging_; }
    std::unique_ptr<ReviewService>& Slot(ReviewService*) { return review_; }
    std::unique_ptr<VibrationService>& Slot(VibrationService*) { return vibration_; }
    std::unique_ptr<DeviceService>& Slot(DeviceService*) { return device_; }
    std::unique_ptr<NetworkService>& Slot(NetworkService*) { return network_; }

    // Declared in the order they may need each other while being destroyed: later ones go first.
    std::unique_ptr<NetworkService> network_;
    std::unique_ptr<DeviceService> device_;
    std::unique_ptr<VibrationService> vibration_;
    std::unique_ptr<AnalyticsService> analytics_;
    std::unique_ptr<RemoteConfigService> remoteConfig_;
    std::unique_ptr<MessagingService> messaging_;
    std::unique_ptr<AttributionService> attribution_[2];
    std::unique_ptr<ReviewService> review_;
    std::unique_ptr<AdsService> ads_;
};

} // namespace engine
