// The course's pooled runners: allyParkourRunner (the spawner's) and skarrowAiEnemy (only tests spawn it).
#include "modes/skarrow/bots/AllyParkourRunner.h"
#include "modes/skarrow/bots/SkarrowAiEnemy.h"

#include "shell/datas/BuildConstants.h"
#include "shell/player/AnimatorParameters.h"
#include "shell/player/PlayerAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

#include <memory>

namespace skarrow {
namespace {

namespace Layers = shell::BuildConstants::Layers;
namespace Tags = shell::BuildConstants::Tags;
using engine::AnimatorConditionMode;

// Capsule size shared by both runners: 0.3 wide to each side and 1.6 tall, measured from the
// root's origin upwards.
constexpr float kRadius = 0.3f, kHeight = 1.6f;

// Idle, run, jump and death poses on the parameter names the shared player's animator uses.
std::shared_ptr<engine::AnimatorController> RunnerController() {
    // Built once, on the first call, and the same pointer is handed to both kinds of runner. A
    // change to this controller therefore reaches every figure made here.
    static const std::shared_ptr<engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("Runner");
        c->AddTrigger("Idle").AddTrigger("Dead").AddBool("isMove").AddBool("isJump").AddBool("IsLadder");
        c->AddFloat("run_state");
        engine::AnimatorControllerLayer& base = c->AddLayer("Base Layer", 1);
        // These references are kept while more states are added and are used again below, so they
        // rely on AddState leaving earlier states where they are.
        engine::AnimatorState& idle = base.AddState("Idle", 1, true);
        engine::AnimatorState& run = base.AddState("Run", 0.6f, true);
        engine::AnimatorState& jump = base.AddState("Jump", 0.6f, true);
        engine::AnimatorState& climb = base.AddState("Climb", 0.8f, true);
        base.AddState("Dead", 1);
        base.AddAnyStateTransition("Dead").When("Dead", AnimatorConditionMode::If).Duration(0.1f);
        // The only any-state transition marked ToSelf, so an Idle trigger can restart the pose
        // while Idle is already playing.
        base.AddAnyStateTransition("Idle").When("Idle", AnimatorConditionMode::If).Duration(0.1f).ToSelf();
        base.AddAnyStateTransition("Jump").When("isJump", AnimatorConditionMode::If).Duration(0.05f);
        base.AddAnyStateTransition("Climb").When("IsLadder", AnimatorConditionMode::If).Duration(0.1f);
        // Run is entered from Idle alone. Jump and Climb also leave through Idle, so a runner that
        // lands with isMove still set goes Jump, Idle, Run. Dead has no transition of its own,
        // which leaves the any-state ones as its way out.
        idle.AddTransition("Run").When("isMove", AnimatorConditionMode::If);
        run.AddTransition("Idle").When("isMove", AnimatorConditionMode::IfNot);
        jump.AddTransition("Idle").When("isJump", AnimatorConditionMode::IfNot);
        climb.AddTransition("Idle").When("IsLadder", AnimatorConditionMode::IfNot);
        return c;
    }();
    return controller;
}

// Adds one coloured primitive under the parent, placed and scaled in the parent's space. The layer
// is written on the part itself as well as on the root, and each part gets its own material, so
// one colour can change without touching another.
void Part(engine::PrimitiveType shape, const char* name, engine::Transform* parent, engine::Vector3 at,
          engine::Vector3 size, engine::Color color) {
    engine::GameObject* go = engine::CreatePrimitive(shape, name, parent);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalScale(size);
    go->layer = Layers::Bot;
    go->GetComponent<engine::MeshRenderer>()->SetMaterial(engine::Material::Create(color));
}

// A primitive figure standing on the root's origin, a body on it and its animator.
engine::Animator* Figure(engine::GameObject& root, engine::Color shirt) {
    root.layer = Layers::Bot;
    Part(engine::PrimitiveType::Capsule, "Body", root.transform(), {0, 0.65f, 0}, {0.5f, 0.55f, 0.5f}, shirt);
    Part(engine::PrimitiveType::Sphere, "Head", root.transform(), {0, 1.4f, 0}, {0.4f, 0.4f, 0.4f},
         engine::Color::FromHex(0xFFD7B5FF));
    auto* capsule = root.AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(kRadius);
    capsule->SetHeight(kHeight);
    // A centre at half the height puts the capsule's foot on the origin: 1.6 / 2 = 0.8, so it
    // spans y 0 to 1.6. Change the height and the foot stays put.
    capsule->SetCenter({0, kHeight / 2, 0});
    return root.AddComponent<engine::Animator>(RunnerController());
}

// Hangs a world-space canvas over the figure and returns its text through the reference. The 400
// by 100 rect at scale 0.005 measures 2 by 0.5 world units, and at y 2.0 it clears the 1.6 tall
// capsule.
void NameLabel(engine::GameObject& root, engine::Text*& out) {
    engine::GameObject* label = engine::UIFactory::CreateObject("txtName", root.transform());
    label->transform()->SetLocalPosition({0, 2.0f, 0});
    label->transform()->SetLocalScale({0.005f, 0.005f, 0.005f});
    label->GetComponent<engine::RectTransform>()->SetSizeDelta({400, 100});
    label->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    out = engine::UIFactory::CreateText("text", label->transform(), "", 60);
    out->alignment = engine::TextAnchor::MiddleCenter;
    // Anchors from corner to corner with zero offsets stretch the text over the whole label, so
    // resizing the label is enough.
    out->GetComponent<engine::RectTransform>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
}

// Dresses the root it is given. The Bot tag together with the AllyParkourRunner component is what
// PlatfromKill looks for; without either, a kill platform ignores the runner.
void BuildAllyRunner(engine::GameObject& root) {
    root.name = "allyParkourRunner";
    root.tag = std::string(Tags::Bot);
    engine::Animator* animator = Figure(root, engine::Color::FromHex(0x26A69AFF));
    // Moved by its agent; the body only lets the kill platforms feel it.
    auto* rb = root.AddComponent<engine::Rigidbody>();
    rb->SetIsKinematic(true);
    auto* runner = root.AddComponent<AllyParkourRunner>();
    runner->_animator = animator;
}

// Carries the Bot tag too but no AllyParkourRunner, so kill platforms pass it over. The components
// are added first and wired into SkarrowAiEnemy afterwards, because its fields point at them.
void BuildAiEnemy(engine::GameObject& root) {
    root.name = "skarrowAiEnemy";
    root.tag = std::string(Tags::Bot);
    engine::Animator* animator = Figure(root, engine::Color::FromHex(0xAB47BCFF));
    auto* rb = root.AddComponent<engine::Rigidbody>();
    // Not kinematic, so contacts can still push this body; without gravity it does not fall, and
    // the frozen rotation keeps it from toppling.
    rb->SetUseGravity(false);
    rb->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    auto* agent = root.AddComponent<engine::NavMeshAgent>();
    // The agent is slimmer and lower than the capsule (0.1 against 0.3, 1 against 1.6), so
    // navigation and physics see two different sizes.
    agent->radius = 0.1f;
    agent->height = 1;
    auto* anim = root.AddComponent<shell::Fennick_reskin::PlayerAnimator>();
    // The enemy drives its poses through this PlayerAnimator, which in turn needs the Animator
    // made by Figure.
    anim->animator = animator;
    auto* enemy = root.AddComponent<SkarrowAiEnemy>();
    enemy->agent = agent;
    enemy->rb = rb;
    enemy->Animator = anim;
    engine::Text* name = nullptr;
    NameLabel(root, name);
    enemy->txtName = name;
}

// The variable exists for its initialiser: both builders are registered during static
// initialisation, so Templates has to accept entries that early. The strings are the keys under
// which the templates are found, and they match the names the builders give their roots.
const bool registered = [] {
    engine::Templates::Register("allyParkourRunner", BuildAllyRunner);
    engine::Templates::Register("skarrowAiEnemy", BuildAiEnemy);
    return true;
}();

} // namespace
} // namespace skarrow
