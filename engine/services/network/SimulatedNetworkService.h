#pragma once
#include "engine/services/network/NetworkService.h"

namespace engine {

// Reachability as the simulation says: the local network until a test or script switches it off.
class SimulatedNetworkService final : public NetworkService {
public:
    NetworkReachability reachability() const override { return reachability_; }
    void SetReachability(NetworkReachability r) { reachability_ = r; }

private:
    NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
};

} // namespace engine
