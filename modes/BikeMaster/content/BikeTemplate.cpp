// The template "Bike": the body on two free-rolling wheels, the rider's capsule tagged "Player", the water
// probe below, the chute box (off), the bicycle, the rider figure with its animator and the boosters.
#include "shell/content/SceneBlocks.h"
#include "modes/BikeMaster/content/BikeLayout.h"
#include "modes/BikeMaster/content/BikeTuning.h"

#include "modes/BikeMaster/bike/BicycleController.h"
#include "modes/BikeMaster/bike/BikeAnimator.h"
#include "modes/BikeMaster/bike/PlayerBike.h"
#include "modes/BikeMaster/bike/PlayerBoosterBike.h"

#include "shell/datas/BuildConstants.h"
#include "shell/player/PlayerOutFit.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/CharacterFigure.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

#include <memory>
#include <string>

namespace BikeMaster {
namespace {

namespace Layers = shell::BuildConstants::Layers;
namespace L = layout;
using engine::AnimatorConditionMode;
using engine::Vector3;

// The controller is built on the first call and then shared by every bike, so changing its states
// for one rider changes them for all. IsIdle starts true and the named way out of Idle needs it
// false, so a resting rider stays put until it is cleared. Idle has no direct way to FastPedal:
// speeding up passes through Pedal.
std::shared_ptr<engine::AnimatorController> RiderAnimator() {
    static const std::shared_ptr<engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("BikeRider");
        c->AddFloat("Speed").AddBool("IsIdle", true).AddBool("IsFastPedaling").AddBool("IsUmbrella");
        c->AddBool("isJump");
        engine::AnimatorControllerLayer& base = c->AddLayer("Base Layer", 1);
        engine::AnimatorState& idle = base.AddState("Idle", 1, true);
        engine::AnimatorState& pedal = base.AddState("Pedal", 0.8f, true);
        engine::AnimatorState& fast = base.AddState("FastPedal", 0.4f, true);
        engine::AnimatorState& glide = base.AddState("Umbrella", 1, true);
        engine::AnimatorState& hop = base.AddState("Jump", 0.5f, true);
        idle.AddTransition("Pedal").When("IsIdle", AnimatorConditionMode::IfNot).Duration(0.1f);
        pedal.AddTransition("Idle").When("IsIdle", AnimatorConditionMode::If).Duration(0.1f);
        pedal.AddTransition("FastPedal").When("IsFastPedaling", AnimatorConditionMode::If).Duration(0.1f);
        fast.AddTransition("Pedal").When("IsFastPedaling", AnimatorConditionMode::IfNot).Duration(0.1f);
        fast.AddTransition("Idle").When("IsIdle", AnimatorConditionMode::If).Duration(0.1f);
        pedal.AddTransition("Umbrella").When("IsUmbrella", AnimatorConditionMode::If).Duration(0.1f);
        fast.AddTransition("Umbrella").When("IsUmbrella", AnimatorConditionMode::If).Duration(0.1f);
        // Apart from a jump, a glide ends in Pedal; a rider who is idle by then goes on from there
        // to Idle through IsIdle.
        glide.AddTransition("Pedal").When("IsUmbrella", AnimatorConditionMode::IfNot).Duration(0.1f);
        base.AddAnyStateTransition("Jump").When("isJump", AnimatorConditionMode::If).Duration(0.05f);
        // Clearing isJump leads to Idle whatever state the jump cut into; if IsIdle is false, the
        // transition from Idle to Pedal then carries the rider on.
        hop.AddTransition("Idle").When("isJump", AnimatorConditionMode::IfNot).Duration(0.1f);
        return c;
    }();
    return controller;
}

engine::GameObject* Part(engine::PrimitiveType type, const char* name, engine::Transform* parent, Vector3 at,
                         Vector3 size, engine::Color color) {
    return shell::scenebuild::Shape(type, name, parent, at, size, color, Layers::Player);
}

// With the default radius of 0.35 the wheel object sits at 0.2 * 0.5 + 0.35 - 0.3 = 0.15 above the
// body's origin. At rest its centre hangs 0.1 lower, at 0.05, and the tyre meets the ground at
// -0.3, which is kRideHeight below the origin. A larger radius raises the mount by the same
// amount, so the ride height stays.
engine::WheelCollider* Wheel(const char* name, engine::Transform* parent, float z, const BikeTuning& t) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->layer = Layers::Player;
    // The wheel's top rides so that the body's origin rests kRideHeight above the ground.
    go->transform()->SetLocalPosition(
        {0, L::kSuspension * (1 - L::kSuspensionRest) + t.wheelRadius - L::kRideHeight, z});
    auto* wheel = go->AddComponent<engine::WheelCollider>();
    wheel->SetRadius(t.wheelRadius);
    wheel->SetSuspensionDistance(L::kSuspension);
    // kSuspensionRest also sets the mount height above and the tyre's offset below; spring, mount
    // and drawing agree only while all three use it.
    wheel->SetSuspensionSpring({L::kSpring, L::kDamper, L::kSuspensionRest});
    wheel->SetMass(1);
    const float d = 2 * t.wheelRadius;
    // The tyre drawn where the wheel's centre rests.
    engine::GameObject* tyre = Part(engine::PrimitiveType::Cylinder, "Tyre", go->transform(),
                                    {0, -L::kSuspension * (1 - L::kSuspensionRest), 0}, {d, 0.08f, d},
                                    engine::Color::FromHex(0x212121FF));
    // A cylinder stands along y, so a quarter turn about z lays its axle along x, across the bike.
    tyre->transform()->SetLocalRotation(engine::Euler(0, 0, 90));
    return wheel;
}

