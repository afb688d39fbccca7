/*
 * Assembles the player as an object tree in code, either the playable one or the shop's preview.
 * BuildPlayer adds the components to the root, fills in the pointers between them, then makes one
 * figure per Premium catalogue entry, and the helpers above it create child points, hidden props
 * and overhead labels. The catalogue's item order ties things together: an item's position is its
 * index in the prop, colour and body lists. Order matters, because Body writes into the booster's
 * lists, DressBodyZero looks up the first body by name, and weapons and registered parts come
 * after the bodies exist.
 */
#include "shell/content/PlayerTemplate.h"

#include "shell/datas/BuildConstants.h"
#include "shell/datas/CameramanPoints.h"
#include "shell/manager/GameManager.h"
#include "shell/player/AllyOutFit.h"
#include "shell/player/AnimationEvent.h"
#include "shell/player/Damageable.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerAnimator.h"
#include "shell/player/PlayerBooster.h"
#include "shell/player/PlayerDamageable.h"
#include "shell/player/PlayerHealth.h"
#include "shell/player/PlayerJetpack.h"
#include "shell/player/PlayerMove.h"
#include "shell/player/PlayerOutFit.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/CharacterFigure.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

#include <memory>
#include <vector>

namespace shell {
namespace {

using namespace Fennick_reskin;
namespace Layers = BuildConstants::Layers;
using engine::AnimatorConditionMode;

constexpr float kCapsuleRadius = 0.35f;
constexpr float kCapsuleHeight = 1.8f;
// A mask with one bit per layer, joined with OR: 521 = 512 + 8 + 1. It suits the mask fields of
// PlayerMove, whereas GameObject::layer takes a single layer such as Layers::Player.
constexpr int kGroundLayer = Layers::DefaultMask | Layers::GroundMask | Layers::StairMask; // 521
constexpr float kHeadHeight = 1.62f;                                                       // m, figure's head

// The one controller every body plays: the parameter names of AnimatorParameters, the carry (1),
// bazooka (2) and hammer (6) layers, states named for the figure's poses.
std::shared_ptr<engine::AnimatorController> PlayerController() {
    // A function-local static, so the lambda runs on the first call and later calls return the
    // same controller. A change to it reaches every body, so nothing specific to one body belongs
    // here.
    static const std::shared_ptr<engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("Player");
        c->AddTrigger("Idle").AddTrigger("Dead").AddTrigger("is_attack").AddTrigger("Stun");
        c->AddBool("isMove").AddBool("isJump").AddBool("IsLadder").AddBool("isFly").AddBool("win");
        c->AddBool("is_Basketball").AddBool("isHiding").AddFloat("run_state");

        // The layer reference and the state references taken from it are used up before the next
        // AddLayer call. Keep that order when adding transitions, so that none of them depends on
        // a layer staying in place while others are added.
        engine::AnimatorControllerLayer& base = c->AddLayer("Base Layer", 1);
        engine::AnimatorState& idle = base.AddState("Idle", 1, true);
        engine::AnimatorState& run = base.AddState("Run", 0.6f, true);
        engine::AnimatorState& jump = base.AddState("Jump", 0.6f, false);
        engine::AnimatorState& fly = base.AddState("Fly", 1, true);
        engine::AnimatorState& climb = base.AddState("Climb", 0.8f, true);
        engine::AnimatorState& attack = base.AddState("Attack", 0.6f);
        // Event times are fractions of the state's length, written as seconds over that length:
        // 0.15 s of 0.6 s is 0.25 and 0.45 s is 0.75. If the 0.6 in AddState changes, the divisors
        // must change with it.
        attack.AddEvent(0.15f / 0.6f, "StartAttack").AddEvent(0.45f / 0.6f, "EndAttack");
        engine::AnimatorState& toss = base.AddState("Throw", 0.8f);
        // The same scheme over 0.8 s: the ball leaves at 0.3 / 0.8 = 0.375, and the finish event
        // comes at the very end, where the exit transition also lies.
        toss.AddEvent(0.3f / 0.8f, "StartShootBasketball").AddEvent(1.0f, "FinishShootBasketball");
        base.AddState("Dead", 1);
        engine::AnimatorState& win = base.AddState("Win", 1, true);
        base.AddAnyStateTransition("Dead").When("Dead", AnimatorConditionMode::If).Duration(0.1f);
        // ToSelf lets the Idle trigger restart Idle while it is already playing. The transitions
        // driven by bools go without it, since their condition stays true for as long as the state
        // is wanted and would keep restarting it.
        base.AddAnyStateTransition("Idle").When("Idle", AnimatorConditionMode::If).Duration(0.1f).ToSelf();
        base.AddAnyStateTransition("Win").When("win", AnimatorConditionMode::If).Duration(0.1f);
        base.AddAnyStateTransition("Attack").When("is_attack", AnimatorConditionMode::If).Duration(0.05f);
        base.AddAnyStateTransition("Climb").When("IsLadder", AnimatorConditionMode::If).Duration(0.1f);
        base.AddAnyStateTransition("Fly").When("isFly", AnimatorConditionMode::If).Duration(0.1f);
        base.AddAnyStateTransition("Jump").When("isJump", AnimatorConditionMode::If).Duration(0.05f);
        base.AddAnyStateTransition("Throw").When("is_Basketball", AnimatorConditionMode::If).Duration(0.05f);
        // Run is entered from Idle alone, so the other states come back through Idle first. A
        // player who lands while moving goes from Jump to Idle when isJump clears, and then on to
        // Run because isMove is still true.
        idle.AddTransition("Run").When("isMove", AnimatorConditionMode::If);
        run.AddTransition("Idle").When("isMove", AnimatorConditionMode::IfNot);
        jump.AddTransition("Idle").When("isJump", AnimatorConditionMode::IfNot);
        fly.AddTransition("Idle").When("isFly", AnimatorConditionMode::IfNot);
        climb.AddTransition("Idle").When("IsLadder", AnimatorConditionMode::IfNot);
        win.AddTransition("Idle").When("win", AnimatorConditionMode::IfNot);
        // Attack and Throw leave when their time is up, not when a parameter clears. Throw starts
        // from a bool, so while is_Basketball is still true after that, the any-state transition
        // leads back into it. Dead has no exit of its own and is left through an any-state
        // transition such as Idle.
        attack.AddTransition("Idle").ExitTime(1);
        toss.AddTransition("Idle").ExitTime(1);

        c->AddLayer("Carry").AddState("Carry", 1, true);
        c->AddLayer("Bazooka").AddState("Bazooka", 1, true);
        // These layers hold places 3, 4 and 5 so that Hammer lands on index 6. Removing one would
        // shift Hammer for code that addresses layers by number.
        for (const char* spare : {"Layer3", "Layer4", "Layer5"})
            c->AddLayer(spare).AddState("Idle", 1, true);
        engine::AnimatorControllerLayer& hammer = c->AddLayer("Hammer");
        hammer.AddState("Empty", 1, true);
        // The swing is timed in seconds over 0.7. The attack window from 0.25 to 0.45 lies inside
        // the trail window from 0.15 to 0.5, and the hammer is opened at 0 and closed at the end,
        // just as the state returns to Empty.
        hammer.AddState("Hammer", 0.7f)
            .AddEvent(0, "OpenHammer")
            .AddEvent(0.15f / 0.7f, "ActiveTrail")
            .AddEvent(0.25f / 0.7f, "StartPlayerAttack")
            .AddEvent(0.45f / 0.7f, "EndPlayerAttack")
            .AddEvent(0.5f / 0.7f, "DeactiveTrail")
            .AddEvent(1.0f, "CloseHammer")
            .AddTransition("Empty")
            .ExitTime(1);
        // is_attack is also the condition of Attack on the base layer, so one trigger serves both
        // the body's pose and the hammer.
        hammer.AddAnyStateTransition("Hammer").When("is_attack", AnimatorConditionMode::If);
        return c;
    }();
    return controller;
}

engine::GameObject* Child(const char* name, engine::Transform* parent, engine::Vector3 at, int layer) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    go->layer = layer;
    return go;
}

