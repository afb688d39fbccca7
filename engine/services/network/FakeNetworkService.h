#pragma once
#include "engine/services/FakeScript.h"
#include "engine/services/network/NetworkService.h"

namespace engine {

// Reachability for tests: whatever `value` holds; every question is recorded in `script`.
class FakeNetworkService final : public NetworkService {
public:
    NetworkReachability value = NetworkReachability::ReachableViaLocalAreaNetwork;
    mutable FakeScript script;

    NetworkReachability reachability() const override {
        script.Call("reachability");
        return value;
    }
};

} // namespace engine
