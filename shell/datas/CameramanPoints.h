#pragma once
#include "shell/datas/TWPoint.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <vector>

namespace shell::BuildConstants {

// The shared player's follow spots for camera-man allies (authored), from which it takes the next free one.
class CameramanPoints : public engine::Behaviour {
public:
    std::vector<engine::Ref<Toilet_war::CameraManTw::TWPoint>> points;

    // Fills `points` with the spots among the children (an authoring step; nothing calls it at run time).
    void GetPointInfo();
    // The first spot without a camera-man; 0 when all are taken or there are none.
    int GetIDMax() const;
    // points[GetIDMax()], or none (with an error) when the list is empty.
    Toilet_war::CameraManTw::TWPoint* GetPoint() const;
    void PlayerMove() {}
};

} // namespace shell::BuildConstants
