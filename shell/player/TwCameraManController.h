#pragma once
#include "shell/datas/TWPoint.h"

#include "engine/core/Behaviour.h"

namespace shell {

// A toilet-war camera-man ally as the shared player sees it when handing it a follow spot; the toilet war's
// own controller derives from it.
class TwCameraManController : public engine::Behaviour {
public:
    engine::Ref<Toilet_war::CameraManTw::TWPoint> twPoint;
    bool IsProtected = true;
    // Activates the ally at its spot.
    virtual void SetSave() = 0;
};

} // namespace shell
