#pragma once

namespace shell {

// The remote-configuration parameter the game declares (no code reads its value).
struct RemoteConfigParameters {
    static constexpr const char* is_ios = "is_ios";
};

} // namespace shell
