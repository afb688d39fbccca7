/*
 * Turns a map index and a disguise number into a coloured primitive that stands on a given point.
 * LookOf pairs a form shared by the maps with the map's own colour, and MorphModel builds the
 * object from that look and tags it with an ItemMorph, so whatever uses the same two numbers looks
 * the same.
 */
#include "shell/content/SceneBlocks.h"
#include "modes/HideAndSeek/content/HideAndSeekProps.h"

#include "modes/HideAndSeek/map/ItemMorph.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <array>

namespace HideAndSeek {
namespace {

using engine::Color;
using engine::PrimitiveType;

// A house, a yard and a storeroom: the same eight shapes in each map's own colours.
constexpr std::array<std::array<std::uint32_t, 8>, 3> kColors{{
    {0x8D6E63FF, 0xFFB74DFF, 0x4FC3F7FF, 0xE57373FF, 0x81C784FF, 0xBA68C8FF, 0xFFF176FF, 0x90A4AEFF},
    {0x6D4C41FF, 0x43A047FF, 0xFF7043FF, 0x29B6F6FF, 0xFDD835FF, 0x8E24AAFF, 0x00897BFF, 0xD81B60FF},
    {0xA1887FFF, 0x78909CFF, 0xFFCA28FF, 0x5C6BC0FF, 0x26A69AFF, 0xEF5350FF, 0x9CCC65FF, 0x7E57C2FF},
}};

struct Form {
    PrimitiveType shape;
    engine::Vector3 size;
};
constexpr std::array<Form, 8> kForms{{
    {PrimitiveType::Cube, {1.0f, 1.0f, 1.0f}},     // crate
    {PrimitiveType::Cylinder, {0.8f, 0.6f, 0.8f}}, // barrel
    {PrimitiveType::Sphere, {0.9f, 0.9f, 0.9f}},   // ball
    {PrimitiveType::Cube, {1.4f, 0.7f, 0.8f}},     // chest
    {PrimitiveType::Cylinder, {0.5f, 0.9f, 0.5f}}, // post
    {PrimitiveType::Cube, {0.6f, 1.5f, 0.6f}},     // cabinet
    {PrimitiveType::Capsule, {0.7f, 0.6f, 0.7f}},  // sack
    {PrimitiveType::Cube, {1.6f, 0.4f, 1.0f}},     // bench
}};

} // namespace

// The number n counts from 1, so n 1 reads entry 0 and n 9 wraps back to it; map 3 wraps to map 0.
// An n below 1 or a negative map would index outside the tables.
PropLook LookOf(int map, int n) {
    const Form& form = kForms[static_cast<std::size_t>((n - 1) % 8)];
    return {
        form.shape, form.size,
        Color::FromHex(kColors[static_cast<std::size_t>(map % 3)][static_cast<std::size_t>((n - 1) % 8)])};
}

engine::GameObject* Shape(PrimitiveType shape, const std::string& name, engine::Transform* parent,
                          engine::Vector3 centre, engine::Vector3 size, Color color) {
    return shell::scenebuild::Shape(shape, name, parent, centre, size, color);
}

engine::GameObject* MorphModel(const std::string& name, engine::Transform* parent, int map, int n,
                               engine::Vector3 at, int layer) {
    const PropLook look = LookOf(map, n);
    // Cylinders and capsules are two units tall at scale 1, the others one.
    const float height = look.shape == PrimitiveType::Cylinder || look.shape == PrimitiveType::Capsule
                             ? look.size.y * 2
                             : look.size.y;
    // Primitives are placed by their centre, so it is raised by half the height. A barrel of size
    // y 0.6 is 1.2 tall and its centre goes 0.6 above the point; a crate's goes 0.5 above.
    engine::GameObject* go =
        Shape(look.shape, name, parent, at + engine::Vector3(0, height / 2, 0), look.size, look.color);
    go->layer = layer;
    auto* item = go->AddComponent<ItemMorph>();
    item->objMorph = ObjMorphOf(n);
    // The map number is stored as given, without the wrap that LookOf applies to the colours.
    item->mapType = static_cast<MapType>(map);
    return go;
}

} // namespace HideAndSeek
