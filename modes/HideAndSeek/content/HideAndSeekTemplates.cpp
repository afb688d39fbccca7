// The pooled hider and seeker bots and the hide-and-seek part of the shared player.
#include "modes/HideAndSeek/bots/BotHidderState.h"
#include "modes/HideAndSeek/bots/BotSeekerState.h"
#include "modes/HideAndSeek/content/HideAndSeekLayout.h"
#include "modes/HideAndSeek/content/HideAndSeekProps.h"
#include "modes/HideAndSeek/player/Hammer.h"
#include "modes/HideAndSeek/player/PlayerChangeModel.h"

#include "shell/content/PlayerTemplate.h"
#include "shell/datas/BuildConstants.h"
#include "shell/player/AnimationEvent.h"
#include "shell/player/Player.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/CharacterFigure.h"
#include "engine/render/TrailRenderer.h"

#include <memory>
#include <string>

namespace HideAndSeek {
namespace {

namespace L = layout;
namespace Layers = shell::BuildConstants::Layers;
namespace Tags = shell::BuildConstants::Tags;
using engine::AnimatorConditionMode;
using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;

// The Animator layer index of the swing. "Base Layer" is index 0 and the loop in SeekerController
// adds "Layer1" to "Layer5", so "Hammer" lands on index 6. Adding or dropping a layer before it
// would shift the swing off this index.
constexpr int kSwingLayer = 6;

// Returns the object it was given, so a build call can be wrapped in Hidden and its result stored
// in the same expression.
GameObject* Hidden(GameObject* go) {
    go->SetActive(false);
    return go;
}

// One size serves all three axes, so the sphere stays round. It is built switched off, and its
// owner turns it on when the effect is due.
GameObject* Effect(const char* name, Transform* parent, Vector3 at, float size, Color color) {
    return Hidden(Shape(PrimitiveType::Sphere, name, parent, at, {size, size, size}, color));
}

// One model per disguise of every map, each map's models under its own hidden parent.
std::vector<engine::Ref<GameObject>> MorphSets(Transform* parent, int layer) {
    // The order of this list is the map number: index 0 holds "Map1".
    // PlayerChangeModel::GetModelChildren indexes it with the zero-based map type.
    std::vector<engine::Ref<GameObject>> sets;
    for (int map = 0; map < L::kMaps; ++map) {
        GameObject* set = GameObject::Create("Map" + std::to_string(map + 1), parent);
        // Numbering starts at 1 and follows creation order, so "Obj3" is the third model made
        // under its set. ActivateItemWithEnum counts on this when it turns value 3 into list index
        // 2.
        for (int n = 1; n <= static_cast<int>(L::kProps.size()); ++n)
            Hidden(MorphModel("Obj" + std::to_string(n), set->transform(), map, n, {0, 0, 0}, layer));
        sets.emplace_back(set);
    }
    return sets;
}

std::shared_ptr<engine::AnimatorController> HidderController() {
    // Built on the first call and shared by every hider bot after that, so a change made to it
    // through one bot would show in all of them.
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("BotHidder");
        c->AddTrigger("Stun");
        engine::AnimatorControllerLayer& base = c->AddLayer("Base Layer", 1);
        base.AddState("Idle", 1, true);
        base.AddState("Stun", 1, true);
        // Any state may enter Stun, and no transition here leads out of it, so this graph does not
        // return to Idle by itself.
        base.AddAnyStateTransition("Stun").When("Stun", AnimatorConditionMode::If);
        return c;
    }();
    return controller;
}

// Walks on "isMove" / "IS_MOVE", jumps on "isJump"; layer 6 holds the swing, whose clip opens the hammer's
// contact window and returns the bot to moving.
std::shared_ptr<engine::AnimatorController> SeekerController() {
    // One graph for all seeker bots, built on first use. The states and events belong to the
    // graph, so nothing particular to one bot may be stored here.
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("BotSeeker");
        c->AddBool("isMove").AddBool("IS_MOVE").AddBool("isJump").AddTrigger("is_attack");
        engine::AnimatorControllerLayer& base = c->AddLayer("Base Layer", 1);
        engine::AnimatorState& idle = base.AddState("Idle", 1, true);
        engine::AnimatorState& run = base.AddState("Run", 0.6f, true);
        engine::AnimatorState& jump = base.AddState("Jump", 0.6f, true);
        idle.AddTransition("Run").When("IS_MOVE", AnimatorConditionMode::If);
        run.AddTransition("Idle").When("IS_MOVE", AnimatorConditionMode::IfNot);
        // Jump can cut in on both Idle and Run. Landing goes back through Idle, and a bot that
        // still has "IS_MOVE" set goes on from there to Run.
        base.AddAnyStateTransition("Jump").When("isJump", AnimatorConditionMode::If);
        jump.AddTransition("Idle").When("isJump", AnimatorConditionMode::IfNot);
        // Placeholder layers 1 to 5, each with a single looping Idle, which do nothing but push
        // the next layer to index kSwingLayer.
        for (int i = 1; i < kSwingLayer; ++i)
            c->AddLayer("Layer" + std::to_string(i)).AddState("Idle", 1, true);
        engine::AnimatorControllerLayer& swing = c->AddLayer("Hammer");
        // The first state is empty, so the layer plays no swing until the trigger comes.
        swing.AddState("Empty", 1, true);
        // Event times are divided by the clip length, which turns seconds into a fraction of the
        // clip: 0.5f stands for half a second after the swing begins, whatever kSwingSeconds is.
        // The hit window and the trail share the same start and end. The state leaves for Empty at
        // exit time 1, when the whole clip has played, so the closing events come before the layer
        // goes idle.
        swing.AddState("Swing", L::kSwingSeconds)
            .AddEvent(L::kSwingStart / L::kSwingSeconds, "StartAttackBot")
            .AddEvent(L::kSwingStart / L::kSwingSeconds, "BotActiveTrail")
            .AddEvent(0.5f / L::kSwingSeconds, "ActiveEffectHitBot")
            .AddEvent(0.8f / L::kSwingSeconds, "DeactiveEffectHitBot")
            .AddEvent(L::kSwingEnd / L::kSwingSeconds, "BotDeactiveTrail")
            .AddEvent(L::kSwingEnd / L::kSwingSeconds, "EndAttackBot")
            .AddTransition("Empty")
            .ExitTime(1);
        swing.AddAnyStateTransition("Swing").When("is_attack", AnimatorConditionMode::If);
        return c;
    }();
    return controller;
}

