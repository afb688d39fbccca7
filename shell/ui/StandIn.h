#pragma once
#include "engine/core/Log.h"

#include <string>
#include <string_view>

namespace shell {

// What a stand-in panel does when called: one debug line naming the call. The panel's own behaviour
// comes with the work that builds it.
inline void StandInCall(std::string_view call) {
    engine::Debug::Log("{0}: not built yet", std::string(call));
}

} // namespace shell