engine::GameObject* Prop(engine::PrimitiveType shape, const std::string& name, engine::Transform* parent,
                         engine::Vector3 at, engine::Vector3 size, engine::Color color) {
    engine::GameObject* go = engine::CreatePrimitive(shape, name, parent);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalScale(size);
    go->layer = Layers::Player;
    go->GetComponent<engine::MeshRenderer>()->SetMaterial(engine::Material::Create(color));
    // Props start hidden, and whoever holds the pointer turns them on. A caller that wants one
    // visible at once must activate it itself, as DressBodyZero does for the face.
    go->SetActive(false);
    return go;
}

// Prefers the running manager's shop data. Without a manager it reads the asset once and keeps it,
// and later calls still switch to the manager as soon as one exists. The reference may point into
// the manager, so read from it at once and don't store it.
const ShopData& Catalogue() {
    if (const auto manager = GameManager::Instance()) return manager->ShopData;
    static const ShopData data = ShopData::FromAsset(AssetReader::Open("shop_data.json").root());
    return data;
}

std::vector<engine::Color> ColorsOf(AccessoryType type) {
    std::vector<engine::Color> colors;
    // A slot missing from the catalogue gives an empty list, not an error. Otherwise colour i
    // belongs to item i, which callers rely on when they index by item.
    if (const auto* items = Catalogue().GetShopData(type)) {
        for (const ShopUnitData& item : *items)
            colors.push_back(item.Color);
    }
    return colors;
}

