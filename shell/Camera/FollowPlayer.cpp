#include "shell/Camera/FollowPlayer.h"

#include "engine/core/Log.h"

namespace shell {

void FollowPlayer::ResetCam() {
    engine::Debug::Log("FollowPlayer.ResetCam: the rig has no cameras yet");
}

void FollowPlayer::OnWin() {
    engine::Debug::Log("FollowPlayer.OnWin: the rig has no win camera yet");
}

} // namespace shell
