// The chase's pool templates: a monster per MonsterType, the runner bot and the three boosters.
#include "shell/content/SceneBlocks.h"
#include "modes/chase/bots/TTBotController.h"
#include "modes/chase/bots/kickable.h"
#include "modes/chase/content/ChaseLayout.h"
#include "modes/chase/content/MonsterColor.h"
#include "modes/chase/monsters/MonsterController.h"
#include "modes/chase/props/Booster.h"

#include "shell/ai/BotAnimation.h"
#include "shell/datas/BuildConstants.h"
#include "shell/datas/RawMonsterDataData.h"
#include "shell/manager/GameManager.h"
#include "shell/player/AllyOutFit.h"
#include "shell/player/PlayerAnimator.h"
#include "shell/player/PlayerOutFit.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/CharacterFigure.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

#include <memory>
#include <string>

namespace chase {
namespace {
namespace Tags = shell::BuildConstants::Tags;
namespace Layers = shell::BuildConstants::Layers;
using engine::AnimatorConditionMode;
using shell::Fennick_reskin::BoosterType;
namespace L = layout;

// The parameters PlayerAnimator sets, with the poses a runner shows.
std::shared_ptr<engine::AnimatorController> BotAnimator() {
    // One controller is shared by all runner bots, while each bot gets an Animator of its own in
    // BuildBot.
    static const std::shared_ptr<engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("TTBot");
        c->AddTrigger("Idle").AddTrigger("Dead").AddTrigger("Stun");
        c->AddBool("isMove").AddBool("isJump").AddBool("isHiding");
        engine::AnimatorControllerLayer& base = c->AddLayer("Base Layer", 1);
        engine::AnimatorState& idle = base.AddState("Idle", 1, true);
        engine::AnimatorState& run = base.AddState("Run", 0.6f, true);
        // Jump runs to its end and falls back to Idle without a condition; if isMove is still set,
        // Idle passes straight on to Run.
        base.AddState("Jump", 0.6f).AddTransition("Idle").ExitTime(1);
        // Dead and Stunned have no transitions of their own, so a bot stays in them until an
        // any-state transition fires, such as the one on the Idle trigger.
        base.AddState("Dead", 1);
        base.AddState("Stunned", 1, true);
        idle.AddTransition("Run").When("isMove", AnimatorConditionMode::If);
        run.AddTransition("Idle").When("isMove", AnimatorConditionMode::IfNot);
        base.AddAnyStateTransition("Dead").When("Dead", AnimatorConditionMode::If).Duration(0.1f);
        base.AddAnyStateTransition("Idle").When("Idle", AnimatorConditionMode::If).Duration(0.1f);
        base.AddAnyStateTransition("Jump").When("isJump", AnimatorConditionMode::If).Duration(0.05f);
        // The trigger is called Stun but the state Stunned; the two strings are separate names and
        // must not be swapped.
        base.AddAnyStateTransition("Stunned").When("Stun", AnimatorConditionMode::If).Duration(0.05f);
        return c;
    }();
    return controller;
}

// The layer is a parameter here because the parts of one template differ: body parts share the
// root's layer, while effects go on Ignore_Raycast.
engine::GameObject* Child(const char* name, engine::Transform* parent, engine::Vector3 at, int layer) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    go->layer = layer;
    return go;
}

engine::GameObject* Shape(engine::PrimitiveType type, const char* name, engine::Transform* parent,
                          engine::Vector3 at, engine::Vector3 size, engine::Color color, int layer) {
    return shell::scenebuild::Shape(type, name, parent, at, size, color, layer);
}