// One primitive per catalogue item of a slot, each in the item's colour, all hidden.
std::vector<engine::Ref<engine::GameObject>> ItemProps(AccessoryType type, engine::Transform* body,
                                                       engine::PrimitiveType shape, engine::Vector3 at,
                                                       engine::Vector3 size) {
    std::vector<engine::Ref<engine::GameObject>> props;
    const std::vector<engine::Color> colors = ColorsOf(type);
    for (std::size_t i = 0; i < colors.size(); ++i)
        props.emplace_back(
            Prop(shape, std::string(EnumName(type)) + "_" + std::to_string(i), body, at, size, colors[i]));
    return props;
}

// A body: its figure, animator and event relay, with the jetpack and held-ball models of this outfit.
engine::Animator* Body(int id, engine::Transform* root, PlayerBooster* booster, Player* player) {
    // The first body must be called plain "Body", since BuildPlayer finds it by that name before
    // dressing it; id 2 becomes "Body_2". The temporary string behind c_str() lives until the
    // Child call has returned.
    engine::GameObject* go =
        Child(id == 0 ? "Body" : ("Body_" + std::to_string(id)).c_str(), root, {0, 0, 0}, Layers::Player);
    auto* animator = go->AddComponent<engine::Animator>(PlayerController());
    engine::CharacterFigure::Colors colors;
    if (id != 0) {
        // From id 1 on, the catalogue's Premium colour goes on both shirt and trousers. Body 0
        // keeps the figure's default colours, and so does an id beyond the end of the list.
        const std::vector<engine::Color> premium = ColorsOf(AccessoryType::Premium);
        if (static_cast<std::size_t>(id) < premium.size()) colors.shirt = colors.trousers = premium[id];
    }
    auto* figure = go->AddComponent<engine::CharacterFigure>(colors);
    figure->animator = animator;
    auto* events = go->AddComponent<AnimationEvent>();
    events->player = player;
    // The preview passes no booster, so its bodies get no jetpack or ball. For the playable player
    // each body appends one of each, so BuildPlayer has to call Body in rising id order for list
    // index and body id to agree.
    if (booster) {
        booster->jetPackTemplates.emplace_back(Prop(engine::PrimitiveType::Cube, "Jetpack", go->transform(),
                                                    {0, 1.1f, -0.3f}, {0.4f, 0.5f, 0.2f},
                                                    engine::Color::FromHex(0x9E9E9EFF)));
        booster->basketballTemplates.emplace_back(
            Prop(engine::PrimitiveType::Sphere, "Basketball", go->transform(), {0.3f, 1.0f, 0.3f},
                 {0.24f, 0.24f, 0.24f}, engine::Color::FromHex(0xFF8929FF)));
    }
    // Body 0 is the one visible at the start; the others wait until an outfit change activates
    // them.
    if (id != 0) go->SetActive(false);
    return animator;
}

