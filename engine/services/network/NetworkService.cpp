/*
 * Maps reachability values to their enumerator names as static strings.
 */
#include "engine/services/network/NetworkService.h"

namespace engine {

const char* NetworkReachabilityName(NetworkReachability r) {
    switch (r) {
    case NetworkReachability::NotReachable:
        return "NotReachable";
    case NetworkReachability::ReachableViaCarrierDataNetwork:
        return "ReachableViaCarrierDataNetwork";
    case NetworkReachability::ReachableViaLocalAreaNetwork:
        return "ReachableViaLocalAreaNetwork";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "?";
}

} // namespace engine
