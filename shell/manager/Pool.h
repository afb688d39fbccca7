#pragma once
#include <string>

namespace shell::Fennick_reskin {

// The shared template asset. So far it names the two templates that are made once without pooling: the
// shared player and the camera rig. The pooled kinds come with the pool's own work.
struct Pool {
    std::string player = "Player";
    std::string followPlayer = "FollowPlayer";
};

} // namespace shell::Fennick_reskin