// Fills the outfit's slot table for the first body. Hair, hat and bag get one hidden prop per
// item, the face gets one plate, and the clothes recolour the figure itself. The body needs its
// CharacterFigure already, which Body adds.
void DressBodyZero(PlayerOutFit& outFit, engine::Transform* body) {
    auto* figure = body->gameObject()->GetComponent<engine::CharacterFigure>();
    // Premium gets an empty view because its items are whole bodies, not props on this one.
    outFit._unitViews[AccessoryType::Premium] = UnitView{};
    outFit._unitViews[AccessoryType::Hair].skins =
        ItemProps(AccessoryType::Hair, body, engine::PrimitiveType::Sphere, {0, kHeadHeight + 0.1f, -0.02f},
                  {0.3f, 0.16f, 0.3f});
    outFit._unitViews[AccessoryType::Hat].skins =
        ItemProps(AccessoryType::Hat, body, engine::PrimitiveType::Cylinder, {0, kHeadHeight + 0.2f, 0},
                  {0.34f, 0.08f, 0.34f});
    outFit._unitViews[AccessoryType::Bag].skins = ItemProps(
        AccessoryType::Bag, body, engine::PrimitiveType::Cube, {0, 1.1f, -0.22f}, {0.3f, 0.35f, 0.15f});
    UnitView face;
    engine::GameObject* plate = Prop(engine::PrimitiveType::Cube, "Face", body, {0, kHeadHeight, 0.12f},
                                     {0.16f, 0.08f, 0.02f}, engine::Color::white());
    // Prop hides what it makes, but the face is one plate that stays in place for every item, so
    // it has to be shown here. Its `sprites` list holds colours, one per Face item.
    plate->SetActive(true);
    face.marterial = plate->GetComponent<engine::MeshRenderer>();
    face.sprites = ColorsOf(AccessoryType::Face);
    outFit._unitViews[AccessoryType::Face] = face;
    // These slots create no objects. All three views point at the same figure and differ in their
    // key and colour list.
    for (AccessoryType tinted : {AccessoryType::Skin, AccessoryType::Shirt, AccessoryType::Trousers}) {
        UnitView view;
        view.body = figure;
        view.sprites = ColorsOf(tinted);
        outFit._unitViews[tinted] = view;
    }
}

// The bar, the "you" marker and the name above the head, on a world-space canvas.
void Overhead(engine::Transform* root, PlayerHealth& health, Player& player) {
    engine::Canvas* canvas = engine::UIFactory::CreateCanvas("Overhead", 0);
    canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    canvas->transform()->SetParent(root, false);
    canvas->transform()->SetLocalPosition({0, 2.2f, 0});
    // Canvas units become hundredths of a world unit: the 120 by 16 bar measures 1.2 by 0.16, and
    // the name at y 60 sits 0.6 above the canvas, or 2.8 above the player's root.
    canvas->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    engine::Transform* overhead = canvas->transform();

    engine::Image* back =
        engine::UIFactory::CreateImage("HealthBar", overhead, "White", engine::Color::FromHex(0x1A2444FF));
    back->gameObject()->GetComponent<engine::RectTransform>()->SetSizeDelta({120, 16});
    engine::Image* fill = engine::UIFactory::CreateImage("Fill", back->transform(), "White",
                                                         engine::Color::FromHex(0xE53935FF));
    // A filled image shows part of its full width by its fill amount, so health changes need no
    // resizing. It is a child of the background, so hiding the background hides both.
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill->gameObject()->GetComponent<engine::RectTransform>()->SetSizeDelta({120, 16});
    back->gameObject()->SetActive(false);
    health._healthBarObj = back->gameObject();
    health._healthBar = fill;

    engine::Text* you = engine::UIFactory::CreateText("YouTxt", overhead, "YOU", 28);
    you->transform()->SetLocalPosition({0, 30, 0});
    you->gameObject()->SetActive(false);
    health._YouTxt = you->gameObject();

    engine::Text* name = engine::UIFactory::CreateText("TextName", overhead, "You", 28);
    name->transform()->SetLocalPosition({0, 60, 0});
    name->gameObject()->SetActive(false);
    player._textName = name->gameObject();
}

