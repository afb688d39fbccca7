/*
 * Gives a player its weapon component and a set of hand props for each of its bodies. The
 * component's per-body list runs parallel to the outfit's `anim` list, and each entry's models run
 * parallel to the weapon enumeration, so both orders must be kept. The outfit's bodies must exist
 * before this is called.
 */
#include "shell/content/PlayerTemplate.h"

#include "shell/datas/BuildConstants.h"
#include "shell/player/AnimationEvent.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerOutFit.h"
#include "shell/player/PlayerWeapons.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace shell {
namespace {

namespace Layers = BuildConstants::Layers;
using engine::PrimitiveType;
using Fennick_reskin::WeaponInfo;

// What food shots can aim at: the course's walls and floors, and the chef's body.
constexpr int kAimLayers = Layers::DefaultMask | Layers::BotDamgeableMask;
// The figure's right hand at rest (it faces +z, +x is its right), in body space.
constexpr engine::Vector3 kRightHand{0.32f, 0.85f, 0.12f};

// `color` is packed as 0xRRGGBBAA, the form Color::FromHex takes.
struct ModelShape {
    const char* name;
    PrimitiveType shape;
    engine::Vector3 offset, size; // from the hand
    std::uint32_t color;
};

// One model per WeaponType after None, in enumeration order.
constexpr ModelShape kModels[] = {
    {"Spoon", PrimitiveType::Capsule, {0, 0.05f, 0.15f}, {0.06f, 0.2f, 0.06f}, 0xCFD8DCFF},
    {"BazookaFruit", PrimitiveType::Cylinder, {0, 0.25f, 0.05f}, {0.18f, 0.45f, 0.18f}, 0x66BB6AFF},
    {"BazookaRoket", PrimitiveType::Cylinder, {0, 0.25f, 0.05f}, {0.2f, 0.5f, 0.2f}, 0x546E7AFF},
    {"Robot", PrimitiveType::Cube, {0.05f, 0, 0.1f}, {0.16f, 0.16f, 0.4f}, 0x90A4AEFF},
    {"Pickaxe", PrimitiveType::Cube, {0, 0.1f, 0.15f}, {0.05f, 0.4f, 0.05f}, 0x8D6E63FF},
};

// Creates the hand under the body and hangs all props from it, so they move with the hand. The
// hand doubles as the hit point.
WeaponInfo BodyWeapons(engine::Transform* body) {
    WeaponInfo info;
    engine::GameObject* hand = engine::GameObject::Create("hit_point");
    hand->transform()->SetParent(body, false);
    hand->transform()->SetLocalPosition(kRightHand);
    hand->layer = Layers::Player;
    info.hit_point = hand->transform();
    info.weaponObj = PlayerProp(PrimitiveType::Cube, "weaponObj", hand->transform(), {0, 0, 0.1f},
                                {0.08f, 0.08f, 0.25f}, engine::Color::FromHex(0xB0BEC5FF));
    // The empty entry holds None's place, so the spoon lands at index 1 and the pickaxe at 5.
    // Without it every model would shift by one.
    info.weaponModels.emplace_back(); // None
    for (const ModelShape& m : kModels)
        info.weaponModels.emplace_back(PlayerProp(m.shape, m.name, hand->transform(), m.offset, m.size,
                                                  engine::Color::FromHex(m.color)));
    return info;
}

} // namespace

void AddPlayerWeapons(engine::GameObject& root, Fennick_reskin::PlayerOutFit& outFit) {
    auto* weapons = root.AddComponent<Fennick_reskin::PlayerWeapons>();
    weapons->layerMask = kAimLayers;
    weapons->playerOutFit = &outFit;
    // Looked up on the root, so the Player component has to be added before this call.
    weapons->Player = root.GetComponent<Fennick_reskin::Player>();
    for (const engine::Ref<engine::Animator>& body : outFit.anim) {
        // With bodies {a, none, c} the list still gets three entries, and c keeps index 2.
        if (!body) { // keeps the list indexed by body
            weapons->weaponInfo.emplace_back();
            continue;
        }
        weapons->weaponInfo.push_back(BodyWeapons(body->transform()));
        // Not every body needs an AnimationEvent; those that have one are pointed at the shared
        // weapon component.
        if (auto* events = body->gameObject()->GetComponent<Fennick_reskin::AnimationEvent>())
            events->_playerWeapon = weapons;
    }
}

} // namespace shell
