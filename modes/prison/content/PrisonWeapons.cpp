// The course's food template and its pick-ups, food boxes and breakables as the room builders place them.
#include "shell/content/SceneBlocks.h"
#include "modes/prison/content/PrisonWeapons.h"

#include "modes/prison/bots/Bot.h"
#include "modes/prison/weapons/Ammobox.h"
#include "modes/prison/weapons/Breakables.h"
#include "modes/prison/weapons/Bullet.h"

#include "shell/datas/BuildConstants.h"
#include "shell/player/Weapon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <array>
#include <string>

namespace prison::content {
namespace {
namespace Tags = shell::BuildConstants::Tags;
namespace Layers = shell::BuildConstants::Layers;
using engine::Color;
using engine::PrimitiveType;
using engine::Vector3;

constexpr float kBulletSpeed = 25;    // m/s
constexpr float kBulletRadius = 0.2f; // m, the trigger
constexpr float kSplashSize = 1.2f;   // m
constexpr float kTouchMargin = 0.6f;  // m the touch trigger of a breakable reaches past its body
constexpr Vector3 kPickUpTrigger{1, 1.4f, 1};
constexpr Vector3 kBoxSize{0.7f, 0.5f, 0.5f};

// Puts every model on the Ignore_Raycast layer, so that the looks do not get in the way of
// raycasts. A caller that wants otherwise changes the layer afterwards, as Breakable does.
engine::GameObject* Shape(PrimitiveType type, const std::string& name, engine::Transform* parent, Vector3 at,
                          Vector3 size, Color color) {
    return shell::scenebuild::Shape(type, name, parent, at, size, color, Layers::Ignore_Raycast);
}

// Each call adds another collider, so one object can carry both a solid box and a trigger.
// Breakable relies on this.
engine::BoxCollider* Box(engine::GameObject* go, Vector3 size, bool trigger, Vector3 centre = {0, 0, 0}) {
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetCenter(centre);
    box->SetIsTrigger(trigger);
    return box;
}

// The position is set in world space after parenting, so `at` does not depend on where the parent
// stands. Shapes and collider centres added later are relative to this object.
engine::GameObject* Placed(const char* name, engine::Transform* parent, Vector3 at, std::string_view tag,
                           int layer) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetPosition(at);
    go->tag = std::string(tag);
    go->layer = layer;
    return go;
}

// One row describes one kind of food: the model's name, its primitive, its size in metres and its
// colour as RGBA.
struct Food {
    const char* name;
    PrimitiveType shape;
    Vector3 size;
    std::uint32_t color;
};
// By BulletType.
constexpr std::array<Food, shell::Fennick_reskin::Bullet::kBulletTypes> kFoods{{
    {"Cake", PrimitiveType::Cylinder, {0.35f, 0.15f, 0.35f}, 0xF8BBD0FF},
    {"Chicken", PrimitiveType::Capsule, {0.25f, 0.2f, 0.25f}, 0xD7A86EFF},
    {"Fruit1", PrimitiveType::Sphere, {0.3f, 0.3f, 0.3f}, 0xE53935FF},
    {"Fruit2", PrimitiveType::Sphere, {0.25f, 0.3f, 0.25f}, 0xFDD835FF},
    {"Fruit3", PrimitiveType::Sphere, {0.3f, 0.25f, 0.3f}, 0x7CB342FF},
    {"Fuirt4", PrimitiveType::Sphere, {0.2f, 0.2f, 0.2f}, 0x8E24AAFF},
    {"Meat", PrimitiveType::Cube, {0.3f, 0.15f, 0.2f}, 0xA1453AFF},
    {"Orange", PrimitiveType::Sphere, {0.3f, 0.3f, 0.3f}, 0xFB8C00FF},
}};

// The pool's "_bullet": a gravity-free body with a small trigger, one model per food kind and the splash.
void BuildBullet(engine::GameObject& root) {
    root.name = kBulletTemplate;
    root.layer = Layers::Ignore_Raycast;
    auto* rb = root.AddComponent<engine::Rigidbody>();
    // Without gravity a thrown food keeps a straight line at its speed instead of dropping.
    rb->SetUseGravity(false);
    rb->SetMass(0.2f);
    auto* trigger = root.AddComponent<engine::SphereCollider>();
    trigger->SetRadius(kBulletRadius);
    trigger->SetIsTrigger(true);
    auto* bullet = root.AddComponent<Fennick_reskin::Bullet>();
    bullet->_rigidbody = rb;
    bullet->_collider = trigger;
    bullet->speed = kBulletSpeed;
    // The skins are added in table order, so an index into skins is a BulletType. Reordering
    // kFoods would give foods the wrong look. All start hidden, leaving the choice of one to the
    // bullet.
    for (const Food& f : kFoods) {
        engine::GameObject* skin =
            Shape(f.shape, f.name, root.transform(), {0, 0, 0}, f.size, Color::FromHex(f.color));
        skin->SetActive(false);
        bullet->skins.emplace_back(skin);
    }
    // The splash is a flattened ball, 1.2 m wide and 0.48 m high. It is kept apart from skins so
    // that it does not shift their indices.
    engine::GameObject* splash =
        Shape(PrimitiveType::Sphere, "ef_explo", root.transform(), {0, 0, 0},
              {kSplashSize, kSplashSize * 0.4f, kSplashSize}, Color::FromHex(0xFFCC80FF));
    splash->SetActive(false);
    bullet->ef_explo = splash;
}

// A few shards, hidden until the break.
engine::GameObject* Shards(engine::Transform* parent, Vector3 size, Color color) {
    // The shards share one parent, so a single switch shows or hides them all.
    engine::GameObject* effe = engine::GameObject::Create("effe", parent);
    effe->layer = Layers::Ignore_Raycast;
    const float s = 0.15f;
    for (int i = 0; i < 4; ++i) {
        // The remainder picks the side and the whole division below picks the row, making two
        // columns and two rows. For a size.x of 2, shard 3 gets x = 0.5 * 2 * 0.6 = 0.6 and y =
        // 0.1 + 1 * 0.2 = 0.3. The height does not depend on size.
        const float x = (static_cast<float>(i % 2) - 0.5f) * size.x * 0.6f;
        const float y = 0.1f + static_cast<float>(i / 2) * 0.2f;
        Shape(PrimitiveType::Cube, "shard", effe->transform(), {x, y, 0}, {s, s, s}, color);
    }
    effe->SetActive(false);
    return effe;
}

// A breakable's body: its mesh, a solid box and, wider, the trigger the player's swing touches.
template <class T> struct Built {
    T* breaks;
    // Handed back separately because DoorBreak and BreakBrick keep their renderer under different
    // field names, so the shared builder cannot store it.
    engine::MeshRenderer* mesh;
};

// T must be a component with the fields _collider and effe, which are filled in here. The rest is
// up to the caller.
template <class T>
Built<T> Breakable(const char* name, engine::Transform* parent, Vector3 at, Vector3 size,
                   std::string_view tag, Color color) {
    engine::GameObject* root = Placed(name, parent, at, tag, Layers::Default);
    // Raised by half the height so that the body stands on `at`: a door 2.4 m high has its centre
    // 1.2 m above it.
    const Vector3 centre{0, size.y / 2, 0};
    engine::GameObject* mesh = Shape(PrimitiveType::Cube, "mesh", root->transform(), centre, size, color);
    mesh->layer = Layers::Default;
    engine::BoxCollider* body = Box(root, size, false, centre);
    // The margin is added to the full width and depth, so the trigger reaches 0.3 m past each
    // side. A door of 0.15 by 2 m gets a trigger of 0.75 by 2.6 m, and the height stays the same.
    Box(root, size + Vector3{kTouchMargin, 0, kTouchMargin}, true, centre);
    auto* breaks = root->AddComponent<T>();
    // The component gets the solid box and not the trigger, so the two must not be swapped.
    breaks->_collider = body;
    breaks->effe = Shards(root->transform(), size, color);
    return {breaks, mesh->GetComponent<engine::MeshRenderer>()};
}

const bool registered = [] {
    // Only the builder is registered at program start. The bullet itself is made when the template
    // is asked for.
    engine::Templates::Register(kBulletTemplate, BuildBullet);
    return true;
}();

} // namespace

