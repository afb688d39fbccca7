// The pool's traffic car: a path-finding agent with ten bodies, one shown at a time, and no collider (the
// traffic never touches anyone).
#include "modes/Rezuv_Haven/Traffic/CarBotState.h"
#include "modes/Rezuv_Haven/Traffic/RawDataCarData.h"
#include "modes/Rezuv_Haven/content/HavenShapes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <array>

namespace Rezuv_Haven {
namespace {

using engine::Vector3;

// One body, built from two stacked boxes. Its place in kBodies becomes its index in listCarRandom,
// and so its row in the speed table; reordering one without the other gives bodies the wrong
// speeds.
struct Body {
    Vector3 size;  // the lower box, metres
    Vector3 cabin; // the upper box
    unsigned color;
};
// car1 to car10: hatchbacks, saloons, vans and a bus.
constexpr std::array<Body, kCarTypeCount> kBodies{{
    {{1.7f, 0.7f, 3.6f}, {1.5f, 0.6f, 1.8f}, 0xEF5350FF},
    {{1.8f, 0.7f, 4.2f}, {1.6f, 0.6f, 2.2f}, 0x42A5F5FF},
    {{1.8f, 0.8f, 4.4f}, {1.6f, 0.7f, 2.0f}, 0x66BB6AFF},
    {{1.9f, 1.4f, 4.8f}, {1.8f, 0.4f, 3.0f}, 0xFFCA28FF},
    {{1.7f, 0.6f, 3.9f}, {1.4f, 0.5f, 1.6f}, 0xAB47BCFF},
    {{2.0f, 1.6f, 5.2f}, {1.9f, 0.5f, 4.2f}, 0xFFFFFFFF},
    {{1.8f, 0.7f, 4.0f}, {1.6f, 0.6f, 2.0f}, 0x26C6DAFF},
    {{2.4f, 2.2f, 9.0f}, {2.3f, 0.3f, 8.6f}, 0xFF7043FF},
    {{1.8f, 0.9f, 4.6f}, {1.7f, 0.8f, 2.6f}, 0x8D6E63FF},
    {{1.6f, 0.6f, 3.4f}, {1.4f, 0.6f, 1.6f}, 0x78909CFF},
}};

void BuildTrafficCar(engine::GameObject& root) {
    root.name = "CarBotState";
    auto* agent = root.AddComponent<engine::NavMeshAgent>();
    agent->radius = 1.f;
    agent->height = 1.6f;
    agent->angularSpeed = 240.f;
    agent->acceleration = 12.f;
    auto* car = root.AddComponent<CarBotState>();
    // The car reaches its agent only through this reference; its states switch the agent on and
    // off and set its speed.
    car->navAgent = agent;
    int n = 0;
    for (const Body& b : kBodies) {
        // The counter goes up before use, so the names run from car1, one ahead of the list index.
        engine::GameObject* body = engine::GameObject::Create("car" + std::to_string(++n), root.transform());
        // The lower box starts 0.3 m above the root and the upper box sits on top of it. For car1,
        // 0.7 m high, the centre is at 0.65 and the box spans 0.3 to 1.0; its 0.6 m cabin is
        // centred at 1.3 and ends at 1.6.
        Shape(engine::PrimitiveType::Cube, "lower", body->transform(), {0, b.size.y / 2 + 0.3f, 0}, b.size, b.color);
        Shape(engine::PrimitiveType::Cube, "upper", body->transform(), {0, b.size.y + 0.3f + b.cabin.y / 2, -0.2f}, b.cabin, 0xCFD8DCFF);
        // All bodies start hidden; the idle state shows one when the car is enabled.
        body->SetActive(false);
        car->listCarRandom.push_back(body);
    }
}

// The lambda is called on the spot during static initialisation, so the template is known by its
// name before the pool asks for a car.
static const bool registered = [] {
    engine::Templates::Register("CarBotState", BuildTrafficCar);
    return true;
}();

} // namespace
} // namespace Rezuv_Haven