// The roster row's difficulty sets how fast a monster follows.
float SpeedTarget(shell::MonsterType type) {
    // The manager's roster is preferred; without a manager the pointer stays null and the bundled
    // file takes its place.
    const shell::RawMonsterDataData* roster = nullptr;
    if (const auto manager = shell::GameManager::Instance()) roster = &manager->rawMonsterData;
    // Being a static local, this is read once, on the first call, and kept for later ones. The
    // pointer set below can therefore refer to it without dangling.
    static const shell::RawMonsterDataData fallback =
        shell::RawMonsterDataData::FromAsset(shell::AssetReader::Open("monster_data.json").root());
    if (!roster) roster = &fallback;
    // The first row with this type decides, so a later duplicate has no effect.
    for (const shell::RawMonsterData& row : roster->rawMonsterDatas)
        if (row.MonsterType == type) {
            // The comparison is exact, including capitals. Text other than Hard or Medium counts
            // as easy, so "hard" would give kSpeedTargetEasy.
            if (row.Difficulty == "Hard") return L::kSpeedTargetHard;
            if (row.Difficulty == "Medium") return L::kSpeedTargetMedium;
            return L::kSpeedTargetEasy;
        }
    // Reached when the roster has no row for the type. A missing row thus gives the medium speed,
    // while a row with an unknown difficulty gives the easy one.
    return L::kSpeedTargetMedium;
}

// Turns an empty root into a monster of the given type. The agent, animation and stun effect are
// built first, since MonsterController is handed pointers to them at the end.
void BuildMonster(engine::GameObject& root, shell::MonsterType type) {
    root.name = std::string(shell::EnumName(type));
    root.tag = std::string(Tags::Monster);
    root.layer = Layers::Bot;
    auto* rb = root.AddComponent<engine::Rigidbody>();
    // The agent does the moving, so the body is kinematic and weightless; otherwise gravity and
    // collisions would pull against the path.
    rb->SetIsKinematic(true);
    rb->SetUseGravity(false);
    auto* trigger = root.AddComponent<engine::CapsuleCollider>();
    // The trigger and the agent have separate radius constants, so the contact range can be tuned
    // without changing how much room the monster needs on its path.
    trigger->SetRadius(L::kMonsterTriggerRadius);
    trigger->SetHeight(L::kMonsterHeight);
    trigger->SetCenter({0, L::kMonsterHeight / 2, 0});
    trigger->SetIsTrigger(true);
    auto* agent = root.AddComponent<engine::NavMeshAgent>();
    agent->radius = L::kMonsterRadius;
    agent->height = L::kMonsterHeight;
    agent->acceleration = 20;
    agent->angularSpeed = 360;

    engine::GameObject* model = Child("Model", root.transform(), {0, 0, 0}, Layers::Bot);
    auto* animator = model->AddComponent<engine::Animator>(shell::Fennick_reskin::BotAnimation::Controller());
    // MonsterColor keeps each channel between 0.25 and 0.85. For the type with value 0, h and x
    // are both 0 and the sector is 0, which picks {1, 0, 0} and gives (0.85, 0.25, 0.25), a soft
    // red.
    const engine::Color color = MonsterColor(type);
    auto* figure = model->AddComponent<engine::CharacterFigure>(
        engine::CharacterFigure::Colors{color, color, engine::Color{0.15f, 0.15f, 0.15f, 1}});
    figure->animator = animator;
    // Only the model is enlarged; the trigger and agent sit on the root and keep the sizes from
    // the layout.
    model->transform()->SetLocalScale({1.15f, 1.15f, 1.15f});
    auto* anim = model->AddComponent<shell::Fennick_reskin::BotAnimation>();
    anim->animator = animator;

    engine::GameObject* stunned =
        Shape(engine::PrimitiveType::Sphere, "stunnedEffect", root.transform(), {0, 2.4f, 0},
              {0.4f, 0.4f, 0.4f}, engine::Color{1, 0.9f, 0.2f, 1}, Layers::Ignore_Raycast);
    stunned->SetActive(false);

    auto* monster = root.AddComponent<MonsterController>();
    monster->monsterType = type;
    monster->speedMove = 3;
    monster->distanceAtk = 2;
    // Looked up when the builder runs, not when it is registered, so the manager's roster is used
    // if the manager exists by then.
    monster->speedTarget = SpeedTarget(type);
    monster->navMeshAgent = agent;
    monster->botanim = anim;
    monster->stunnedEffect = stunned;
    // The link runs both ways: the monster drives its animation, and the animation knows its
    // monster. This half has to wait until the monster exists.
    anim->bot = monster;
}