// The trail starts disabled so that a hammer leaves no streak while it is merely shown; it is
// switched on for the length of a swing.
engine::TrailRenderer* Trail(GameObject* on) {
    auto* trail = on->AddComponent<engine::TrailRenderer>();
    trail->time = 0.3f;
    trail->startWidth = 0.25f;
    trail->SetEnabled(false);
    return trail;
}

// Fills an empty root with everything one hider bot needs and hands each piece to BotHidderState,
// which finds its parts through these fields and not by name.
void BuildBotHidder(GameObject& root) {
    root.name = "BotHidder";
    root.layer = Layers::BotHidder;
    auto* bot = root.AddComponent<BotHidderState>();
    auto* agent = root.AddComponent<engine::NavMeshAgent>();
    agent->speed = L::kHidderSpeed;
    agent->radius = 0.4f;
    // The agent stays off after the build, so the bot does not navigate until something enables
    // it.
    agent->SetEnabled(false);
    bot->navMeshAgent = agent;
    auto* box = root.AddComponent<engine::BoxCollider>();
    // Half the height of 1.2 is 0.6, so this centre puts the bottom of the box at the root's feet.
    // As a trigger it reports contacts without blocking anyone.
    box->SetCenter({0, 0.6f, 0});
    box->SetSize({1, 1.2f, 1});
    box->SetIsTrigger(true);

    GameObject* human = GameObject::Create("objPlayer", root.transform());
    human->layer = Layers::BotHidder;
    auto* animator = human->AddComponent<engine::Animator>(HidderController());
    engine::CharacterFigure::Colors colors;
    colors.shirt = Color::FromHex(0x43A047FF);
    // The figure gets the same animator that the bot state drives, so its pose follows the states
    // set there.
    human->AddComponent<engine::CharacterFigure>(colors)->animator = animator;
    bot->objPlayer = human;
    bot->anim = animator;
    GameObject* models = GameObject::Create("objParentRandom", root.transform());
    // The bot gets its own full set of disguise models for every map, so a pooled bot can serve on
    // any map without building more.
    bot->objParentRandom = MorphSets(models->transform(), Layers::BotHidder);
    bot->effect = Effect("effect", root.transform(), {0, 1, 0}, 1.6f, Color{1, 1, 0.6f, 0.6f});
    bot->objStun = Hidden(Shape(PrimitiveType::Cylinder, "objStun", root.transform(), {0, 2.1f, 0},
                                {0.6f, 0.03f, 0.6f}, Color::FromHex(0xFFEB3BFF)));
    bot->smoker = Effect("smoker", root.transform(), {0, 0.5f, 0}, 1.2f, Color{0.6f, 0.6f, 0.6f, 0.5f});
}

