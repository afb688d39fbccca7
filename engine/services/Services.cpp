/*
 * Finds the outside services of the current World and builds the simulated one when a kind is
 * asked for and its slot is still empty. Each getter passes a typed null pointer that only selects
 * a Resolve overload and is never dereferenced; Resolve then fills the slot through Ensure. A
 * service that Install has already put in the slot is returned as it is.
 */
#include "engine/services/Services.h"

#include "engine/services/ads/SimulatedAdsService.h"
#include "engine/services/analytics/SimulatedAnalyticsService.h"
#include "engine/services/attribution/SimulatedAttributionService.h"
#include "engine/services/device/SimulatedDeviceService.h"
#include "engine/services/messaging/SimulatedMessagingService.h"
#include "engine/services/network/SimulatedNetworkService.h"
#include "engine/services/remoteconfig/SimulatedRemoteConfigService.h"
#include "engine/services/review/SimulatedReviewService.h"
#include "engine/services/vibration/SimulatedVibrationService.h"

namespace engine {
namespace {

// The arguments matter only while the slot is empty; later calls return the stored object whatever
// they pass. The reference is good until the slot is replaced.
template <class Base, class Sim, class... A> Base& Ensure(std::unique_ptr<Base>& slot, A&&... args) {
    if (!slot) slot = std::make_unique<Sim>(std::forward<A>(args)...);
    return *slot;
}

} // namespace

Services::Services(World& /*world*/) {}
Services::~Services() = default;

// Looked up on every call, so the getters follow a change of the current World.
Services& Services::Current() {
    return World::Current().Get<Services>();
}

// As() comes through here too, so merely asking whether the ads service is of some type can create
// the simulated one.
AdsService& Services::Resolve(AdsService*) {
    return Ensure<AdsService, SimulatedAdsService>(ads_);
}
AnalyticsService& Services::Resolve(AnalyticsService*) {
    // The data directory is read on each call but reaches the service only when it is constructed.
    return Ensure<AnalyticsService, SimulatedAnalyticsService>(analytics_,
                                                               World::Current().options().dataDir);
}
RemoteConfigService& Services::Resolve(RemoteConfigService*) {
    return Ensure<RemoteConfigService, SimulatedRemoteConfigService>(remoteConfig_,
                                                                     World::Current().options().dataDir);
}
MessagingService& Services::Resolve(MessagingService*) {
    return Ensure<MessagingService, SimulatedMessagingService>(messaging_);
}
ReviewService& Services::Resolve(ReviewService*) {
    return Ensure<ReviewService, SimulatedReviewService>(review_);
}
VibrationService& Services::Resolve(VibrationService*) {
    return Ensure<VibrationService, SimulatedVibrationService>(vibration_);
}
DeviceService& Services::Resolve(DeviceService*) {
    return Ensure<DeviceService, SimulatedDeviceService>(device_);
}
NetworkService& Services::Resolve(NetworkService*) {
    return Ensure<NetworkService, SimulatedNetworkService>(network_);
}

AdsService& Services::Ads() {
    return Current().Resolve(static_cast<AdsService*>(nullptr));
}
AnalyticsService& Services::Analytics() {
    return Current().Resolve(static_cast<AnalyticsService*>(nullptr));
}
RemoteConfigService& Services::RemoteConfig() {
    return Current().Resolve(static_cast<RemoteConfigService*>(nullptr));
}
MessagingService& Services::Messaging() {
    return Current().Resolve(static_cast<MessagingService*>(nullptr));
}
ReviewService& Services::Review() {
    return Current().Resolve(static_cast<ReviewService*>(nullptr));
}
VibrationService& Services::Vibration() {
    return Current().Resolve(static_cast<VibrationService*>(nullptr));
}
DeviceService& Services::Device() {
    return Current().Resolve(static_cast<DeviceService*>(nullptr));
}
NetworkService& Services::Network() {
    return Current().Resolve(static_cast<NetworkService*>(nullptr));
}

// Two slots share one interface, so the id rather than a Resolve overload picks between them. Each
// slot is filled on its own and its service gets its own text, so asking for the first leaves the
// second unbuilt.
AttributionService& Services::Attribution(AttributionId id) {
    auto& slot = Current().attribution_[Index(id)];
    return Ensure<AttributionService, SimulatedAttributionService>(
        slot, id == AttributionId::First ? "first" : "second");
}

} // namespace engine
