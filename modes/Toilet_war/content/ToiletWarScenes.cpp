// The four level scenes: the same walled arena with each level's cover, the two camera men, and the
// match controller with its authored spots.
#include "modes/Toilet_war/CameraManTw/TwCameraManController.h"
#include "modes/Toilet_war/ToiletWarController.h"
#include "modes/Toilet_war/content/ToiletWarTemplates.h"
#include "modes/Toilet_war/content/ToiletWarLayout.h"

#include "shell/content/SceneBlocks.h"
#include "shell/content/SceneTable.h"
#include "shell/datas/BuildConstants.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <string>

namespace Toilet_war {
namespace {

namespace L = layout;
namespace Layers = shell::BuildConstants::Layers;
namespace Tags = shell::BuildConstants::Tags;

// Takes a centre in arena coordinates and shifts it by kOrigin, so {0, 1, 9} ends up at {0, 1,
// 309} in the world.
engine::GameObject* Block(const std::string& name, engine::Vector3 centre, engine::Vector3 size, int layer,
                          std::string_view tag, engine::Color color) {
    return shell::scenebuild::SolidBox(name, L::kOrigin + centre, size, layer, tag, color);
}

void Arena(int level) {
    shell::scenebuild::WalledSquare(L::kOrigin,
                                    {L::kFloorSize, L::kFloorThickness, L::kWallHeight, L::kWallThickness,
                                     engine::Color::FromHex(0x9FA8DAFF), engine::Color::FromHex(0x5C6BC0FF)});
    int i = 0;
    // A cover is given by its foot but the box by its middle, so it is raised by half its height:
    // a block 1.5 m tall goes up 0.75 m.
    for (const L::Cover& c : L::CoversOfLevel(level))
        Block("Cover" + std::to_string(++i), c.centre + engine::Vector3(0, c.size.y / 2, 0), c.size,
              Layers::Default, Tags::Untagged, engine::Color::FromHex(0xF4F1E8FF));

    auto* surface = engine::GameObject::Create("NavMesh")->AddComponent<engine::NavMeshSurface>();
    surface->voxelSize = L::kNavVoxel;
}

// Positions are local to the parent. The controller object stands at kOrigin, so the layout's
// values go in unshifted.
engine::Transform* Spot(const std::string& name, engine::Transform* parent, engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    return go->transform();
}

// The instance has no parent, so kOrigin is added here, unlike in Spot. Gives null when the
// template yields no object or the object has no controller.
TwCameraManController* CameraMan(const char* name, engine::Vector3 at) {
    engine::GameObject* go = engine::Instantiate(kCameraManTemplate, L::kOrigin + at, engine::Quat::identity);
    if (!go) return nullptr;
    go->name = name;
    auto* man = go->GetComponent<TwCameraManController>();
    // Stores the world position it was placed at, kOrigin included.
    if (man) man->PositionStart = go->transform()->position();
    return man;
}

void Controller() {
    engine::GameObject* go = engine::GameObject::Create("ToiletWarController");
    go->transform()->SetPosition(L::kOrigin);
    auto* c = go->AddComponent<ToiletWarController>();
    // This holder sits at the controller's own origin, so the anchors below it keep their layout
    // coordinates.
    engine::Transform* anchors = Spot("positionBotInMaps", go->transform(), {0, 0, 0});
    int i = 0;
    for (const engine::Vector3& at : L::kAnchors)
        c->positionBotInMaps.emplace_back(Spot("Anchor" + std::to_string(i++), anchors, at));
    c->playerStartPos = Spot("playerStartPos", go->transform(), L::kPlayerStart);
    // A camera man that could not be made is left out, so the list holds no null entries and may
    // be shorter than two.
    for (const auto& [name, at] :
         {std::pair{"CameraManA", L::kCameraManA}, std::pair{"CameraManB", L::kCameraManB}})
        if (auto* man = CameraMan(name, at)) c->listCameraManController.emplace_back(man);
    i = 0;
    for (const engine::Vector3& at : L::kHealBoxes)
        c->_listSpawnHealBox.emplace_back(Spot("SpawnHealBox" + std::to_string(i++), go->transform(), at));
}

// The level is a template argument, so each instance is a plain function taking a scene, the form
// SetBuilder is given for the four names below.
template <int Level> void BuildLevel(engine::Scene) {
    Arena(Level);
    Controller();
}

// The chain stops at the first SetBuilder that returns false, and the levels after it then stay
// unregistered.
const bool registered = shell::SceneTable::SetBuilder("ToiletWarLV1", BuildLevel<1>) &&
                        shell::SceneTable::SetBuilder("ToiletWarLV2", BuildLevel<2>) &&
                        shell::SceneTable::SetBuilder("ToiletWarLV3", BuildLevel<3>) &&
                        shell::SceneTable::SetBuilder("ToiletWarLV4", BuildLevel<4>);

} // namespace
} // namespace Toilet_war
