#pragma once
#include "engine/core/Behaviour.h"

#include <string>

namespace shell {

// Starts the second attribution service when it starts. The app key is a secret: it is never logged.
class AttributionSDK : public engine::Behaviour {
public:
    std::string AppKey; // authored

    void Start() override;
};

} // namespace shell