// Builds a seeker bot on a bare root: movement and body on the root, the animated figure on a
// child, and two hammers, one for carrying and one for hitting.
void BuildBotSeeker(GameObject& root) {
    root.name = "BotSeeker";
    root.layer = Layers::Bot;
    auto* bot = root.AddComponent<BotSeekerState>();
    auto* agent = root.AddComponent<engine::NavMeshAgent>();
    agent->speed = L::kSeekerSpeed;
    agent->stoppingDistance = L::kSeekerStopping;
    agent->radius = 0.4f;
    agent->SetEnabled(false);
    bot->navmesh = agent;
    auto* body = root.AddComponent<engine::Rigidbody>();
    // Kinematic, so forces and collisions do not push the body and its movement is left to the
    // agent and to code.
    body->SetIsKinematic(true);
    bot->rb = body;
    auto* capsule = root.AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(0.35f);
    capsule->SetHeight(1.8f);
    // A height of 1.8 centred at 0.9 reaches from the root's feet to 1.8.
    capsule->SetCenter({0, 0.9f, 0});
    capsule->SetIsTrigger(true);

    GameObject* model = GameObject::Create("Model", root.transform());
    model->layer = Layers::Bot;
    auto* animator = model->AddComponent<engine::Animator>(SeekerController());
    engine::CharacterFigure::Colors colors;
    colors.shirt = Color::FromHex(0xE53935FF);
    model->AddComponent<engine::CharacterFigure>(colors)->animator = animator;
    // The relay sits beside the Animator, while BotSeekerState is on the root. It is therefore
    // given the root, so that the clip's events can be passed on to the bot.
    model->AddComponent<shell::Fennick_reskin::AnimationEvent>()->botSeekerState = &root;
    bot->anim = animator;

    bot->hammerModel.emplace_back(Shape(PrimitiveType::Cube, "HammerCarry", root.transform(),
                                        {0.3f, 1.1f, -0.3f}, {0.3f, 0.3f, 0.6f}, Color::FromHex(0x6D4C41FF)));
    GameObject* swing = Shape(PrimitiveType::Cube, "HammerUse", root.transform(), L::kSwingBoxAt,
                              {0.5f, 0.5f, 0.9f}, Color::FromHex(0x6D4C41FF));
    // PlayerChangeModel::OnTriggerEnter reacts only to colliders with this tag. The bot's hammer
    // has it from the build on, while the player's gets it just for the swing window.
    swing->tag = std::string(Tags::Hammer);
    swing->layer = Layers::Hammer;
    auto* hit = swing->AddComponent<engine::BoxCollider>();
    // The cube is scaled to 0.5, 0.5 and 0.9 and the collider scales with it, so the wanted size
    // is divided by the scale first. A wanted width of 1 becomes 2, and 2 times 0.5 is 1 again.
    // Change the cube's size and these divisors together.
    hit->SetSize({L::kSwingBoxSize.x / 0.5f, L::kSwingBoxSize.y / 0.5f, L::kSwingBoxSize.z / 0.9f});
    hit->SetIsTrigger(true);
    swing->AddComponent<HammerType>()->charType = CharType::bot;
    // Hammer::Start switches this box on, unlike the player's swing box, which is built disabled
    // and armed by the clip.
    swing->AddComponent<Hammer>()->boxCollider = hit;
    bot->Trails.emplace_back(Trail(swing));
    bot->hammerUse.emplace_back(Hidden(swing));
    bot->effectHit = Effect("effectHit", root.transform(), L::kSwingBoxAt, 0.8f, Color{1, 0.9f, 0.3f, 0.7f});
}

