// The toilet war's templates: in the pool the boss toilets (two melee, one fireball thrower), the online
// bot, the heal box, the fireball, the missile and the hit effects; the camera man the level scenes place.
#include "shell/content/SceneBlocks.h"
#include "modes/Toilet_war/BotTw/AIBoss/TWBossAnimator.h"
#include "modes/Toilet_war/BotTw/AIBoss/TWBossToiletDamageable.h"
#include "modes/Toilet_war/BotTw/AIBoss/TwBossToiletController.h"
#include "modes/Toilet_war/BotTw/BotOnline/TWBotOnlineController.h"
#include "modes/Toilet_war/BotTw/BotOnline/TWBotToiletOnlineDamageable.h"
#include "modes/Toilet_war/CameraManTw/CameraManDamageable.h"
#include "modes/Toilet_war/CameraManTw/RadialProcess.h"
#include "modes/Toilet_war/CameraManTw/TwCameraManAnimator.h"
#include "modes/Toilet_war/CameraManTw/TwCameraManController.h"
#include "modes/Toilet_war/Object/TWHealBox.h"
#include "modes/Toilet_war/TWFireBall.h"
#include "modes/Toilet_war/TWHitEffect.h"
#include "modes/Toilet_war/TWMissile.h"
#include "modes/Toilet_war/ToiletWarController.h"
#include "modes/Toilet_war/UI/FowrdCamera.h"
#include "modes/Toilet_war/UI/TWHealBarBoss.h"
#include "modes/Toilet_war/content/ToiletWarTemplates.h"

#include "shell/datas/BuildConstants.h"
#include "shell/player/PlayerAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/CharacterFigure.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

#include <memory>

