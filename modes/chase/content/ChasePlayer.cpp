// The chase player and its camera, made with the hub and kept for the whole game (inactive outside a
// round): GameController.chaseModePlayer, camChaseMode and audioListenerChaseMode.
#include "modes/chase/content/ChaseLayout.h"
#include "modes/chase/player/FirstPersonController.h"
#include "modes/chase/player/TalvenorInputs.h"
#include "modes/chase/props/CartonBox.h"

#include "shell/content/SceneTable.h"
#include "shell/datas/BuildConstants.h"
#include "shell/manager/GameController.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/PlayerInput.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VirtualCamera.h"

#include <memory>

namespace chase {
namespace {
namespace Tags = shell::BuildConstants::Tags;
namespace Layers = shell::BuildConstants::Layers;
namespace L = layout;
using Talvenor::FirstPersonController;
using Talvenor::TalvenorInputs;

// The controller is built on the first call and kept in a static, so later calls hand back the
// same shared instance. Parameter and state names are plain strings repeated in the transitions,
// so a rename has to reach each use of the name.
std::shared_ptr<engine::AnimatorController> PlayerAnimator() {
    static const std::shared_ptr<engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("ChasePlayer");
        c->AddBool("IsRunning").AddBool("IsKick");
        engine::AnimatorControllerLayer& base = c->AddLayer("Base Layer", 1);
        engine::AnimatorState& idle = base.AddState("Idle", 1, true);
        engine::AnimatorState& run = base.AddState("Run", 0.6f, true);
        engine::AnimatorState& kick = base.AddState("Kick", 0.7f);
        // One bool drives both directions between Idle and Run, so the two conditions must stay
        // exact opposites.
        idle.AddTransition("Run").When("IsRunning", engine::AnimatorConditionMode::If);
        run.AddTransition("Idle").When("IsRunning", engine::AnimatorConditionMode::IfNot);
        base.AddAnyStateTransition("Kick").When("IsKick", engine::AnimatorConditionMode::If).Duration(0.05f);
        // Kick lasts as long as IsKick stays true, not for a set time. It goes back to Idle even
        // if the player is still running; Idle's own transition then leads on to Run while
        // IsRunning holds.
        kick.AddTransition("Idle").When("IsKick", engine::AnimatorConditionMode::IfNot);
        return c;
    }();
    return controller;
}

// Move; Look (mouse delta, scaled by the handler); the buttons on their keys.
std::shared_ptr<engine::InputActionAsset> Actions() {
    // Unlike the animator controller, a new asset is made on each call. The action names below are
    // the keys under which WireActions attaches its handlers, so both lists must agree.
    auto a = std::make_shared<engine::InputActionAsset>();
    a->AddControlScheme("KeyboardMouse", {engine::InputDevice::Keyboard, engine::InputDevice::Mouse});
    a->AddControlScheme("Touch", {engine::InputDevice::Touchscreen});
    // The four keys fold into one 2D value in the order up, down, left, right; swapping two of
    // them would turn the steering round.
    a->AddAction("Move", engine::InputActionType::Value)
        .AddCompositeBinding2D("<Keyboard>/w", "<Keyboard>/s", "<Keyboard>/a", "<Keyboard>/d");
    a->AddAction("Look", engine::InputActionType::Value).AddBinding("<Mouse>/delta", "KeyboardMouse");
    a->AddAction("Jump").AddBinding("<Keyboard>/space", "KeyboardMouse");
    a->AddAction("Sprint").AddBinding("<Keyboard>/leftShift", "KeyboardMouse");
    a->AddAction("Kick").AddBinding("<Keyboard>/f", "KeyboardMouse");
    a->AddAction("Morph").AddBinding("<Keyboard>/e", "KeyboardMouse");
    a->AddAction("ExitMorph").AddBinding("<Keyboard>/r", "KeyboardMouse");
    a->AddAction("Push").AddBinding("<Keyboard>/q", "KeyboardMouse");
    return a;
}

// Joins each action to the method of the input state that records it. The state must already sit
// on its object, because that object is passed as the owner of the handlers.
void WireActions(engine::PlayerInput& input, TalvenorInputs& state) {
    input.SetActions(Actions());
    engine::GameObject* owner = state.gameObject();
    // The handlers outlive this function, so each captures its own copy of this reference;
    // capturing the local by reference would leave it dangling.
    const engine::Ref<TalvenorInputs> s(&state);
    input.SetMessageHandler("Move", owner, [s](const engine::InputValue& v) { s->OnMove(v.value); });
    // The scale is applied here and not in OnLook, so a caller that feeds OnLook directly has to
    // bring its own scaling.
    input.SetMessageHandler("Look", owner,
                            [s](const engine::InputValue& v) { s->OnLook(v.value * L::kMouseLookScale); });
    // Buttons forward isPressed instead of a fixed true, so the same handler can report a release
    // as well as a press.
    input.SetMessageHandler("Jump", owner, [s](const engine::InputValue& v) { s->OnJump(v.isPressed); });
    input.SetMessageHandler("Sprint", owner, [s](const engine::InputValue& v) { s->OnSprint(v.isPressed); });
    input.SetMessageHandler("Kick", owner, [s](const engine::InputValue& v) { s->OnKick(v.isPressed); });
    input.SetMessageHandler("Morph", owner, [s](const engine::InputValue& v) { s->OnMorph(v.isPressed); });
    input.SetMessageHandler("ExitMorph", owner,
                            [s](const engine::InputValue& v) { s->OnExitMorph(v.isPressed); });
    input.SetMessageHandler("Push", owner, [s](const engine::InputValue& v) { s->OnPush(v.isPressed); });
}

// The position is relative to the parent. The Player layer is set on the child itself; parts that
// belong on another layer, such as the shield and the box, are created without this helper.
engine::GameObject* Child(const char* name, engine::Transform* parent, engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    go->layer = Layers::Player;
    return go;
}

// Assembles the player from the root outwards and returns it inactive. The capsule, animator and
// input state come first because the controller and the wiring take pointers to them.
engine::GameObject* BuildChasePlayer() {
    engine::GameObject* root = engine::GameObject::Create("chaseModePlayer");
    // Switched off before the first component is added, so the player isn't live while its fields
    // are still being filled.
    root->SetActive(false);
    root->tag = std::string(Tags::Player);
    root->layer = Layers::Player;
    root->transform()->SetPosition(L::kPlayerParking);
    engine::Transform* t = root->transform();
    auto* capsule = root->AddComponent<engine::CharacterController>();
    capsule->SetRadius(L::kPlayerRadius);
    capsule->SetHeight(L::kPlayerHeight);
    // Raising the centre by half the height puts the bottom of the capsule at the root's origin,
    // so the root's position is the player's feet. A height of 2 would give a centre at 1 and a
    // span from 0 to 2.
    capsule->SetCenter({0, L::kPlayerHeight / 2, 0});
    auto* animator = root->AddComponent<engine::Animator>(PlayerAnimator());
    auto* state = root->AddComponent<TalvenorInputs>();
    WireActions(*root->AddComponent<engine::PlayerInput>(), *state);

    auto* player = root->AddComponent<FirstPersonController>();
    player->_controller = capsule;
    player->_animator = animator;
    // These fields take bit masks, which can be joined with |, whereas the layer fields of the
    // objects take a single layer. The two kinds of constant aren't interchangeable.
    player->GroundLayers = Layers::DefaultMask | Layers::GroundMask;
    player->allyLayer = Layers::AllyMask;
    // BuildCamera follows this transform, so it must be set before the camera is built.
    player->CameraTarget = Child("CameraTarget", t, {0, L::kEyeHeight, 0});

    engine::GameObject* shield = engine::CreatePrimitive(engine::PrimitiveType::Sphere, "ShieldEffect", t);
    // With a primitive one unit across, the sphere reaches from 0.1 below the feet to 1.9 above
    // them, enclosing the body.
    shield->transform()->SetLocalPosition({0, 0.9f, 0});
    shield->transform()->SetLocalScale({1.4f, 2.0f, 1.4f});
    shield->layer = Layers::Ignore_Raycast;
    shield->GetComponent<engine::MeshRenderer>()->SetMaterial(
        engine::Material::Create({0.3f, 0.7f, 1.0f, 0.35f}));
    shield->SetActive(false);
    player->ShieldEffect = shield;

    engine::GameObject* step = Child("sfxstep", t, {0, 0, 0});
    // The looping source has an object of its own, so the sound can be switched with that object
    // while the player stays active.
    step->AddComponent<engine::AudioSource>()->SetLoop(true);
    step->SetActive(false);
    player->sfxstep = step;

    engine::GameObject* box = engine::GameObject::Create("cartonBox", t);
    box->layer = Layers::Ignore_Raycast;
    engine::GameObject* crate = engine::CreatePrimitive(engine::PrimitiveType::Cube, "Box", box->transform());
    // Half of the 1.6 scale below, so a unit cube stands on the floor and reaches from 0 to 1.6.
    crate->transform()->SetLocalPosition({0, 0.8f, 0});
    crate->transform()->SetLocalScale({1.0f, 1.6f, 1.0f});
    crate->layer = Layers::Ignore_Raycast;
    crate->GetComponent<engine::MeshRenderer>()->SetMaterial(
        engine::Material::Create({0.63f, 0.48f, 0.33f, 1}));
    // The component and morphPosition belong to the unscaled parent, not the cube, so the crate's
    // stretch doesn't distort them.
    auto* carton = box->AddComponent<CartonBox>();
    carton->morphPosition = engine::GameObject::Create("morphPosition", box->transform())->transform();
    box->SetActive(false);
    player->cartonBox = carton;
    return root;
}

// A main camera led by a first-person virtual camera on the player's CameraTarget.
engine::GameObject* BuildCamera(FirstPersonController& player) {
    engine::GameObject* go = engine::GameObject::Create("camChaseMode");
    go->SetActive(false);
    go->tag = std::string(Tags::MainCamera);
    auto* cam = go->AddComponent<engine::Camera>();
    cam->fieldOfView = L::kCameraFov;
    cam->nearClipPlane = 0.1f;
    go->AddComponent<engine::AudioListener>();
    // As a child of the camera object, the virtual camera is switched on and off with it and is
    // kept across scene loads with it.
    engine::GameObject* eye = engine::GameObject::Create("PlayerFollowCamera", go->transform());
    auto* vcam = eye->AddComponent<engine::VirtualCamera>();
    vcam->follow = player.CameraTarget->transform();
    vcam->body = engine::VirtualCamera::Body::Follow;
    vcam->aim = engine::VirtualCamera::Aim::SameAsFollowTarget;
    // The same field of view as on the real camera, so the picture doesn't zoom when the virtual
    // camera takes over. The zero blend time makes that change a cut.
    vcam->fieldOfView = L::kCameraFov;
    vcam->blendTime = 0;
    vcam->priority = 20;
    player.firstPersonCamera = vcam;
    return go;
}

// Made once: a later visit of the hub keeps the first.
void BuildChaseObjects(engine::Scene) {
    const auto controller = shell::GameController::Instance();
    // Both checks come before anything is created, so a call without a controller, or with a
    // player already made, leaves no stray objects behind.
    if (!controller || controller->chaseModePlayer) return;
    engine::GameObject* root = BuildChasePlayer();
    auto* player = root->GetComponent<FirstPersonController>();
    engine::GameObject* cam = BuildCamera(*player);
    // The camera isn't a child of the player, so each of the two roots has to be marked; their
    // children go with them.
    engine::Object::DontDestroyOnLoad(root);
    engine::Object::DontDestroyOnLoad(cam);
    // This assignment is also what makes the check at the top turn away the next call.
    controller->chaseModePlayer = player;
    controller->camChaseMode = cam;
    controller->audioListenerChaseMode = cam->GetComponent<engine::AudioListener>();
}

// The constant exists for its initialiser, which registers the builder during static
// initialisation; the objects themselves are made only when the builder is called.
const bool registered = shell::SceneTable::AddBuilder("home", BuildChaseObjects);

} // namespace
} // namespace chase