// The hider's disguises, the seeker's hammers and the caught effects on the shared player.
void AddChangeModel(GameObject& root) {
    // Runs on a player that the shell has already built: it needs the Player component and the
    // "Body" children to be there.
    auto* part = root.AddComponent<PlayerChangeModel>();
    part->player = root.GetComponent<shell::Fennick_reskin::Player>();
    // Limits the aim ray to the layer of disguisable props, so walls and characters on other
    // layers neither catch nor stop it.
    part->layerMask = Layers::ObjMorphMask;
    part->distanceRay = L::kAimDistance;
    Transform* t = root.transform();

    // The human model: every outfit body of the player.
    GameObject* human = GameObject::Create("modelPlayer", t);
    human->layer = Layers::Player;
    std::vector<Transform*> bodies;
    // The bodies are collected before any is moved. Reparenting inside this loop would shift the
    // child indices: with child 2 gone, child 3 becomes 2 and is skipped. The test matches names
    // that begin with "Body", so the new "modelPlayer" child is not picked up.
    for (int i = 0; i < t->childCount(); ++i)
        if (t->GetChild(i)->gameObject()->name.rfind("Body", 0) == 0) bodies.push_back(t->GetChild(i));
    for (Transform* b : bodies) {
        // False keeps each body's local position and rotation, so it takes the same place under
        // the new parent as it had under the root.
        b->SetParent(human->transform(), false);
        if (auto* relay = b->gameObject()->GetComponent<shell::Fennick_reskin::AnimationEvent>())
            relay->playerChangeModel = part->player;
    }
    part->modelPlayer = human;

    // Only the root of the disguises is hidden for good measure of the whole tree: while it is
    // off, none of the models beneath can be seen.
    GameObject* morph = Hidden(GameObject::Create("modelMorph", t));
    part->listParent = MorphSets(morph->transform(), Layers::Player);
    // With every set switched on, what shows depends on just two things: whether modelMorph is on
    // and which single model is on.
    for (const auto& set : part->listParent)
        set->SetActive(true);
    part->modelMorph = morph;

    GameObject* swing = Hidden(Shape(PrimitiveType::Cube, "HammerSwing", t, L::kSwingBoxAt,
                                     {0.5f, 0.5f, 0.9f}, Color::FromHex(0x5D4037FF)));
    // No tag is set here. StartPlayerAttack tags the hammer and EndPlayerAttack removes the tag,
    // so it counts as a weapon only in between.
    swing->layer = Layers::Player;
    auto* hit = swing->AddComponent<engine::BoxCollider>();
    hit->SetSize({L::kSwingBoxSize.x / 0.5f, L::kSwingBoxSize.y / 0.5f, L::kSwingBoxSize.z / 0.9f});
    hit->SetIsTrigger(true);
    hit->SetEnabled(false); // armed by the swing's clip
    swing->AddComponent<HammerType>()->charType = CharType::player;
    // The same hammer goes into three lists, as model, hit box and trail, because each is switched
    // at a different moment of the swing.
    part->objHammerModel.emplace_back(swing);
    part->listBoxCollider.emplace_back(hit);
    part->listTrail.emplace_back(Trail(swing));
    GameObject* carried = Hidden(Shape(PrimitiveType::Cube, "HammerCarry", t, {0.3f, 1.1f, -0.3f},
                                       {0.3f, 0.3f, 0.6f}, Color::FromHex(0x5D4037FF)));
    carried->layer = Layers::Player;
    // ActiveHammer shows this list whenever it hides the swing hammers, and the other way round.
    part->objHammerModel2.emplace_back(carried);

    // Caught shows this one with the smoke and the stun disc and hides all three when its delay
    // ends; effectAttack belongs to the end of a swing instead.
    part->effectPow = Effect("effectPow", t, {0, 1, 0}, 1.8f, Color{1, 0.95f, 0.5f, 0.6f});
    part->objSmoke = Effect("objSmoke", t, {0, 0.5f, 0}, 1.3f, Color{0.6f, 0.6f, 0.6f, 0.5f});
    part->objStun = Hidden(Shape(PrimitiveType::Cylinder, "objStun", t, {0, 2.1f, 0}, {0.6f, 0.03f, 0.6f},
                                 Color::FromHex(0xFFEB3BFF)));
    part->effectAttack = Effect("effectAttack", t, L::kSwingBoxAt, 0.9f, Color{1, 0.9f, 0.3f, 0.7f});
}

// Stores only build functions under their keys; no object is made here. The keys are the state
// class names, not the "BotHidder" and "BotSeeker" names given to the roots.
bool RegisterTemplates() {
    engine::Templates::Register("BotHidderState", BuildBotHidder);
    engine::Templates::Register("BotSeekerState", BuildBotSeeker);
    return shell::RegisterPlayerPart(AddChangeModel);
}

// Its initialiser does the registering during static initialisation, before anything can ask for a
// template. The registries must therefore be usable that early, and the object file must be linked
// in even though no other code refers to it.
static const bool registered = RegisterTemplates();

} // namespace
} // namespace HideAndSeek
