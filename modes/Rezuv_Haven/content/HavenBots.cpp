// The town's ambient bots and their lake.
#include "modes/Rezuv_Haven/content/HavenBots.h"

#include "modes/Rezuv_Haven/Bots/AquaBotState.h"
#include "modes/Rezuv_Haven/Bots/GardenBotState.h"
#include "modes/Rezuv_Haven/MapSetUp.h"
#include "modes/Rezuv_Haven/content/BotsLayout.h"
#include "modes/Rezuv_Haven/content/HavenLayout.h"

#include "shell/content/SceneBlocks.h"
#include "shell/datas/BuildConstants.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/OffMeshLink.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/CharacterFigure.h"

#include <string>

namespace Rezuv_Haven {
namespace {

namespace L = layout;
namespace Layers = shell::BuildConstants::Layers;
using engine::AnimatorConditionMode;
using engine::Vector3;

// Red, green, blue and alpha, a byte each: the water's C0 is 192 of 255, about 75 % opaque, so the
// bed shows through.
constexpr unsigned kShore = 0xD7C08AFF, kBed = 0xA1887FFF, kWater = 0x4FA3E0C0;

// A slab from (x0, z0) to (x1, z1) in town coordinates, its top at `top`.
void Slab(const char* name, engine::Transform* town, float x0, float z0, float x1, float z1, float top,
          int layer, unsigned color) {
    // The centre lies half a thickness under `top`, so a thicker kSlab grows downwards and the
    // surface keeps its height. SolidBox gets a world position, hence the town's added; the sum
    // holds for a town neither turned nor scaled.
    const Vector3 centre((x0 + x1) / 2, top - L::kSlab / 2, (z0 + z1) / 2);
    shell::scenebuild::SolidBox(name, town->position() + centre, {x1 - x0, L::kSlab, z1 - z0}, layer,
                                shell::BuildConstants::Tags::Untagged, engine::Color::FromHex(color), town);
}

void Link(const char* name, engine::Transform* parent, Vector3 shore, Vector3 bed) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* link = go->AddComponent<engine::OffMeshLink>();
    link->startPoint = shore;
    link->endPoint = bed;
}

// Idle, walk, jump and the swimming layer (5), on the parameters the states set.
std::shared_ptr<engine::AnimatorController> BotController() {
    // Built on the first call and then kept; the bots' animators all get this same controller, so
    // a change to it would reach every bot.
    static const std::shared_ptr<engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("HavenBot");
        c->AddBool("isMove").AddBool("isJump").AddBool("SwimMove").AddBool("SwimStop");
        engine::AnimatorControllerLayer& base = c->AddLayer("Base Layer", 1);
        engine::AnimatorState& idle = base.AddState("Idle", 1, true);
        engine::AnimatorState& run = base.AddState("Run", 0.6f, true);
        engine::AnimatorState& jump = base.AddState("Jump", 0.6f, true);
        // From any state, so a jump cuts into idle and run alike. It ends in Idle when isJump
        // drops, and goes on to Run if isMove is still set.
        base.AddAnyStateTransition("Jump").When("isJump", AnimatorConditionMode::If).Duration(0.05f);
        idle.AddTransition("Run").When("isMove", AnimatorConditionMode::If);
        run.AddTransition("Idle").When("isMove", AnimatorConditionMode::IfNot);
        jump.AddTransition("Idle").When("isJump", AnimatorConditionMode::IfNot);
        // The swimming layer is known by its index, and the base layer holds 0. With kSwimLayer at
        // 5 the loop adds empty layers 1 to 4, so Swim lands on 5; a further layer added before it
        // would shift it.
        for (int i = 1; i < AquaBotState::kSwimLayer; ++i)
            c->AddLayer("Layer" + std::to_string(i), 0).AddState("Empty", 1, true);
        engine::AnimatorControllerLayer& swim = c->AddLayer("Swim", 0);
        engine::AnimatorState& tread = swim.AddState("Tread", 1, true);
        engine::AnimatorState& stroke = swim.AddState("Swim", 0.8f, true);
        tread.AddTransition("Swim").When("SwimMove", AnimatorConditionMode::If);
        stroke.AddTransition("Tread").When("SwimMove", AnimatorConditionMode::IfNot);
        return c;
    }();
    return controller;
}

// A figure on the root's origin; its animator sits on the child model.
engine::Animator* Model(engine::GameObject& root, engine::Color shirt) {
    engine::GameObject* model = engine::GameObject::Create("model", root.transform());
    auto* animator = model->AddComponent<engine::Animator>(BotController());
    engine::CharacterFigure::Colors colors;
    colors.shirt = shirt;
    model->AddComponent<engine::CharacterFigure>(colors)->animator = animator;
    return animator;
}

// The garden bots' capsule uses the same radius and height, so agent and body agree in size.
engine::NavMeshAgent* Agent(engine::GameObject& root) {
    auto* agent = root.AddComponent<engine::NavMeshAgent>();
    agent->radius = L::kBotRadius;
    agent->height = L::kBotHeight;
    return agent;
}

engine::Transform* Point(const std::string& name, engine::Transform* parent, Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    return go->transform();
}

} // namespace

