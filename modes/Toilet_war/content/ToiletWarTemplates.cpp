// The pool's toilet-war templates: the boss toilets (two melee, one fireball thrower), the fireball and
// the two hit effects.
#include "modes/Toilet_war/BotTw/AIBoss/TWBossAnimator.h"
#include "modes/Toilet_war/BotTw/AIBoss/TWBossToiletDamageable.h"
#include "modes/Toilet_war/BotTw/AIBoss/TwBossToiletController.h"
#include "modes/Toilet_war/TWFireBall.h"
#include "modes/Toilet_war/TWHitEffect.h"
#include "modes/Toilet_war/ToiletWarController.h"
#include "modes/Toilet_war/UI/FowrdCamera.h"
#include "modes/Toilet_war/UI/TWHealBarBoss.h"
#include "modes/Toilet_war/content/ToiletWarTemplates.h"

#include "shell/datas/BuildConstants.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"

#include <memory>

namespace Toilet_war {
namespace {

namespace Layers = shell::BuildConstants::Layers;
namespace Tags = shell::BuildConstants::Tags;
using engine::AnimatorConditionMode;

constexpr int kTargetMask = Layers::PlayerMask | Layers::BotDamgeableMask;
constexpr float kBodyHeight = 1.8f, kBodyRadius = 0.5f;
constexpr float kAgentSpeed = 3.5f;

struct BossLook {
    const char* name;
    ToiletAttackType attackType;
    float rangeMove, rangeAtk;
    engine::Color head;
    float scale;
};

std::shared_ptr<engine::AnimatorController> BossController() {
    static const std::shared_ptr<engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("TwBoss");
        c->AddTrigger("Idle").AddTrigger("Move").AddTrigger("Attack").AddTrigger("Die").AddBool("is_attack");
        engine::AnimatorControllerLayer& base = c->AddLayer("Base Layer", 1);
        base.AddState("Idle", 1, true);
        base.AddState("Move", 0.6f, true);
        base.AddState("Attack", 0.6f).AddTransition("Idle").ExitTime(1);
        base.AddState("Die", 1);
        base.AddAnyStateTransition("Idle").When("Idle", AnimatorConditionMode::If).Duration(0.1f);
        base.AddAnyStateTransition("Move").When("Move", AnimatorConditionMode::If).Duration(0.1f);
        base.AddAnyStateTransition("Attack").When("Attack", AnimatorConditionMode::If).Duration(0.05f);
        base.AddAnyStateTransition("Die").When("Die", AnimatorConditionMode::If).Duration(0.1f);
        return c;
    }();
    return controller;
}

engine::GameObject* Part(engine::PrimitiveType shape, const char* name, engine::Transform* parent,
                         engine::Vector3 at, engine::Vector3 size, engine::Color color) {
    engine::GameObject* go = engine::CreatePrimitive(shape, name, parent);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalScale(size);
    go->GetComponent<engine::MeshRenderer>()->SetMaterial(engine::Material::Create(color));
    return go;
}

engine::Transform* Point(const char* name, engine::Transform* parent, engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    return go->transform();
}

// The bar over the boss on a world-space canvas that faces the screen.
TWHealBarBoss* HealBar(engine::Transform* root, float height) {
    engine::Canvas* canvas = engine::UIFactory::CreateCanvas("TWHealBarBoss", 0);
    canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    canvas->transform()->SetParent(root, false);
    canvas->transform()->SetLocalPosition({0, height, 0});
    canvas->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    canvas->gameObject()->AddComponent<FowrdCamera>();
    auto* bar = canvas->gameObject()->AddComponent<TWHealBarBoss>();
    engine::Image* back = engine::UIFactory::CreateImage("groupHpBar", canvas->transform(), "White",
                                                         engine::Color::FromHex(0x1A2444FF));
    back->gameObject()->GetComponent<engine::RectTransform>()->SetSizeDelta({140, 18});
    engine::Image* fill = engine::UIFactory::CreateImage("healBar", back->transform(), "White",
                                                         engine::Color::FromHex(0xE53935FF));
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill->gameObject()->GetComponent<engine::RectTransform>()->SetSizeDelta({140, 18});
    bar->groupHpBar = back->gameObject();
    bar->healBar = fill;
    return bar;
}

void BuildBoss(engine::GameObject& root, const BossLook& look) {
    root.name = look.name;
    root.tag = std::string(Tags::Boss);
    root.layer = Layers::BotToilet;
    engine::Transform* t = root.transform();
    t->SetLocalScale({look.scale, look.scale, look.scale});

    auto* rb = root.AddComponent<engine::Rigidbody>();
    rb->SetIsKinematic(true);
    rb->SetUseGravity(false);
    auto* body = root.AddComponent<engine::CapsuleCollider>();
    body->SetRadius(kBodyRadius);
    body->SetHeight(kBodyHeight);
    body->SetCenter({0, kBodyHeight / 2, 0});
    auto* agent = root.AddComponent<engine::NavMeshAgent>();
    agent->speed = kAgentSpeed;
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
    auto* animator = model->AddComponent<engine::Animator>(BossController());
    auto* bossAnimator = root.AddComponent<TWBossAnimator>();
    bossAnimator->animator = animator;

    auto* boss = root.AddComponent<TwBossToiletController>();
    boss->attackType = look.attackType;
    boss->rangeMove = look.rangeMove;
    boss->rangeAtk = look.rangeAtk;
    boss->layerMask = kTargetMask;
    boss->agent = agent;
    boss->animator = bossAnimator;
    boss->collider = body;
    boss->centerPos = Point("centerPos", t, {0, 0.9f, 0});
    boss->healthBar = HealBar(t, 2.1f);
    auto* damageable = root.AddComponent<TWBossToiletDamageable>();
    damageable->targetPoint = Point("targetPoint", t, {0, 1.0f, 0});
    damageable->attackPoint = Point("attackPoint", t, {0, 1.2f, 0.6f});
}

void BuildFireBall(engine::GameObject& root) {
    root.name = kFireBallTemplate;
    root.layer = Layers::Ignore_Raycast;
    root.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Sphere,
                                            engine::Material::Create(engine::Color::FromHex(0xFF7043FF)));
    root.transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    auto* rb = root.AddComponent<engine::Rigidbody>();
    rb->SetIsKinematic(true);
    rb->SetUseGravity(false);
    auto* trigger = root.AddComponent<engine::SphereCollider>();
    trigger->SetRadius(0.5f);
    trigger->SetIsTrigger(true);
    root.AddComponent<TWFireBall>()->layerMask = kTargetMask;
}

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
    ps->emission.bursts = {{0, 12}};
    auto* effect = root.AddComponent<TWHitEffect>();
    effect->kind = kind;
    effect->particles = ps;
}

} // namespace

