#include "modes/BikeMaster/content/BikeCourse.h"
#include "modes/BikeMaster/content/BikeLayout.h"

#include "modes/BikeMaster/BikeMasterController.h"
#include "modes/BikeMaster/checkpoints/CheckPointBike.h"
#include "modes/BikeMaster/checkpoints/CheckPointControllerBike.h"

#include "shell/datas/BuildConstants.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <string>

namespace BikeMaster {
namespace {

namespace Layers = shell::BuildConstants::Layers;
namespace Tags = shell::BuildConstants::Tags;
namespace L = layout;
using engine::Vector3;

engine::GameObject* Slab(const std::string& name, Vector3 centre, Vector3 size, int layer,
                         std::string_view tag, engine::Color color, bool trigger = false) {
    engine::GameObject* go = engine::CreatePrimitive(engine::PrimitiveType::Cube, name);
    go->transform()->SetPosition(L::kCourseOrigin + centre);
    go->transform()->SetLocalScale(size);
    go->layer = layer;
    go->tag = std::string(tag);
    go->GetComponent<engine::MeshRenderer>()->SetMaterial(engine::Material::Create(color));
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize({1, 1, 1});
    box->SetIsTrigger(trigger);
    return go;
}

// A respawn spot with its arch 3 m ahead and its two flags.
CheckPointBike* Checkpoint(int i, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create("spot_" + std::to_string(i), parent);
    go->transform()->SetPosition(L::kCourseOrigin +
                                 Vector3(0, 0, L::kCheckpointSpacing * static_cast<float>(i)));
    engine::GameObject* arch = engine::GameObject::Create("arch", go->transform());
    arch->transform()->SetLocalPosition({0, L::kArchSize.y / 2, L::kArchAhead});
    auto* box = arch->AddComponent<engine::BoxCollider>();
    box->SetSize(L::kArchSize);
    box->SetIsTrigger(true);
    // The arch's touches reach the checkpoint on the spot through the spot's body.
    go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    auto* cp = go->AddComponent<CheckPointBike>();
    cp->SetID(i);
    auto flag = [&](const char* name, engine::Color color) {
        engine::GameObject* f = engine::CreatePrimitive(engine::PrimitiveType::Cube, name, arch->transform());
        f->transform()->SetLocalPosition({L::kRoadWidth / 2, 1.5f, 0});
        f->transform()->SetLocalScale({0.2f, 3, 0.2f});
        f->GetComponent<engine::MeshRenderer>()->SetMaterial(engine::Material::Create(color));
        return f;
    };
    cp->redFlag = flag("redFlag", engine::Color::FromHex(0xE53935FF));
    cp->greenFlag = flag("greenFlag", engine::Color::FromHex(0x43A047FF));
    cp->vfxComplete = engine::GameObject::Create("vfxComplete", arch->transform());
    return cp;
}

} // namespace

void BuildBikeCourse(engine::Scene) {
    const float length = L::kCheckpointSpacing * L::kCheckpoints;
    Slab("Water", {0, -2, length / 2}, {60, 1, length + 60}, Layers::Water, Tags::GroundDie,
         engine::Color::FromHex(0x4FC3F7FF), true);
    Slab("Road", {0, -0.25f, length / 2 - 5}, {L::kRoadWidth, 0.5f, length + 10}, Layers::Ground,
         Tags::Ground, engine::Color::FromHex(0x9E9E9EFF));

    engine::GameObject* list = engine::GameObject::Create("CheckPointControllerBike");
    list->SetActive(false);
    auto* checkpoints = list->AddComponent<CheckPointControllerBike>();
    for (int i = 0; i < L::kCheckpoints; ++i)
        checkpoints->listCheckPoint.emplace_back(Checkpoint(i, list->transform()));
    checkpoints->Validate();

    engine::GameObject* go = engine::GameObject::Create("BikeMasterController");
    go->SetActive(false);
    auto* controller = go->AddComponent<BikeMasterController>();
    controller->GameType = shell::GameType::BikeMaster;
    controller->checkPointControllerBike = checkpoints;
    go->SetActive(true);
    list->SetActive(true);
}

} // namespace BikeMaster
