#pragma once

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

const char* NetworkReachabilityName(NetworkReachability r);

// Whether the device can reach the internet, and how.
class NetworkService {
public:
    virtual ~NetworkService() = default;
    virtual NetworkReachability reachability() const = 0;
    bool isReachable() const { return reachability() != NetworkReachability::NotReachable; }
};

} // namespace engine