// The lake is a square about kLakeAt, and the shore fills the ground from kShoreWidth outside it
// to the town's edge at half of kTownSize. `shore` and `c` are taken from x and used for z as
// well, so kLakeAt needs equal x and z.
void BuildLake(engine::Transform* town) {
    const float e = L::kTownSize / 2, h = L::kLakeSize / 2;
    const float x0 = L::kLakeAt.x - h, x1 = L::kLakeAt.x + h, z0 = L::kLakeAt.z - h, z1 = L::kLakeAt.z + h;
    const float shore = x0 - L::kShoreWidth;
    // South and north run the full width from `shore` to `e`; west and east fill just the stretch
    // between z0 and z1, so the four slabs meet without overlapping.
    Slab("ShoreSouth", town, shore, shore, e, z0, 0, Layers::cantBuild, kShore);
    Slab("ShoreNorth", town, shore, z1, e, e, 0, Layers::cantBuild, kShore);
    Slab("ShoreWest", town, shore, z0, x0, z1, 0, Layers::cantBuild, kShore);
    Slab("ShoreEast", town, x1, z0, e, z1, 0, Layers::cantBuild, kShore);
    Slab("LakeBed", town, x0, z0, x1, z1, L::kLakeBed, Layers::cantBuild, kBed);
    Slab("Lake", town, x0, z0, x1, z1, L::kWaterTop, Layers::Water, kWater);
    // Each link runs from 1.5 m outside the lake's edge at height 0 to 1.5 m inside it at -0.8.
    // The reach must exceed the agents' radius of 0.35, since a walking mesh stops about that far
    // short of an edge and a link's end needs mesh near it.
    const float r = L::kLinkReach, c = L::kLakeAt.x, d = L::kLakeBed;
    Link("JumpSouth", town, {c, 0, z0 - r}, {c, d, z0 + r});
    Link("JumpNorth", town, {c, 0, z1 + r}, {c, d, z1 - r});
    Link("JumpWest", town, {x0 - r, 0, c}, {x0 + r, d, c});
    Link("JumpEast", town, {x1 + r, 0, c}, {x1 - r, d, c});
}

// One set of points is made under the town and its references are copied to each swimmer, so the
// swimmers share their goals. BotGroup receives the swimmers first, then the garden bots.
void BuildBots(MapSetUp& setUp, engine::Transform* group, engine::Transform* town) {
    engine::Transform* land = engine::GameObject::Create("listPosSwimMove", town)->transform();
    engine::Transform* water = engine::GameObject::Create("listPosSwim", town)->transform();
    std::vector<engine::Ref<engine::Transform>> landPoints, waterPoints;
    int n = 0;
    for (const Vector3& p : L::kLandPoints)
        landPoints.push_back(Point("LandPos" + std::to_string(n++), land, p));
    n = 0;
    for (const Vector3& p : L::kWaterPoints)
        waterPoints.push_back(Point("SwimPos" + std::to_string(n++), water, p));
    // Under the group, placed in town coordinates.
    const Vector3 townAt = L::kTownAt;
    n = 0;
    for (const Vector3& at : L::kSwimmersAt) {
        engine::GameObject* bot = engine::GameObject::Create("AquaBot" + std::to_string(n++), group);
        // Off before the components go on, so that none of them runs while the state's agent,
        // animator or points are still unset.
        bot->SetActive(false);
        bot->transform()->SetPosition(townAt + at);
        auto* state = bot->AddComponent<AquaBotState>();
        state->agent = Agent(*bot);
        state->animator = Model(*bot, engine::Color(0.1f, 0.7f, 0.8f, 1));
        state->listPosSwimMove = landPoints;
        state->listPosSwim = waterPoints;
        setUp.BotGroup.push_back(bot);
    }
    n = 0;
    for (const Vector3& at : L::kGardenBotsAt) {
        engine::GameObject* bot = engine::GameObject::Create("GardenBot" + std::to_string(n++), group);
        bot->SetActive(false);
        bot->transform()->SetPosition(townAt + at);
        auto* capsule = bot->AddComponent<engine::CapsuleCollider>();
        capsule->SetRadius(L::kBotRadius);
        capsule->SetHeight(L::kBotHeight);
        // The root's origin is at the feet: a 1.6 m capsule centred at 0.8 stands on it.
        capsule->SetCenter({0, L::kBotHeight / 2, 0});
        auto* body = bot->AddComponent<engine::Rigidbody>();
        body->SetMass(L::kGardenBotMass);
        // While kinematic, the body ignores gravity and leaves the moving to the agent. Impulses
        // don't move it either, so a hop needs the flag cleared first; the frozen rotation then
        // keeps the capsule upright.
        body->SetIsKinematic(true);
        body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
        auto* state = bot->AddComponent<GardenBotState>();
        state->rb = body;
        state->navMeshAgent = Agent(*bot);
        state->anim = Model(*bot, engine::Color(0.5f, 0.8f, 0.2f, 1));
        state->mapSetUp = &setUp;
        setUp.BotGroup.push_back(bot);
    }
}

} // namespace Rezuv_Haven