shell::Fennick_reskin::Weapon* MakeWeaponPickUp(engine::Transform* parent, const char* name, Vector3 at,
                                                shell::WeaponType type, engine::GameObject* other,
                                                bool isReward) {
    engine::GameObject* root = Placed(name, parent, at, Tags::Weapon, Layers::Ignore_Raycast);
    // The trigger is centred on the root, so it reaches 0.7 m above `at` and as far below.
    Box(root, kPickUpTrigger, true);
    switch (type) {
    case shell::WeaponType::Spoon:
        Shape(PrimitiveType::Capsule, "model", root->transform(), {0, 0.6f, 0}, {0.1f, 0.3f, 0.1f},
              Color::FromHex(0xCFD8DCFF));
        break;
    case shell::WeaponType::Pickaxe:
        Shape(PrimitiveType::Cube, "model", root->transform(), {0, 0.6f, 0}, {0.08f, 0.7f, 0.08f},
              Color::FromHex(0x8D6E63FF));
        break;
    // Every type other than the spoon and the pickaxe gets this cylinder, so a new weapon type
    // shows up with it until it has a case of its own.
    default:
        Shape(PrimitiveType::Cylinder, "model", root->transform(), {0, 0.6f, 0}, {0.3f, 0.5f, 0.3f},
              Color::FromHex(0x66BB6AFF));
        break;
    }
    auto* weapon = root->AddComponent<shell::Fennick_reskin::Weapon>();
    weapon->WeaponType = type;
    // May be null, which is the default, when nothing else goes with the pick-up.
    weapon->other = other;
    weapon->isReward = isReward;
    return weapon;
}

