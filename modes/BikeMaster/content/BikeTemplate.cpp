// The template "Bike": its body, the rider's capsule tagged "Player", the water probe below, the chute box
// (off) and the course's death handling. The bicycle's drive, lean and rider figure come with the bicycle.
#include "modes/BikeMaster/content/BikeLayout.h"

#include "modes/BikeMaster/bike/PlayerBike.h"

#include "shell/datas/BuildConstants.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace BikeMaster {
namespace {

namespace Layers = shell::BuildConstants::Layers;
namespace L = layout;

void BuildBike(engine::GameObject& root) {
    root.name = "Bike";
    root.layer = Layers::Player;
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetMass(L::kBikeMass);
    body->SetDrag(L::kBikeDrag);
    body->SetAngularDrag(L::kBikeAngularDrag);
    body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);

    engine::GameObject* rider = engine::GameObject::Create("Rider", root.transform());
    rider->layer = Layers::Player;
    rider->tag = std::string(shell::BuildConstants::Tags::Player);
    auto* capsule = rider->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(L::kRiderRadius);
    capsule->SetHeight(L::kRiderHeight);
    capsule->SetCenter({0, L::kRiderHeight / 2, 0});

    engine::GameObject* probe = engine::GameObject::Create("WaterProbe", root.transform());
    probe->layer = Layers::Player;
    auto* sphere = probe->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(0.2f);
    sphere->SetIsTrigger(true);

    auto* chute = root.AddComponent<engine::BoxCollider>();
    chute->SetSize({0.8f, 1.2f, 1.6f});
    chute->SetCenter({0, 0.6f, 0});
    chute->SetEnabled(false);

    engine::GameObject* look = engine::GameObject::Create("LookAt", root.transform());
    look->transform()->SetLocalPosition({0, L::kLookAtHeight, 0});

    auto* bike = root.AddComponent<PlayerBike>();
    bike->LookAt = look->transform();
    bike->rb = body;
    bike->Collider = chute;
}

[[maybe_unused]] const bool registered = [] {
    engine::Templates::Register("Bike", BuildBike);
    return true;
}();

} // namespace
} // namespace BikeMaster
