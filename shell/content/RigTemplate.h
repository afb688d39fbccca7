#pragma once

namespace shell {

// The camera rig template ("FollowPlayer", Pool.followPlayer): root, po, p1 and the main camera.
void RegisterRigTemplate();

} // namespace shell