void RegisterToiletWarTemplates() {
    static const BossLook looks[] = {
        {kMeleeBossTemplate, ToiletAttackType::Attack, 8, 1.8f, engine::Color::FromHex(0xFFCC80FF), 1.0f},
        {kBigMeleeBossTemplate, ToiletAttackType::Attack, 8, 1.8f, engine::Color::FromHex(0xA5D6A7FF), 1.25f},
        {kFireBallBossTemplate, ToiletAttackType::FireBall, 12, 8, engine::Color::FromHex(0xEF5350FF), 1.1f},
    };
    for (const BossLook& look : looks) {
        engine::Templates::Register(look.name, [&look](engine::GameObject& root) { BuildBoss(root, look); });
        ToiletWarController::RegisterBossTemplate(look.name, look.attackType);
    }
    engine::Templates::Register(kFireBallTemplate, BuildFireBall);
    engine::Templates::Register(kPowTemplate, [](engine::GameObject& root) {
        BuildHitEffect(root, kPowTemplate, TWHitEffect::Kind::Pow, engine::Color::FromHex(0xFFEB3BFF));
    });
    engine::Templates::Register(kHit2Template, [](engine::GameObject& root) {
        BuildHitEffect(root, kHit2Template, TWHitEffect::Kind::Hit2, engine::Color::FromHex(0xFFFFFFFF));
    });
}

namespace {
const bool registered = (RegisterToiletWarTemplates(), true);
}

} // namespace Toilet_war