// Kept inside a function because modes register from static initialisers, whose order between
// source files is not defined. The list is built on first use, before the first push.
std::vector<PlayerPartBuilder>& PlayerParts() {
    static std::vector<PlayerPartBuilder> parts;
    return parts;
}

} // namespace

bool RegisterPlayerPart(PlayerPartBuilder builder) {
    // An empty function is dropped, yet the result is still true. Duplicates are kept and would
    // run twice, and a part registered after a player was built does not reach that player.
    if (builder) PlayerParts().push_back(std::move(builder));
    return true;
}

engine::GameObject* PlayerProp(engine::PrimitiveType shape, const std::string& name,
                               engine::Transform* parent, engine::Vector3 at, engine::Vector3 size,
                               engine::Color color) {
    return Prop(shape, name, parent, at, size, color);
}

void BuildPlayer(engine::GameObject& root, bool isPreview) {
    root.name = isPreview ? "PlayerPreview" : "Player";
    // The preview is left untagged so that a search for the Player tag does not find the shop's
    // model.
    root.tag = std::string(isPreview ? BuildConstants::Tags::Untagged : BuildConstants::Tags::Player);
    root.layer = Layers::Player;
    engine::Transform* t = root.transform();

    auto* outFit = root.AddComponent<PlayerOutFit>();
    outFit->IsPreview = isPreview;
    // The preview takes the figures and the slot table and returns before any physics, health or
    // movement is added. Body 0 is made outside the loop, so it exists even with an empty Premium
    // list.
    if (isPreview) {
        outFit->anim.emplace_back(Body(0, t, nullptr, nullptr));
        for (int id = 1; id < static_cast<int>(ColorsOf(AccessoryType::Premium).size()); ++id)
            outFit->anim.emplace_back(Body(id, t, nullptr, nullptr));
        DressBodyZero(*outFit, t->Find("Body"));
        root.AddComponent<PlayerPreview>()->playerOutFit = outFit;
        return;
    }

    auto* rb = root.AddComponent<engine::Rigidbody>();
    rb->SetMass(1);
    rb->SetDrag(0);
    // Rotation is frozen so that collisions can't tip the capsule over; turning is left to code.
    rb->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    auto* capsule = root.AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(kCapsuleRadius);
    capsule->SetHeight(kCapsuleHeight);
    // Centred at half its height, 0.9, the capsule runs from 0 to 1.8, which puts the root's
    // origin at the feet.
    capsule->SetCenter({0, kCapsuleHeight / 2, 0});
    capsule->SetMaterial({0, 0, 0});

    auto* player = root.AddComponent<Player>();
    player->layerMaskAttack = Layers::BotToiletMask;
    auto* move = root.AddComponent<PlayerMove>();
    move->groundLayer = kGroundLayer;
    move->forwardLayer = Layers::DefaultMask;
    move->ladderLayer = Layers::LadderMask;
    move->stairLayer = Layers::StairMask;
    move->collider = capsule;
    move->_percentSpeedUp = 30;
    root.AddComponent<PlayerJetpack>();
    auto* health = root.AddComponent<PlayerHealth>();
    health->_percentSpeedSlow = 50;
    health->_drainHP = 2;
    health->_drainHPShield = 0.5f;
    auto* damageable = root.AddComponent<Damageable>();
    damageable->HP = damageable->HPCur = 3;
    root.AddComponent<PlayerDamageable>();
    auto* animator = root.AddComponent<PlayerAnimator>();
    auto* booster = root.AddComponent<PlayerBooster>();
    // Booster, animator and player share the one outfit component, so a change made through any of
    // them is seen by the others.
    booster->playerOutFit = outFit;
    animator->outFit = outFit;
    player->plyaerOutFit = outFit;

    player->pointLookAt = Child("pointLookAt", t, {0, 1.4f, 0}, Layers::Player)->transform();
    // At 0.45 forward this point lies 0.1 in front of the capsule, whose radius is 0.35. The
    // ladder hold point below sits exactly on that radius, so adjust both if the radius changes.
    move->trigger = Child("trigger", t, {0, 0.6f, 0.45f}, Layers::Ignore_Raycast)->transform();
    player->ladderHoldPoint = Child("ladderHoldPoint", t, {0, 1.0f, 0.35f}, Layers::Player)->transform();
    engine::GameObject* winCam = Child("virtuarCamWin", t, {0, 1.6f, 3.5f}, Layers::Player);
    // The camera stands 3.5 in front of the player, so it is turned 180 degrees to look back and
    // pitched 10 degrees, which aims it about 1 unit above the player's feet.
    winCam->transform()->SetLocalRotation(engine::Euler(10, 180, 0));
    winCam->SetActive(false);
    player->virtuarCamWin = winCam;
    // Each pair joins a child's name to the PlayerMove field that receives it, so one loop body
    // fills both fields. The objects start inactive, which keeps the looping sources silent.
    for (auto [name, slot] : {std::pair{"sfxstep", &move->sfxstep}, std::pair{"sfxfly", &move->sfxfly}}) {
        engine::GameObject* sound = Child(name, t, {0, 0, 0}, Layers::Player);
        sound->AddComponent<engine::AudioSource>()->SetLoop(true);
        sound->SetActive(false);
        *slot = sound;
    }
    engine::GameObject* spots = Child("cameramanPoints", t, {0, 0, 0}, Layers::Player);
    auto* points = spots->AddComponent<BuildConstants::CameramanPoints>();
    // All three points have a negative z, so they stay behind the player as it turns.
    for (const engine::Vector3 at :
         {engine::Vector3(-1.5f, 0, -1.5f), engine::Vector3(1.5f, 0, -1.5f), engine::Vector3(0, 0, -2.5f)})
        points->points.emplace_back(Child("TWPoint", spots->transform(), at, Layers::Player)
                                        ->AddComponent<Toilet_war::CameraManTw::TWPoint>());
    player->cameramanPoints = points;
    engine::GameObject* confetti = Child("conFetti", t, {0, 2, 0}, Layers::Ignore_Raycast);
    auto* particles = confetti->AddComponent<engine::ParticleSystem>();
    particles->main.playOnAwake = false;
    particles->main.loop = false;
    player->conFetti = particles;

    // This prop and those below hang on the root instead of a body, so they work with whichever
    // outfit is active. The shield spans roughly -0.1 to 1.9 in height, enough to enclose the 1.8
    // capsule.
    booster->shieldTemplates = Prop(engine::PrimitiveType::Sphere, "Shield", t, {0, 0.9f, 0},
                                    {1.4f, 2.0f, 1.4f}, engine::Color{0.3f, 0.7f, 1.0f, 0.35f});
    booster->EffectSpeedUp = Prop(engine::PrimitiveType::Cylinder, "EffectSpeedUp", t, {0, 0.05f, 0},
                                  {1, 0.02f, 1}, engine::Color::FromHex(0xFFC53DFF));
    booster->ScaleUpEffect = Prop(engine::PrimitiveType::Cylinder, "ScaleUpEffect", t, {0, 0.05f, 0},
                                  {1.2f, 0.02f, 1.2f}, engine::Color::FromHex(0x66BB6AFF));
    animator->box = Prop(engine::PrimitiveType::Cube, "BoxProp", t, {0, 1.1f, 0.4f}, {0.5f, 0.5f, 0.5f},
                         engine::Color::FromHex(0xA1887FFF));
    animator->ladder = Prop(engine::PrimitiveType::Cube, "LadderProp", t, {0.3f, 1.0f, 0.2f},
                            {0.1f, 1.8f, 0.4f}, engine::Color::FromHex(0x8D6E63FF));

    const int premiumCount = static_cast<int>(ColorsOf(AccessoryType::Premium).size());
    // At least one body is made even if the catalogue has no Premium items, which keeps anim[0]
    // below valid. With four items the bodies are Body, Body_1, Body_2 and Body_3.
    for (int id = 0; id < std::max(premiumCount, 1); ++id)
        outFit->anim.emplace_back(Body(id, t, booster, player));
    outFit->animatorCur = outFit->anim[0];
    DressBodyZero(*outFit, t->Find("Body"));
    Overhead(t, *health, *player);
    AddPlayerWeapons(root, *outFit);
    // Registered parts run last, so they can look up any component, body or weapon added above.
    for (const PlayerPartBuilder& part : PlayerParts())
        part(root);
}

} // namespace shell
