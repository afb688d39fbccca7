#pragma once
#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace Rezuv_Haven {

class DusklinCarController;

// A drivable car's authoring (assets/Rezuv_Haven/cars.json): where it stands and how it drives.
struct CarTuning {
    std::string name = "Car";
    engine::Vector3 position{0, 0, 0}; // of its foot; in the file, from the town's centre
    float yaw = 0;                     // degrees; 0 faces +z
    engine::Color color = engine::Color::FromHex(0xE53935FF);
    int maxSpeed = 60, maxReverseSpeed = 20, accelerationMultiplier = 4, maxSteeringAngle = 27;
    float steeringSpeed = 0.5f;
    int brakeForce = 350, decelerationMultiplier = 2, handbrakeDriftMultiplier = 5;
    engine::Vector3 bodyMassCenter{0, 0.3f, 0}; // the centre of mass above the car's foot
    float mass = 800;          // kg
    float wheelRadius = 0.35f; // metres
};

// The drivable cars of the town; an unreadable file is reported and gives none.
std::vector<CarTuning> LoadCarTunings();

// A car under `parent`: body, four wheel colliders, its camera, arrow and outline, the controller with the
// driving panel's speed label. The driving buttons are handed over when the player gets in.
DusklinCarController* BuildDrivableCar(engine::Transform* parent, const CarTuning& tuning);

} // namespace Rezuv_Haven