// Builds the runner in the order its links need: physics and agent, figure and outfit, name and
// effects, then the two components that tie them together.
void BuildBot(engine::GameObject& root) {
    root.name = "TTBot";
    root.layer = Layers::Ally;
    auto* rb = root.AddComponent<engine::Rigidbody>();
    rb->SetIsKinematic(true);
    // A kinematic body isn't turned by forces, so the freeze matters once the body is made
    // dynamic: it then keeps the capsule from tipping over.
    rb->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    auto* body = root.AddComponent<engine::CapsuleCollider>();
    body->SetRadius(L::kBotRadius);
    body->SetHeight(L::kBotHeight);
    body->SetCenter({0, L::kBotHeight / 2, 0});
    // The root's capsule is the solid body, while this child holds a trigger with its own radius.
    // Keeping them apart lets the sensing range change without changing what the bot bumps into.
    engine::GameObject* sensor = Child("trigger", root.transform(), {0, 0, 0}, Layers::Ally);
    auto* trigger = sensor->AddComponent<engine::CapsuleCollider>();
    trigger->SetRadius(L::kBotTriggerRadius);
    trigger->SetHeight(L::kBotHeight);
    trigger->SetCenter({0, L::kBotHeight / 2, 0});
    trigger->SetIsTrigger(true);
    auto* agent = root.AddComponent<engine::NavMeshAgent>();
    agent->radius = L::kBotRadius;
    agent->height = L::kBotHeight;
    agent->speed = 3.5f;

    engine::GameObject* model = Child("Body", root.transform(), {0, 0, 0}, Layers::Ally);
    auto* animator = model->AddComponent<engine::Animator>(BotAnimator());
    auto* figure = model->AddComponent<engine::CharacterFigure>(engine::CharacterFigure::Colors{});
    figure->animator = animator;
    auto* outFit = root.AddComponent<shell::Fennick_reskin::PlayerOutFit>();
    outFit->charactorType = shell::Fennick_reskin::CharactorType::Ally;
    // The same animator is entered in the list and as the current one, since this bot has a single
    // figure.
    outFit->anim.emplace_back(animator);
    outFit->animatorCur = animator;
    // Skin, shirt and trousers are three views on the same figure, each with the colours of its
    // own shop category.
    for (shell::AccessoryType tinted :
         {shell::AccessoryType::Skin, shell::AccessoryType::Shirt, shell::AccessoryType::Trousers}) {
        shell::Fennick_reskin::UnitView view;
        view.body = figure;
        // Without a manager, or without shop data for the category, the list stays empty but the
        // view is still entered below. Otherwise the colours keep the order of the shop items, so
        // an index means the same item in both.
        if (const auto manager = shell::GameManager::Instance())
            if (const auto* items = manager->ShopData.GetShopData(tinted))
                for (const shell::ShopUnitData& item : *items)
                    view.sprites.push_back(item.Color);
        outFit->_unitViews[tinted] = view;
    }
    auto* playerAnimator = root.AddComponent<shell::Fennick_reskin::PlayerAnimator>();
    playerAnimator->animator = animator;
    playerAnimator->outFit = outFit;
    auto* ally = root.AddComponent<shell::Fennick_reskin::AllyOutFit>();
    ally->playerOutFit = outFit;

    engine::Canvas* canvas = engine::UIFactory::CreateCanvas("NameCanvas", 0);
    canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    // Passing false keeps the local values instead of the world placement; the position and scale
    // that follow are then relative to the bot.
    canvas->transform()->SetParent(root.transform(), false);
    canvas->transform()->SetLocalPosition({0, 2.1f, 0});
    // Canvas units are shrunk to a hundredth, so the text of size 28 comes out about 0.28 world
    // units high.
    canvas->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    engine::Text* name = engine::UIFactory::CreateText("txtName", canvas->transform(), "", 28);

    engine::GameObject* stunned =
        Shape(engine::PrimitiveType::Sphere, "stunnedEffect", root.transform(), {0, 2.0f, 0},
              {0.3f, 0.3f, 0.3f}, engine::Color{1, 0.9f, 0.2f, 1}, Layers::Ignore_Raycast);
    stunned->SetActive(false);
    engine::GameObject* kickFx = Child("kickEffect", root.transform(), {0, 1, 0}, Layers::Ignore_Raycast);
    auto* particles = kickFx->AddComponent<engine::ParticleSystem>();
    // Without this, the effect would play as soon as the bot appears. With looping off as well,
    // each play is a single burst.
    particles->main.playOnAwake = false;
    particles->main.loop = false;

    // Added once its parts exist, so that the animator, agent, body, outfit and name text can be
    // handed over together.
    auto* bot = root.AddComponent<TTBotController>();
    bot->animator = playerAnimator;
    bot->agent = agent;
    bot->rb = rb;
    bot->allyOutfit = ally;
    bot->txtName = name;
    auto* kick = root.AddComponent<kickable>();
    // The kick component is given the bot controller and both effects directly, so it needn't
    // search the hierarchy for them.
    kick->botController = bot;
    kick->stunnedEffect = stunned;
    kick->kickEffect = particles;
}