namespace Toilet_war {
namespace {

namespace Layers = shell::BuildConstants::Layers;
namespace Tags = shell::BuildConstants::Tags;
using engine::AnimatorConditionMode;

// Shared by the bosses' search and by their fireballs, so that what a boss aims at is also what
// its shot can hit.
constexpr int kTargetMask = Layers::PlayerMask | Layers::BotDamgeableMask;
// The height serves bosses and figures alike; the radius is for bosses, as figures use 0.35.
constexpr float kBodyHeight = 1.8f, kBodyRadius = 0.5f;
constexpr float kAgentSpeed = 3.5f;
constexpr float kBotSpeed = 4;
constexpr float kCameraManSpeed = 5;

// What differs between the boss templates; the rest is fixed in BuildBoss. The scale enlarges the
// whole object, while the two ranges are passed on unscaled.
struct BossLook {
    const char* name;
    ToiletAttackType attackType;
    float rangeMove, rangeAtk;
    engine::Color head;
    float scale;
};

// Built on the first call and then shared by the bosses, so a change to this graph reaches each of
// them. A trigger has the same name as the state it enters.
std::shared_ptr<engine::AnimatorController> BossController() {
    static const std::shared_ptr<engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("TwBoss");
        c->AddTrigger("Idle").AddTrigger("Move").AddTrigger("Attack").AddTrigger("Die").AddBool("is_attack");
        engine::AnimatorControllerLayer& base = c->AddLayer("Base Layer", 1);
        base.AddState("Idle", 1, true);
        base.AddState("Move", 0.6f, true);
        // Plays once and, at exit time 1, the end of the clip, falls back to Idle without needing
        // a trigger.
        base.AddState("Attack", 0.6f).AddTransition("Idle").ExitTime(1);
        // Has no transition of its own, so the pose holds until one of the triggers below fires.
        base.AddState("Die", 1);
        base.AddAnyStateTransition("Idle").When("Idle", AnimatorConditionMode::If).Duration(0.1f);
        base.AddAnyStateTransition("Move").When("Move", AnimatorConditionMode::If).Duration(0.1f);
        // Blends in over half the time of the others, so that the hit is not delayed by the
        // previous pose.
        base.AddAnyStateTransition("Attack").When("Attack", AnimatorConditionMode::If).Duration(0.05f);
        base.AddAnyStateTransition("Die").When("Die", AnimatorConditionMode::If).Duration(0.1f);
        return c;
    }();
    return controller;
}

// Hands back the shape so that callers can turn it or add components to it; the ring and the lens
// below rely on this.
engine::GameObject* Part(engine::PrimitiveType shape, const char* name, engine::Transform* parent,
                         engine::Vector3 at, engine::Vector3 size, engine::Color color) {
    return shell::scenebuild::Shape(shape, name, parent, at, size, color);
}

// An empty child that marks a spot in the parent's local space. It moves, turns and scales with
// the agent: 0.9 up on a boss of scale 1.25 is 1.125 m.
engine::Transform* Point(const char* name, engine::Transform* parent, engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    return go->transform();
}

// A world-space canvas over an agent that faces the screen.
engine::Canvas* Overhead(const char* name, engine::Transform* root, float height) {
    engine::Canvas* canvas = engine::UIFactory::CreateCanvas(name, 0);
    canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    // The parent comes first because the position and scale set next are local to it.
    canvas->transform()->SetParent(root, false);
    canvas->transform()->SetLocalPosition({0, height, 0});
    // One canvas unit becomes 0.01 m, so a bar 140 wide measures 1.4 m over an agent of scale 1.
    canvas->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    canvas->gameObject()->AddComponent<FowrdCamera>();
    return canvas;
}

// The bar over the agent, on `holder`; its group is its first child.
TWHealBarBoss* HealBar(engine::GameObject* holder, engine::Color fillColor) {
    // The component sits on the holder and not on the group, so hiding the group through
    // ShowHealBar leaves the component's own object active.
    auto* bar = holder->AddComponent<TWHealBarBoss>();
    engine::Image* back = engine::UIFactory::CreateImage("groupHpBar", holder->transform(), "White",
                                                         engine::Color::FromHex(0x1A2444FF));
    back->gameObject()->GetComponent<engine::RectTransform>()->SetSizeDelta({140, 18});
    engine::Image* fill = engine::UIFactory::CreateImage("healBar", back->transform(), "White", fillColor);
    // The filled type is what makes SetFillAmount crop the image. It has the same size as its
    // background, so a full bar covers it.
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill->gameObject()->GetComponent<engine::RectTransform>()->SetSizeDelta({140, 18});
    bar->groupHpBar = back->gameObject();
    bar->healBar = fill;
    return bar;
}

// Puts body, agent, model, controller and damageable on one root. The parts are made before the
// controller that points at them, so keep that order when adding one.
void BuildBoss(engine::GameObject& root, const BossLook& look) {
    root.name = look.name;
    root.tag = std::string(Tags::Boss);
    root.layer = Layers::BotToilet;
    engine::Transform* t = root.transform();
    t->SetLocalScale({look.scale, look.scale, look.scale});

    auto* rb = root.AddComponent<engine::Rigidbody>();
    // Physics and gravity do not push the body; moving it is left to the agent.
    rb->SetIsKinematic(true);
    rb->SetUseGravity(false);
    auto* body = root.AddComponent<engine::CapsuleCollider>();
    body->SetRadius(kBodyRadius);
    body->SetHeight(kBodyHeight);
    // Half the height puts the lower end of the capsule at the root's origin, so the boss stands
    // on the floor.
    body->SetCenter({0, kBodyHeight / 2, 0});
    auto* agent = root.AddComponent<engine::NavMeshAgent>();
    agent->speed = kAgentSpeed;
    // The agent's size is multiplied by the scale here, while the capsule above keeps plain local
    // values and grows with the transform. At scale 1.25 the agent gets a radius of 0.625 and a
    // height of 2.25.
    agent->radius = kBodyRadius * look.scale;
    agent->height = kBodyHeight * look.scale;
    agent->stoppingDistance = 0.5f;

    engine::GameObject* model = engine::GameObject::Create("Model", t);
    const engine::Color porcelain = engine::Color::FromHex(0xF5F5F5FF);
    Part(engine::PrimitiveType::Cylinder, "Bowl", model->transform(), {0, 0.35f, 0.1f}, {0.9f, 0.35f, 1.0f},
         porcelain);
    Part(engine::PrimitiveType::Cube, "Tank", model->transform(), {0, 0.95f, -0.35f}, {0.8f, 0.9f, 0.3f},
         porcelain);
    Part(engine::PrimitiveType::Cylinder, "Lid", model->transform(), {0, 0.72f, 0.1f}, {0.95f, 0.04f, 1.05f},
         engine::Color::FromHex(0xB0BEC5FF));
    Part(engine::PrimitiveType::Sphere, "Head", model->transform(), {0, 1.05f, 0.15f}, {0.55f, 0.55f, 0.55f},
         look.head);
    // The animator lives on the model child, and the component on the root reaches it through the
    // pointer set below.
    auto* animator = model->AddComponent<engine::Animator>(BossController());
    auto* bossAnimator = root.AddComponent<TWBossAnimator>();
    bossAnimator->animator = animator;

    auto* boss = root.AddComponent<TwBossToiletController>();
    boss->attackType = look.attackType;
    boss->rangeMove = look.rangeMove;
    boss->rangeAtk = look.rangeAtk;
    // Limits the targets to the layers of the player and the online bots.
    boss->layerMask = kTargetMask;
    boss->agent = agent;
    boss->animator = bossAnimator;
    boss->collider = body;
    boss->centerPos = Point("centerPos", t, {0, 0.9f, 0});
    // The canvas object itself carries the bar here, whereas the bot and the camera man put it on
    // a child of their canvas.
    boss->healthBar =
        HealBar(Overhead("TWHealBarBoss", t, 2.1f)->gameObject(), engine::Color::FromHex(0xE53935FF));
    auto* damageable = root.AddComponent<TWBossToiletDamageable>();
    damageable->targetPoint = Point("targetPoint", t, {0, 1.0f, 0});
    // Lies 0.6 in front of the centre, just outside the capsule's radius of 0.5, both before
    // scaling.
    damageable->attackPoint = Point("attackPoint", t, {0, 1.2f, 0.6f});
}

// The parameter names of a figure's animation controller; a win pose only where `win` is named.
struct FigureParams {
    const char* name;
    const char* isMove;
    const char* idle;
    const char* dead;
    const char* attack;
    const char* win;
};

// The state names are fixed and the parameter names vary, so one graph serves components that set
// differently named parameters. Each call builds a new controller; the two functions below keep
// theirs in a static.
std::shared_ptr<engine::AnimatorController> FigureController(const FigureParams& p) {
    auto c = std::make_shared<engine::AnimatorController>(p.name);
    c->AddTrigger(p.idle).AddTrigger(p.dead).AddTrigger(p.attack).AddBool(p.isMove);
    engine::AnimatorControllerLayer& base = c->AddLayer("Base Layer", 1);
    // Idle and Run follow the move flag in both directions, while the other states are entered by
    // triggers. Transitions name their target as text, which is why Run can be used before it is
    // added.
    base.AddState("Idle", 1, true).AddTransition("Run").When(p.isMove, AnimatorConditionMode::If);
    base.AddState("Run", 0.6f, true).AddTransition("Idle").When(p.isMove, AnimatorConditionMode::IfNot);
    // Returns to Idle by itself at the end of the clip; from there a move flag that is still set
    // leads on to Run.
    base.AddState("Attack", 0.6f).AddTransition("Idle").ExitTime(1);
    base.AddState("Dead", 1);
    base.AddAnyStateTransition("Dead").When(p.dead, AnimatorConditionMode::If).Duration(0.1f);
    base.AddAnyStateTransition("Idle").When(p.idle, AnimatorConditionMode::If).Duration(0.1f);
    base.AddAnyStateTransition("Attack").When(p.attack, AnimatorConditionMode::If).Duration(0.05f);
    // With a null name neither the trigger nor the state is created, so nothing may ask such a
    // figure to win.
    if (p.win) {
        c->AddTrigger(p.win);
        base.AddState("Win", 1, true);
        base.AddAnyStateTransition("Win").When(p.win, AnimatorConditionMode::If).Duration(0.1f);
    }
    return c;
}

std::shared_ptr<engine::AnimatorController> BotController() {
    // Here is_attack is a trigger, while BossController declares a bool of that name. The
    // arguments follow the order of the fields in FigureParams, and nullptr leaves out the win
    // pose.
    static const auto controller =
        FigureController({"TwBotOnline", "isMove", "Idle", "Dead", "is_attack", nullptr});
    return controller;
}

std::shared_ptr<engine::AnimatorController> CameraManController() {
    // The names differ from the bot's even in case, IsMove against isMove, so they cannot be
    // swapped between the two figures.
    static const auto controller =
        FigureController({"TwCameraMan", "IsMove", "Idle", "Die", "Attack", "Win"});
    return controller;
}

// The parts a caller still has to wire into its own controller. The agent sits on the root and the
// animator on the Body child.
struct FigureBody {
    engine::NavMeshAgent* agent;
    engine::Animator* animator;
};

// A walking figure in its colours: a kinematic body with a 0.35 m capsule, its agent, and the figure
// under "Body".
FigureBody Figure(engine::GameObject& root, float speed, float stoppingDistance,
                  std::shared_ptr<engine::AnimatorController> controller, engine::Color shirt,
                  engine::Color trousers) {
    auto* rb = root.AddComponent<engine::Rigidbody>();
    rb->SetIsKinematic(true);
    rb->SetUseGravity(false);
    auto* body = root.AddComponent<engine::CapsuleCollider>();
    body->SetRadius(0.35f);
    body->SetHeight(kBodyHeight);
    // Centred at 0.9 for a height of 1.8, which puts the capsule's foot at the root's origin.
    body->SetCenter({0, kBodyHeight / 2, 0});
    auto* agent = root.AddComponent<engine::NavMeshAgent>();
    agent->speed = speed;
    agent->radius = 0.35f;
    agent->height = kBodyHeight;
    agent->stoppingDistance = stoppingDistance;
    engine::GameObject* model = engine::GameObject::Create("Body", root.transform());
    auto* animator = model->AddComponent<engine::Animator>(std::move(controller));
    engine::CharacterFigure::Colors colors;
    colors.shirt = shirt;
    colors.trousers = trousers;
    model->AddComponent<engine::CharacterFigure>(colors)->animator = animator;
    return {agent, animator};
}

// An online bot: a figure in its own colours on the layer the bosses search, with its name and bar over
// its head.
void BuildBot(engine::GameObject& root) {
    root.name = kBotTemplate;
    root.tag = std::string(Tags::Bot);
    root.layer = Layers::BotDamgeable;
    engine::Transform* t = root.transform();
    const auto [agent, animator] =
        Figure(root, kBotSpeed, 0.5f, BotController(), engine::Color::FromHex(0x66BB6AFF),
               engine::Color::FromHex(0x5D4037FF));
    // The player's animation component also drives the bot, working on the graph from
    // BotController.
    auto* figure = root.AddComponent<shell::Fennick_reskin::PlayerAnimator>();
    figure->animator = animator;

    auto* bot = root.AddComponent<TWBotOnlineController>();
    bot->MaxHp = 3;
    bot->rangeAtk = 1.6f;
    bot->rangeMove = 8;
    // The reverse of kTargetMask: bots look for the layer BuildBoss puts bosses on, and bosses
    // look for the bots' layer and the player's.
    bot->layerMask = Layers::BotToiletMask;
    bot->agent = agent;
    bot->animator = figure;
    bot->centerPos = Point("centerPos", t, {0, 0.9f, 0});
    engine::Canvas* overhead = Overhead("Overhead", t, 2.1f);
    // The bar has a holder of its own beside the name, so hiding the bar's group leaves the name
    // visible.
    engine::GameObject* holder = engine::UIFactory::CreateObject("TWHealBarBoss", overhead->transform());
    bot->healthBar = HealBar(holder, engine::Color::FromHex(0x43A047FF));
    engine::Text* name = engine::UIFactory::CreateText("txtName", overhead->transform(), "", 28);
    // At the canvas scale of 0.01 this is 0.3 m above the middle of the bar.
    name->transform()->SetLocalPosition({0, 30, 0});
    bot->txtName = name;
    root.AddComponent<TWBotToiletOnlineDamageable>();
}

// The unlock ring on the floor of a 1.5 m zone.
RadialProcess* Ring(engine::Transform* parent) {
    // A width of 3 matches the 1.5 m radius of the trigger zones in BuildHealBox and
    // BuildCameraMan; change them together, or the ring no longer shows where the zone ends.
    engine::GameObject* ring = Part(engine::PrimitiveType::Cylinder, "RadialProcess", parent, {0, 0.02f, 0},
                                    {3, 0.01f, 3}, engine::Color{1, 1, 1, 0.4f});
    auto* process = ring->AddComponent<RadialProcess>();
    // Despite the field's name this is the mesh renderer of the cylinder, so the ring has to
    // remain a mesh shape.
    process->spriteRenderer = ring->GetComponent<engine::MeshRenderer>();
    return process;
}

// A heal box: a crate in a 1.5 m trigger zone with its unlock ring on the floor.
void BuildHealBox(engine::GameObject& root) {
    root.name = kHealBoxTemplate;
    root.layer = Layers::HealBox;
    auto* rb = root.AddComponent<engine::Rigidbody>();
    rb->SetIsKinematic(true);
    rb->SetUseGravity(false);
    auto* zone = root.AddComponent<engine::SphereCollider>();
    zone->SetRadius(1.5f);
    zone->SetIsTrigger(true);
    // Centred at half its height of 0.6, so that it rests on the floor.
    Part(engine::PrimitiveType::Cube, "Crate", root.transform(), {0, 0.3f, 0}, {0.6f, 0.6f, 0.6f},
         engine::Color::FromHex(0x66BB6AFF));
    // A plate 0.02 thick around 0.61 reaches from 0.60 to 0.62, so it lies right on the crate's
    // top face.
    Part(engine::PrimitiveType::Cube, "Cross", root.transform(), {0, 0.61f, 0}, {0.4f, 0.02f, 0.12f},
         engine::Color::white());
    root.AddComponent<TWHealBox>()->radialProcess = Ring(root.transform());
}

// A camera man: a figure with a camera for a head in a green 1.5 m zone with its ring and, while its
// unlock is free, a marker over it. Its agent stays off until the unlock; it keeps out of the bake.
void BuildCameraMan(engine::GameObject& root) {
    root.name = kCameraManTemplate;
    // This layer is not in kTargetMask, so as built the bosses' mask leaves a camera man out.
    root.layer = Layers::Default;
    engine::Transform* t = root.transform();
    const auto [agent, animator] =
        Figure(root, kCameraManSpeed, 0.3f, CameraManController(), engine::Color::FromHex(0x37474FFF),
               engine::Color::FromHex(0x263238FF));
    // Figure hands out an enabled agent, so it is switched off straight away; the controller still
    // gets the pointer below.
    agent->SetEnabled(false);
    // A second collider beside the solid capsule from Figure: the capsule is the body, this one
    // only senses who steps into the zone.
    auto* zone = root.AddComponent<engine::SphereCollider>();
    zone->SetRadius(1.5f);
    zone->SetIsTrigger(true);
    // Otherwise its own shapes could carve the walkable mesh at the very spot where its agent has
    // to start.
    root.AddComponent<engine::NavMeshModifier>()->ignoreFromBuild = true;
    Part(engine::PrimitiveType::Cube, "Camera", t, {0, 1.62f, 0}, {0.5f, 0.4f, 0.45f},
         engine::Color::FromHex(0x212121FF));
    // A cylinder stands along y, so the quarter turn about x makes its flat face look forward. At
    // 0.28 it sits before the camera box, whose front is at 0.225.
    Part(engine::PrimitiveType::Cylinder, "Lens", t, {0, 1.62f, 0.28f}, {0.22f, 0.06f, 0.22f},
         engine::Color::FromHex(0x90CAF9FF))
        ->transform()
        ->SetLocalRotation(engine::Euler(90, 0, 0));
    auto* figure = root.AddComponent<TwCameraManAnimator>();
    figure->animator = animator;

    // As wide as the ring but centred at 0.01 instead of 0.02, so the two discs do not share a
    // plane and the ring stays visible on top.
    engine::GameObject* green = Part(engine::PrimitiveType::Cylinder, "basicZoneGreen", t, {0, 0.01f, 0},
                                     {3, 0.005f, 3}, engine::Color{0.4f, 0.85f, 0.4f, 0.5f});
    engine::GameObject* help = Part(engine::PrimitiveType::Cube, "helpGo", t, {0, 2.6f, 0},
                                    {0.35f, 0.35f, 0.35f}, engine::Color::FromHex(0xFFEB3BFF));
    // Tilted about two axes so that the cube stands on a corner and reads as a marker, not as a
    // crate.
    help->transform()->SetLocalRotation(engine::Euler(45, 0, 45));

    auto* man = root.AddComponent<TwCameraManController>();
    // Both are set, so the camera man starts at full health.
    man->Hp = man->MaxHp = 5;
    man->rangeAttack = 3;
    man->TargetLayer = Layers::BotToiletMask;
    man->agent = agent;
    man->Animator = figure;
    man->basicZoneGreen = green;
    man->helpGo = help;
    man->radialProcess = Ring(t);
    engine::Canvas* overhead = Overhead("Overhead", t, 2.1f);
    engine::GameObject* holder = engine::UIFactory::CreateObject("TWHealBarBoss", overhead->transform());
    man->healthBar = HealBar(holder, engine::Color::FromHex(0x42A5F5FF));
    auto* damageable = root.AddComponent<CameraManDamageable>();
    damageable->targetPoint = Point("targetPoint", t, {0, 1.0f, 0});
    damageable->attackPoint = Point("attackPoint", t, {0, 1.4f, 0.4f});
    // Linked last because the damageable is added after the controller.
    man->Damageable = damageable;
}

void BuildMissile(engine::GameObject& root) {
    root.name = kMissileTemplate;
    // Outside both target masks used in this file, so searches for bosses, bots or the player do
    // not pick up a missile.
    root.layer = Layers::Ignore_Raycast;
    // The capsule's long axis is y; the quarter turn lays it along z, the direction of flight for
    // an object moving forward.
    Part(engine::PrimitiveType::Capsule, "Body", root.transform(), {0, 0, 0}, {0.15f, 0.2f, 0.15f},
         engine::Color::FromHex(0xECEFF1FF))
        ->transform()
        ->SetLocalRotation(engine::Euler(90, 0, 0));
    auto* rb = root.AddComponent<engine::Rigidbody>();
    rb->SetIsKinematic(true);
    rb->SetUseGravity(false);
    auto* trigger = root.AddComponent<engine::SphereCollider>();
    trigger->SetRadius(0.2f);
    // A trigger reports what it overlaps without pushing it, and the kinematic body leaves the
    // movement to TWMissile.
    trigger->SetIsTrigger(true);
    root.AddComponent<TWMissile>();
}

void BuildFireBall(engine::GameObject& root) {
    root.name = kFireBallTemplate;
    root.layer = Layers::Ignore_Raycast;
    // The mesh is on the root itself, so the scale set next applies to the sphere and to the
    // collider alike.
    root.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Sphere,
                                            engine::Material::Create(engine::Color::FromHex(0xFF7043FF)));
    root.transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    auto* rb = root.AddComponent<engine::Rigidbody>();
    rb->SetIsKinematic(true);
    rb->SetUseGravity(false);
    auto* trigger = root.AddComponent<engine::SphereCollider>();
    // A local radius of 0.5 under a scale of 0.5 gives 0.25 m, the same as the visible sphere.
    trigger->SetRadius(0.5f);
    trigger->SetIsTrigger(true);
    root.AddComponent<TWFireBall>()->layerMask = kTargetMask;
}

