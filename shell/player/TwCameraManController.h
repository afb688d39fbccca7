#pragma once
#include "shell/datas/TWPoint.h"

#include "framework/core/TickableBehaviour.h"

namespace shell {

// A toilet-war camera-man ally as the shared player sees it when handing it a follow spot; the toilet war's
// own controller derives from it (ticked, as agents of the match are).
class TwCameraManController : public framework::TickableBehaviour {
public:
    engine::Ref<Toilet_war::CameraManTw::TWPoint> twPoint;
    bool IsProtected = true;
    // Activates the ally at its spot.
    virtual void SetSave() = 0;
};

} // namespace shell
