// The course's bots as the room builders place them.
#include "modes/prison/content/PrisonBots.h"

#include "modes/prison/bots/BotHealth.h"
#include "modes/prison/bots/Bot_Cheif.h"
#include "modes/prison/bots/Bot_MPolice.h"
#include "modes/prison/data/BotsData.h"

#include "shell/ai/BotAnimation.h"
#include "shell/datas/BuildConstants.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/CharacterFigure.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"

#include <string>

namespace prison::content {
namespace {
namespace Tags = shell::BuildConstants::Tags;
namespace Layers = shell::BuildConstants::Layers;
using engine::Color;
using engine::Vector3;

constexpr float kBodyHeight = 1.8f; // m
constexpr float kBarHeight = 2.3f;  // m above the chef's feet
// At this scale the bar's 140 by 18 canvas units come out 1.4 m wide and 0.18 m high.
constexpr float kBarScale = 0.01f;  // canvas units to metres
constexpr Vector3 kBarSize{140, 18, 0};

// How one kind of bot differs to the eye; the name also prefixes the bot's patrol points.
struct Look {
    const char* name;
    Color shirt, skin;
};
const Look kPolice{"Bot_MPolice", Color::FromHex(0x1E3A8AFF), Color::FromHex(0xF1C27DFF)};
const Look kChef{"Bot_Cheif", Color::FromHex(0xF5F5F5FF), Color::FromHex(0xE0AC69FF)};
const Look kPlain{"Bot", Color::FromHex(0x6D4C41FF), Color::FromHex(0xF1C27DFF)};

// The body every bot shares: a kinematic capsule that the player bumps into, the agent, the figure.
template <class T>
T* Body(engine::Transform* parent, Vector3 at, const Look& look, const Fennick_reskin::BotTuning& tuning,
        std::span<const Vector3> patrol, int layer) {
    engine::GameObject* root = engine::GameObject::Create(look.name, parent);
    root->transform()->SetPosition(at);
    root->tag = std::string(Tags::Bot);
    root->layer = layer;
    auto* rb = root->AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so that forces do not move the body and its path is left to
    // the agent.
    rb->SetIsKinematic(true);
    rb->SetUseGravity(false);
    auto* capsule = root->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(tuning.agentRadius);
    capsule->SetHeight(kBodyHeight);
    // Raised by half the height, 0.9 m, so the capsule stands on the root's origin, which lies at
    // the feet.
    capsule->SetCenter({0, kBodyHeight / 2, 0});
    auto* agent = root->AddComponent<engine::NavMeshAgent>();
    // The agent gets the capsule's radius and height, so the room it plans for matches the body
    // that collides.
    agent->radius = tuning.agentRadius;
    agent->height = kBodyHeight;
    agent->speed = tuning.speedMove;
    agent->angularSpeed = 360;
    agent->acceleration = 20;

    engine::GameObject* model = engine::GameObject::Create("Model", root->transform());
    model->layer = layer;
    auto* animator = model->AddComponent<engine::Animator>(shell::Fennick_reskin::BotAnimation::Controller());
    auto* figure = model->AddComponent<engine::CharacterFigure>(
        engine::CharacterFigure::Colors{look.skin, look.shirt, Color{0.15f, 0.15f, 0.15f, 1}});
    // The figure and BotAnimation must share this one animator; with two, the figure would not
    // follow the animator that BotAnimation holds.
    figure->animator = animator;
    auto* anim = model->AddComponent<shell::Fennick_reskin::BotAnimation>();
    anim->animator = animator;

    // The fields below are filled only after AddComponent returns, so code that runs inside that
    // call cannot count on the tuning, the agent, the animation or the patrol points.
    auto* bot = root->AddComponent<T>();
    bot->distanceAtk = tuning.distanceAtk;
    bot->speedMove = tuning.speedMove;
    bot->speedTarget = tuning.speedTarget;
    bot->navMeshAgent = agent;
    bot->botanim = anim;
    anim->bot = bot;
    // The points hang under the bot's parent, not under the bot, which would carry them along as
    // it walked and get no nearer. An empty patrol leaves posMove empty, and IdleAction then logs
    // a warning and lets the bot stand.
    for (std::size_t i = 0; i < patrol.size(); ++i) {
        engine::GameObject* point =
            engine::GameObject::Create(std::string(look.name) + "_posMove_" + std::to_string(i), parent);
        point->transform()->SetPosition(patrol[i]);
        bot->posMove.emplace_back(point->transform());
    }
    return bot;
}

Fennick_reskin::BotHealth* HealthBar(engine::Transform* chef) {
    engine::Canvas* canvas = engine::UIFactory::CreateCanvas("BotHealth", 0);
    // World space makes the bar an object in the scene that goes along with the chef, rather than
    // an overlay on the screen.
    canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    // Parented first with local values kept, so the position and scale that follow are relative to
    // the chef.
    canvas->transform()->SetParent(chef, false);
    canvas->transform()->SetLocalPosition({0, kBarHeight, 0});
    canvas->transform()->SetLocalScale({kBarScale, kBarScale, kBarScale});
    engine::Image* back =
        engine::UIFactory::CreateImage("back", canvas->transform(), "White", Color::FromHex(0x1A2444FF));
    back->gameObject()->GetComponent<engine::RectTransform>()->SetSizeDelta({kBarSize.x, kBarSize.y});
    engine::Image* fill =
        engine::UIFactory::CreateImage("slide", back->transform(), "White", Color::FromHex(0xE53935FF));
    // A horizontally filled image can show just a part of its width, so the bar can shorten over
    // the dark back without a change to its rectangle.
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill->gameObject()->GetComponent<engine::RectTransform>()->SetSizeDelta({kBarSize.x, kBarSize.y});
    auto* bar = canvas->gameObject()->AddComponent<Fennick_reskin::BotHealth>();
    bar->canvas = canvas->gameObject(); // so that SetInfo shows again what a death hid
    bar->slide = fill;
    return bar;
}

} // namespace

Fennick_reskin::Bot_MPolice* MakePolice(engine::Transform* parent, Vector3 at,
                                        std::span<const Vector3> patrol, Fennick_reskin::Sensor* sensor) {
    const auto& data = Fennick_reskin::BotsData::Get();
    auto* police = Body<Fennick_reskin::Bot_MPolice>(parent, at, kPolice, data.police, patrol, Layers::Bot);
    // Body knows nothing of sensors, so the guard's is set here, after the shared parts are done.
    police->_sensor = sensor;
    return police;
}

Fennick_reskin::Bot_Cheif* MakeChef(engine::Transform* parent, Vector3 at, std::span<const Vector3> patrol) {
    const auto& data = Fennick_reskin::BotsData::Get();
    // The chef goes on the BotDamgeable layer where the other two kinds use Bot; the tag from Body
    // is the same for all three.
    auto* chef = Body<Fennick_reskin::Bot_Cheif>(parent, at, kChef, data.chef, patrol, Layers::BotDamgeable);
    // Both values come from the same entry, so the chef starts at full health.
    chef->HpMax = chef->hpCur = data.chef.HpMax;
    chef->botHealth = HealthBar(chef->transform());
    return chef;
}

Fennick_reskin::Bot* MakeBot(engine::Transform* parent, Vector3 at, std::span<const Vector3> patrol) {
    // A plain bot borrows the guard's tuning, so a change to the police entry alters both kinds.
    return Body<Fennick_reskin::Bot>(parent, at, kPlain, Fennick_reskin::BotsData::Get().police, patrol,
                                     Layers::Bot);
}

} // namespace prison::content