// Builds the parts first and the controllers last, because the controllers are handed pointers to
// the body, chute box, umbrella, dust and animator made before them. Handling numbers come from
// BikeTuning, the fixed shape mostly from BikeLayout.h.
void BuildBike(engine::GameObject& root) {
    const BikeTuning& t = BikeTuning::Current();
    root.name = "Bike";
    root.layer = Layers::Player;
    engine::Transform* rt = root.transform();
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetMass(t.mass);
    body->SetDrag(t.drag);
    body->SetAngularDrag(t.angularDrag);
    // Upright always: the bicycle turns it about the vertical only.
    body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);

    Wheel("FrontWheel", rt, L::kWheelBase / 2, t);
    Wheel("RearWheel", rt, -L::kWheelBase / 2, t);
    Part(engine::PrimitiveType::Cube, "Frame", rt, {0, 0.45f, 0}, {0.12f, 0.12f, L::kWheelBase},
         engine::Color::FromHex(0xE53935FF));

    // Of the objects made here only this child is given the Player tag, so a lookup by tag meets
    // the rider's capsule and not the root, the wheels or the probe.
    engine::GameObject* rider = engine::GameObject::Create("Rider", rt);
    rider->layer = Layers::Player;
    rider->tag = std::string(shell::BuildConstants::Tags::Player);
    auto* capsule = rider->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(L::kRiderRadius);
    capsule->SetHeight(L::kRiderHeight);
    // The centre is 0.1 + 1.6 / 2 = 0.9, so the capsule spans 0.1 to 1.7 above the body's origin.
    // At rest that leaves 0.4 m of air under it, and the wheels carry the bike.
    capsule->SetCenter({0, L::kRiderBottom + L::kRiderHeight / 2, 0});
    capsule->SetMaterial({0, 0, 0});

    engine::GameObject* probe = engine::GameObject::Create("WaterProbe", rt);
    probe->layer = Layers::Player;
    // The sphere's centre is at -0.15 and its radius 0.2, so it reaches down to -0.35, just past
    // the ground line at -0.3. It has to be a trigger: a solid sphere would rub on the road and
    // take load off the wheels.
    probe->transform()->SetLocalPosition({0, -L::kRideHeight / 2, 0});
    auto* sphere = probe->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(0.2f);
    sphere->SetIsTrigger(true);

    // The box stands on the body's origin, from 0 to 1.2 high, and is 0.8 wide, which leaves 0.8
    // on either side between chute walls 2.4 apart. It starts disabled and is handed to PlayerBike
    // below as its Collider.
    auto* chute = root.AddComponent<engine::BoxCollider>();
    chute->SetSize({0.8f, 1.2f, 1.6f});
    chute->SetCenter({0, 0.6f, 0});
    chute->SetMaterial({0, 0, 0});
    chute->SetEnabled(false);

    engine::GameObject* look = engine::GameObject::Create("LookAt", rt);
    look->transform()->SetLocalPosition({0, L::kLookAtHeight, 0});

    // The rider sits on the frame; the animator drive follows its outfit's body.
    engine::GameObject* model = engine::GameObject::Create("RiderModel", rt);
    model->layer = Layers::Player;
    model->transform()->SetLocalPosition({0, 0.1f, -0.1f});
    engine::GameObject* figureGo = engine::GameObject::Create("Body", model->transform());
    figureGo->layer = Layers::Player;
    figureGo->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
    // One animator serves the figure, the outfit and BikeAnimator. Each keeps its own reference,
    // so replacing the animator means updating all of them, including the outfit's list and its
    // current entry.
    auto* animator = figureGo->AddComponent<engine::Animator>(RiderAnimator());
    auto* figure = figureGo->AddComponent<engine::CharacterFigure>(engine::CharacterFigure::Colors{});
    figure->animator = animator;
    auto* outFit = model->AddComponent<shell::Fennick_reskin::PlayerOutFit>();
    outFit->charactorType = shell::Fennick_reskin::CharactorType::Ally;
    outFit->anim.emplace_back(animator);
    outFit->animatorCur = animator;
    auto* riderAnimator = model->AddComponent<TrundleScripts::BikeAnimator>();
    riderAnimator->animator = animator;
    riderAnimator->outFit = outFit;

    engine::GameObject* umbrella = Part(engine::PrimitiveType::Sphere, "Umbrella", rt, {0, 2.4f, 0},
                                        {1.8f, 0.3f, 1.8f}, engine::Color::FromHex(0xFFB300FF));
    umbrella->SetActive(false);
    engine::GameObject* landing = engine::GameObject::Create("LandingEffect", rt);
    auto* dust = landing->AddComponent<engine::ParticleSystem>();
    dust->main.playOnAwake = false;
    dust->main.loop = false;

    auto* bicycle = root.AddComponent<TrundleScripts::BicycleController>();
    bicycle->rb = body;
    // The curve maps lean input to degrees. With the default ranges -1 gives -15, 1 gives 15 and
    // 0.5 gives 7.5.
    bicycle->leanCurve = engine::AnimationCurve::Linear(t.leanInput.min, t.leanDegrees.min, t.leanInput.max,
                                                        t.leanDegrees.max);
    bicycle->torque = t.torque;
    bicycle->topSpeed = t.topSpeed;
    bicycle->centerOfMassOffset = t.centerOfMassOffset;
    bicycle->oscillationAmount = t.oscillationAmount;
    bicycle->pickUpSpeed = t.pickUpSpeed;
    bicycle->bunnyHopStrength = t.bunnyHopStrength;
    bicycle->bikeAnimator = riderAnimator;
    bicycle->umbrellaObject = umbrella;
    bicycle->landingEffectPrefab = dust;

    auto* boosters = root.AddComponent<PlayerBoosterBike>();
    auto* bike = root.AddComponent<PlayerBike>();
    bike->LookAt = look->transform();
    bike->rb = body;
    bike->Collider = chute;
    bike->playerBoosterBike = boosters;
}

// The lambda returns a value only so that initialising this constant runs the registration at
// program start; no other code has to call it.
[[maybe_unused]] const bool registered = [] {
    engine::Templates::Register("Bike", BuildBike);
    return true;
}();

} // namespace
} // namespace BikeMaster