// One builder for the four effects, which differ in name, kind and colour. The particles do not
// play on awake, so the effect has to be started explicitly after it is spawned.
void BuildHitEffect(engine::GameObject& root, const char* name, TWHitEffect::Kind kind, engine::Color color) {
    root.name = name;
    auto* ps = root.AddComponent<engine::ParticleSystem>();
    ps->main.duration = 0.3f;
    ps->main.loop = false;
    ps->main.playOnAwake = false;
    ps->main.startLifetime = 0.4f;
    ps->main.startSpeed = 3.f;
    ps->main.startSize = 0.3f;
    ps->main.startColor = color;
    ps->emission.rateOverTime = 0;
    // With a rate of 0 this burst is the sole source: 12 particles at time 0. At speed 3 for 0.4 s
    // each travels about 1.2 m, and they outlive the 0.3 s duration.
    ps->emission.bursts = {{0, 12}};
    auto* effect = root.AddComponent<TWHitEffect>();
    effect->kind = kind;
    effect->particles = ps;
}

} // namespace

// Stores a builder under each template name; objects are made later, when a name is instantiated.
// The names here must be those used when spawning.
void RegisterToiletWarTemplates() {
    // Static because the builders registered below keep a reference to their entry and run after
    // this function has returned; a plain local array would leave them dangling.
    static const BossLook looks[] = {
        {kMeleeBossTemplate, ToiletAttackType::Attack, 8, 1.8f, engine::Color::FromHex(0xFFCC80FF), 1.0f},
        {kBigMeleeBossTemplate, ToiletAttackType::Attack, 8, 1.8f, engine::Color::FromHex(0xA5D6A7FF), 1.25f},
        {kFireBallBossTemplate, ToiletAttackType::FireBall, 12, 8, engine::Color::FromHex(0xEF5350FF), 1.1f},
    };
    for (const BossLook& look : looks) {
        engine::Templates::Register(look.name, [&look](engine::GameObject& root) { BuildBoss(root, look); });
        // A boss is entered twice, its builder by name and its name by attack type. Two of the
        // three share the type Attack, so a type can stand for more than one template.
        ToiletWarController::RegisterBossTemplate(look.name, look.attackType);
    }
    engine::Templates::Register(kFireBallTemplate, BuildFireBall);
    // A builder receives only the root, so a small lambda supplies the name, kind and colour of
    // each hit effect.
    engine::Templates::Register(kPowTemplate, [](engine::GameObject& root) {
        BuildHitEffect(root, kPowTemplate, TWHitEffect::Kind::Pow, engine::Color::FromHex(0xFFEB3BFF));
    });
    engine::Templates::Register(kHit2Template, [](engine::GameObject& root) {
        BuildHitEffect(root, kHit2Template, TWHitEffect::Kind::Hit2, engine::Color::FromHex(0xFFFFFFFF));
    });
    engine::Templates::Register(kHit3Template, [](engine::GameObject& root) {
        BuildHitEffect(root, kHit3Template, TWHitEffect::Kind::Hit3, engine::Color::FromHex(0x80DEEAFF));
    });
    engine::Templates::Register(kBotTemplate, BuildBot);
    engine::Templates::Register(kMissileTemplate, BuildMissile);
    engine::Templates::Register(kCameraManTemplate, BuildCameraMan);
    engine::Templates::Register(kHealBoxTemplate, BuildHealBox);
    engine::Templates::Register(kHitTemplate, [](engine::GameObject& root) {
        BuildHitEffect(root, kHitTemplate, TWHitEffect::Kind::Hit, engine::Color::FromHex(0xA5D6A7FF));
    });
}

namespace {
// The comma expression calls the void function and yields true for the constant, so registration
// happens during static initialisation. The order relative to other source files is not fixed, so
// nothing called from there may rely on their initialisers.
const bool registered = (RegisterToiletWarTemplates(), true);
}

} // namespace Toilet_war
