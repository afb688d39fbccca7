/*
 * Plays an attribution service whose callbacks go through the delivery queue, with the app key
 * deciding which of them are queued.
 */
#include "engine/services/attribution/SimulatedAttributionService.h"

#include "engine/core/Log.h"

namespace engine {

SimulatedAttributionService::SimulatedAttributionService(std::string label) : label_(std::move(label)) {}

void SimulatedAttributionService::PreInitialize(const std::string& /*appKey*/) {
    preInitialized_ = true;
}

void SimulatedAttributionService::Initialize(const std::string& appKey, AttributionConfig config) {
    const bool hasKey = !appKey.empty();
    if (!hasKey) Debug::LogWarning("Attribution ({0}): no app key is set; nothing is attributed", label_);
    // Set at once, before the callback is delivered, so the getter can be true while onInitialized
    // is still pending.
    initialized_ = hasKey;
    delivery_.Later([hasKey, config] {
        if (config.onInitialized) config.onInitialized(hasKey ? kResultOk : kResultNoAppKey);
    });
    // The delay is taken from attributionSeconds now; changing it later does not affect this
    // delivery.
    if (hasKey && config.onAttribution)
        delivery_.Later([config] { config.onAttribution(kResultOk, R"({"network":"Organic"})"); },
                        Delay::Seconds(attributionSeconds));
}

} // namespace engine
