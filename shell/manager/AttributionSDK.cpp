/*
 * Starts the second attribution service: PreInitialize comes first, then Initialize with the same
 * app key. The two callbacks only log the result codes they receive.
 */
#include "shell/manager/AttributionSDK.h"

#include "engine/core/Log.h"
#include "engine/services/Services.h"

namespace shell {

void AttributionSDK::Start() {
    engine::AttributionService& service = engine::Services::Attribution(engine::AttributionId::Second);
    service.PreInitialize(AppKey);
    engine::AttributionConfig config;
    // The string argument is left unnamed and stays out of the log.
    config.onAttribution = [](int resultCode, const std::string&) {
        engine::Debug::Log("Attribution callback: code {0}", resultCode);
    };
    config.onInitialized = [](int resultCode) {
        engine::Debug::Log("Attribution initialised: code {0}", resultCode);
    };
    service.Initialize(AppKey, std::move(config));
}

} // namespace shell
