// The racer bot's template, "lavaModeEnemy" of the shared pool.
#include "modes/lava_mode/content/LavaLayout.h"

#include "modes/lava_mode/bots/EnemyAnim.h"
#include "modes/lava_mode/bots/LMEnemy.h"
#include "modes/lava_mode/ui/FacingCamera.h"

#include "shell/datas/BuildConstants.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/CharacterFigure.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

#include <memory>

namespace lava_mode {
namespace {

namespace Layers = shell::BuildConstants::Layers;
using engine::AnimatorConditionMode;

// Used both as the registration key and as the root's name, so whoever spawns the bot has to ask
// for exactly this text.
constexpr const char* kTemplate = "lavaModeEnemy";

// The racer's poses and the parameters its animation calls set.
std::shared_ptr<engine::AnimatorController> RacerController() {
    // Built on the first call and then kept, so each racer's Animator is handed the same
    // controller and a changed state or transition reaches all bots. As a function-local static it
    // also does not depend on the order in which other files set up their statics.
    static const std::shared_ptr<engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("LavaRacer");
        // Transitions find parameters and states by text, and the spelling differs between them:
        // the trigger "win" leads to the state "Win". A renamed parameter must change here, in its
        // When calls and wherever it is set. No transition below tests run_state.
        c->AddTrigger("Idle").AddTrigger("Dead").AddTrigger("win");
        c->AddBool("isMove").AddBool("isJump").AddBool("IsLadder").AddFloat("run_state");
        engine::AnimatorControllerLayer& base = c->AddLayer("Base Layer", 1);
        // These references are used after further AddState calls, so they rely on the layer
        // keeping its existing states in place as it grows.
        engine::AnimatorState& idle = base.AddState("Idle", 1, true);
        engine::AnimatorState& run = base.AddState("Run", 0.6f, true);
        engine::AnimatorState& jump = base.AddState("Jump", 0.6f, false);
        engine::AnimatorState& climb = base.AddState("Climb", 0.8f, true);
        base.AddState("Dead", 1);
        base.AddState("Win", 1, true);
        // Any-state transitions can interrupt whatever pose is playing, which spares a separate
        // transition from each pose to Dead, Win, Climb and Jump.
        base.AddAnyStateTransition("Dead").When("Dead", AnimatorConditionMode::If).Duration(0.1f);
        base.AddAnyStateTransition("Idle").When("Idle", AnimatorConditionMode::If).Duration(0.1f).ToSelf();
        base.AddAnyStateTransition("Win").When("win", AnimatorConditionMode::If).Duration(0.1f);
        base.AddAnyStateTransition("Climb").When("IsLadder", AnimatorConditionMode::If).Duration(0.1f);
        base.AddAnyStateTransition("Jump").When("isJump", AnimatorConditionMode::If).Duration(0.05f);
        // The bools work in pairs: true enters a pose and false leaves it for Idle. A bot that
        // lands while still moving goes from Jump to Idle when isJump drops, then on to Run
        // because isMove is still true.
        idle.AddTransition("Run").When("isMove", AnimatorConditionMode::If);
        run.AddTransition("Idle").When("isMove", AnimatorConditionMode::IfNot);
        jump.AddTransition("Idle").When("isJump", AnimatorConditionMode::IfNot);
        climb.AddTransition("Idle").When("IsLadder", AnimatorConditionMode::IfNot);
        return c;
    }();
    return controller;
}

// The bot's name over its head, on a world-space canvas turned with the camera.
engine::Text* NameLabel(engine::Transform* root) {
    engine::Canvas* canvas = engine::UIFactory::CreateCanvas("Label", 0);
    canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    // Parented without keeping the world pose, so the position and scale set next are relative to
    // the bot and the label travels with it.
    canvas->transform()->SetParent(root, false);
    canvas->transform()->SetLocalPosition({0, layout::kBotLabelHeight, 0});
    const float s = layout::kBotLabelScale;
    // Shrinks canvas units to world units: at a scale of 0.01, for example, 100 canvas units would
    // span 1 m.
    canvas->transform()->SetLocalScale({s, s, s});
    canvas->gameObject()->AddComponent<LavaMode::FacingCamera>();
    return engine::UIFactory::CreateText("_txtName", canvas->transform(), "", 28);
}

// Assembles one bot on the given root. Physics, navigation and logic sit on the root and the
// visible figure on a child; LMEnemy comes last because it is handed the parts made before it.
void BuildRacer(engine::GameObject& root) {
    root.name = kTemplate;
    root.layer = Layers::Bot;
    root.tag = std::string(shell::BuildConstants::Tags::Bot);
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetMass(layout::kBotMass);
    // Keeps collisions from tipping the upright capsule over.
    body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    auto* capsule = root.AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(layout::kBotRadius);
    capsule->SetHeight(layout::kBotHeight);
    // Raises the capsule by half its height so that its foot is at the root's origin: a height of
    // 2 gives a centre at y = 1 and a span from 0 to 2.
    capsule->SetCenter({0, layout::kBotHeight / 2, 0});
    auto* agent = root.AddComponent<engine::NavMeshAgent>();
    agent->radius = layout::kNavAgentRadius;
    agent->height = layout::kBotHeight;
    agent->autoTraverseOffMeshLink = true;
    agent->SetEnabled(false); // switched on once the bot stands on a map

    engine::GameObject* figure = engine::GameObject::Create("Body", root.transform());
    // The child is a separate object, so it is given the bot layer itself.
    figure->layer = Layers::Bot;
    auto* animator = figure->AddComponent<engine::Animator>(RacerController());
    engine::CharacterFigure::Colors colors;
    colors.shirt = engine::Color::FromHex(0x26A69AFF);
    figure->AddComponent<engine::CharacterFigure>(colors)->animator = animator;
    auto* anim = root.AddComponent<LavaMode::EnemyAnim>();
    anim->_anim = animator;

    auto* enemy = root.AddComponent<LavaMode::LMEnemy>();
    enemy->_anim = anim;
    enemy->_agent = agent;
    enemy->_rigi = body;
    enemy->_txtName = NameLabel(root.transform());
}

// Registration happens as a side effect of initialising this constant at program start; nothing
// reads the value, hence maybe_unused. Only the function is stored here, and no bot is built yet.
[[maybe_unused]] const bool registered = [] {
    engine::Templates::Register(kTemplate, BuildRacer);
    return true;
}();

} // namespace
} // namespace lava_mode