Fennick_reskin::Ammobox* MakeAmmobox(engine::Transform* parent, Vector3 at) {
    engine::GameObject* root = Placed("Ammobox", parent, at, Tags::Bullet, Layers::Ignore_Raycast);
    auto* box = root->AddComponent<Fennick_reskin::Ammobox>();
    box->_collider = Box(root, {1.2f, 1.2f, 1.2f}, true);
    constexpr std::uint32_t kLooks[] = {0xFFB74DFF, 0xAED581FF, 0xF06292FF};
    // The looks are the same box in three colours, raised by half its height to rest on the root's
    // level. All start hidden, so a box shows none of them until one is switched on.
    for (const std::uint32_t look : kLooks) {
        engine::GameObject* skin = Shape(PrimitiveType::Cube, "skin", root->transform(),
                                         {0, kBoxSize.y / 2, 0}, kBoxSize, Color::FromHex(look));
        skin->SetActive(false);
        box->skins.emplace_back(skin);
    }
    // Unlike the looks, this flat disc is left showing from the start.
    box->ef = Shape(PrimitiveType::Cylinder, "ef", root->transform(), {0, 0.02f, 0}, {1.1f, 0.02f, 1.1f},
                    Color::FromHex(0xFFF59DFF));
    return box;
}

Fennick_reskin::DoorBreak* MakeDoorBreak(engine::Transform* parent, Vector3 at, Vector3 size,
                                         engine::GameObject* spoon) {
    const auto [door, mesh] = Breakable<Fennick_reskin::DoorBreak>(
        "DoorBreak", parent, at, size, Tags::ObjBreak, Color::FromHex(0x8D6E63FF));
    door->_meshRenderer = mesh;
    // Stored as given, null included, so a door without a spoon is a normal case.
    door->spoon = spoon;
    return door;
}

Fennick_reskin::BreakBrick* MakeBreakBrick(engine::Transform* parent, Vector3 at, Vector3 size,
                                           Fennick_reskin::Bot* bot) {
    const auto [brick, mesh] = Breakable<Fennick_reskin::BreakBrick>(
        "BreakBrick", parent, at, size, Tags::ObjBreakPickAxe, Color::FromHex(0xB5543CFF));
    brick->mesh = mesh;
    // Without a bot the brick keeps its default bot fields and is just a wall to break.
    if (bot) {
        brick->bot = bot;
        brick->botObject = bot->gameObject();
        brick->shouldTriggerBot = true;
        // The bot is built active by its own maker and is switched off here, so it must exist
        // before the wall is made.
        bot->gameObject()->SetActive(false);
    }
    return brick;
}

} // namespace prison::content
