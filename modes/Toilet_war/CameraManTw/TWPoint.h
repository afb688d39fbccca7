#pragma once
// The follow spots are the shared player's; the mode names them as its own.
#include "shell/datas/TWPoint.h"

namespace Toilet_war::CameraManTw {
using shell::Toilet_war::CameraManTw::TWPoint;
} // namespace Toilet_war::CameraManTw