// The three boosters share this builder and differ only in type, colour and the shape of the
// model.
void BuildBooster(engine::GameObject& root, BoosterType type, engine::Color color) {
    root.name = "Booster_" + std::string(shell::EnumName(type));
    root.layer = Layers::Ignore_Raycast;
    auto* trigger = root.AddComponent<engine::SphereCollider>();
    trigger->SetRadius(L::kBoosterRadius);
    // The trigger and the model share the same centre, so the pickup range lies evenly round what
    // the player sees. With a primitive one unit across, the model spans 0.55 to 1.05 in height.
    trigger->SetCenter({0, 0.8f, 0});
    trigger->SetIsTrigger(true);
    Shape(type == BoosterType::Box ? engine::PrimitiveType::Cube : engine::PrimitiveType::Sphere, "Model",
          root.transform(), {0, 0.8f, 0}, {0.5f, 0.5f, 0.5f}, color, Layers::Ignore_Raycast);
    root.AddComponent<Booster>()->boosterType = type;
}

// The lambda is called on the spot, so registration happens during static initialisation. It only
// stores builders under their names; its return value serves to initialise the constant.
const bool registered = [] {
    // The cast relies on the enum values running from 0 to kMonsterTypeCount - 1 without gaps; a
    // new type inside that range gets its template without a change here.
    for (int i = 0; i < shell::kMonsterTypeCount; ++i) {
        const auto type = static_cast<shell::MonsterType>(i);
        // The key comes from the enum's name, so renaming a type also changes the string needed to
        // request its template. The builder captures the type by value because it outlives this
        // pass of the loop.
        engine::Templates::Register("Monster_" + std::string(shell::EnumName(type)),
                                    [type](engine::GameObject& root) { BuildMonster(root, type); });
    }
    engine::Templates::Register("TTBot", BuildBot);
    // Booster keys are written out by hand, with a small s in shield and speedUp and a capital B
    // in Box; a request must use the same spelling.
    engine::Templates::Register("Booster_shield", [](engine::GameObject& root) {
        BuildBooster(root, BoosterType::shield, engine::Color{0.3f, 0.7f, 1, 1});
    });
    engine::Templates::Register("Booster_speedUp", [](engine::GameObject& root) {
        BuildBooster(root, BoosterType::speedUp, engine::Color{1, 0.77f, 0.24f, 1});
    });
    engine::Templates::Register("Booster_Box", [](engine::GameObject& root) {
        BuildBooster(root, BoosterType::Box, engine::Color{0.63f, 0.53f, 0.5f, 1});
    });
    return true;
}();

} // namespace
} // namespace chase
