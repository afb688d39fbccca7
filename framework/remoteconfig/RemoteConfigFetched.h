#pragma once
#include "framework/core/GameEvent.h"

namespace framework {

// Made with the remote-configuration manager; nothing raises it.
class RemoteConfigFetched : public GameEvent {
public:
    bool IsSuccess = false;
};

} // namespace framework
