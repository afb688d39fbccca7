#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace shell::Toilet_war::CameraManTw {

// A spot where a toilet-war camera-man ally stands; `cameraManAI` is whoever stands there, or none. The
// toilet-war mode's camera-men take and leave spots.
class TWPoint : public engine::Behaviour {
public:
    engine::Ref<engine::Behaviour> cameraManAI;
};

} // namespace shell::Toilet_war::CameraManTw
