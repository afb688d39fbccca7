// The town's drivable cars, the driving panel (UI/Canvas/uiCarMove) and the player's car parts.
#include "modes/Rezuv_Haven/content/HavenCars.h"

#include "modes/Rezuv_Haven/Car/ButtonCarMove.h"
#include "modes/Rezuv_Haven/Car/Car.h"
#include "modes/Rezuv_Haven/Car/DusklinCarController.h"
#include "modes/Rezuv_Haven/Car/DusklinTouchInput.h"
#include "modes/Rezuv_Haven/Car/PlayerCar.h"
#include "modes/Rezuv_Haven/Car/UiCarMove.h"
#include "modes/Rezuv_Haven/content/HavenLayout.h"
#include "modes/Rezuv_Haven/content/HavenShapes.h"
#include "modes/Rezuv_Haven/Use/ObjectCanUse.h"
#include "modes/Rezuv_Haven/data/HavenAsset.h"
#include "modes/Rezuv_Haven/ui/IGRezuvHavenPanel.h"

#include "shell/content/PlayerTemplate.h"
#include "shell/content/SceneTable.h"
#include "shell/content/UiBuild.h"
#include "shell/datas/AssetReader.h"
#include "shell/datas/BuildConstants.h"
#include "shell/manager/HubUi.h"
#include "shell/manager/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Text.h"

#include <array>

namespace Rezuv_Haven {
namespace {

namespace Layers = shell::BuildConstants::Layers;
using engine::Vector2;
using engine::Vector3;
using namespace shell::uibuild;

constexpr const char* kCarsFile = "cars.json";
// A car's root sits at the body's centre, so local heights are taken from there and the ground is
// at -0.9.
constexpr float kRideHeight = 0.9f;           // the body's centre above the ground at rest
constexpr Vector3 kBodySize{1.8f, 0.5f, 4.f}; // metres
constexpr Vector3 kCabinSize{1.6f, 0.6f, 2.f};
// A wheel's place, mirrored by sign for the four corners. At y -0.2 its collider is 0.7 m above
// the ground, 0.35 more than the default wheel radius; the suspension has to span that gap.
constexpr float kWheelX = 0.9f, kWheelY = -0.2f, kWheelZ = 1.4f;
constexpr Vector3 kUseArea{2.2f, 3.f, 4.6f};       // from the ground up
// Behind and above the car: pitched down by 12 degrees, the view drops about 1.7 m over those 8 m
// and so passes 1.5 m above the body's centre.
constexpr Vector3 kCamAt{0, 3.2f, -8.f};
constexpr float kCamPitch = 12;

// Silent until something plays it. At 20 particles a second, each living 0.8 s, about 16 are in
// the air at once.
engine::ParticleSystem* Smoke(const char* name, engine::Transform* parent, Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->main.startLifetime = 0.8f;
    ps->main.startSpeed = 0.5f;
    ps->main.startSize = 0.5f;
    ps->main.startColor = engine::Color(0.85f, 0.85f, 0.85f, 0.5f);
    ps->emission.rateOverTime = 20;
    return ps;
}

// Each read passes the field's current value as its fallback, so a key left out of the file keeps
// the CarTuning default.
CarTuning ReadTuning(const shell::AssetReader::Node& n) {
    CarTuning t;
    t.name = n.String("name", t.name);
    t.position = n.Vector("position", t.position);
    t.yaw = n.Float("yaw", t.yaw);
    t.color = n.ColorValue("color", t.color);
    t.maxSpeed = n.Int("maxSpeed", t.maxSpeed);
    t.maxReverseSpeed = n.Int("maxReverseSpeed", t.maxReverseSpeed);
    t.accelerationMultiplier = n.Int("accelerationMultiplier", t.accelerationMultiplier);
    t.maxSteeringAngle = n.Int("maxSteeringAngle", t.maxSteeringAngle);
    t.steeringSpeed = n.Float("steeringSpeed", t.steeringSpeed);
    t.brakeForce = n.Int("brakeForce", t.brakeForce);
    t.decelerationMultiplier = n.Int("decelerationMultiplier", t.decelerationMultiplier);
    t.handbrakeDriftMultiplier = n.Int("handbrakeDriftMultiplier", t.handbrakeDriftMultiplier);
    // Zero and negative values are reported against their key and raised to 1, so the car still
    // loads.
    if (t.handbrakeDriftMultiplier < 1) {
        n["handbrakeDriftMultiplier"].Error("a multiplier of at least 1; 1 taken");
        t.handbrakeDriftMultiplier = 1;
    }
    // Still measured from the foot here; BuildDrivableCar takes off the ride height, so the
    // default 0.3 becomes -0.6 from the body's centre.
    t.bodyMassCenter = n.Vector("bodyMassCenter", t.bodyMassCenter);
    t.mass = n.Float("mass", t.mass);
    t.wheelRadius = n.Float("wheelRadius", t.wheelRadius);
    return t;
}

// --- the driving panel

engine::GameObject* DrivingButton(const char* name, engine::Transform* parent, const char* label,
                                  Vector2 anchor, Vector2 offset, ButtonState type, engine::Object* owner) {
    // The click handler is empty because the button works through the two components added to it
    // below, with ButtonCarMove told its ButtonState.
    engine::Button* b = PinnedButton(name, parent, label, anchor, offset, {200, 200}, owner, [] {});
    auto* held = b->gameObject()->AddComponent<DusklinTouchInput>();
    held->changeScaleOnPressed = true;
    b->gameObject()->AddComponent<ButtonCarMove>()->buttonType = type;
    return b->gameObject();
}

void BuildUiCarMove(shell::UIManager& ui, engine::Transform* canvas) {
    // One step above the mode's HUD, so the driving buttons are drawn over it.
    engine::GameObject* go =
        shell::HubUi::MakePanel("uiCarMove", canvas, shell::HubUi::PanelStyle{shell::UiOrder::kModeHud + 1});
    auto* p = go->AddComponent<UiCarMove>();
    engine::Transform* t = go->transform();
    // The pedals stand above the HUD's own buttons, the steering over the stick.
    const Vector2 left{0, 0}, right{1, 0};
    // Buttons are 200 wide and their columns lie 220 apart (-40 and -260, 40 and 260), which
    // leaves 20 between neighbours.
    p->btn_Throttle = DrivingButton("btn_Throttle", t, "Gas", right, {-40, 820}, ButtonState::Up, p);
    p->btn_Reverse = DrivingButton("btn_Reverse", t, "Back", right, {-260, 610}, ButtonState::Down, p);
    p->btn_TurnLeft = DrivingButton("btn_TurnLeft", t, "<", left, {40, 200}, ButtonState::Left, p);
    p->btn_TurnRight = DrivingButton("btn_TurnRight", t, ">", left, {260, 200}, ButtonState::Right, p);
    p->btn_Handbrake = DrivingButton("btn_Handbrake", t, "Brake", right, {-260, 830}, ButtonState::None, p);
    PinnedButton("OutCar", t, "Out", {1, 1}, {-30, -560}, {200, 130}, p, [p] { p->OutCar(); });
    engine::Text* speed = Label("carSpeedText", t, "0", 64, {0, 0}, {300, 90});
    Place(speed, {0.5f, 1}, {0, -560}, {300, 90});
    p->carSpeedText = speed;
    ui.uiCarMove = p;
    // The HUD's use button gets the player into the car under the crosshair.
    if (auto* hud = dynamic_cast<IGRezuvHavenPanel*>(ui.igRezuvHavenPanel.get()))
        hud->onUseCar = [] {
            // The panel is looked up at the press and not captured, so a press with no panel
            // present does nothing. The handler itself is set only if the HUD already exists when
            // this panel is built.
            if (UiCarMove* panel = CarPanel()) panel->JoinCurrentCar();
        };
}

// PlayerOutLine looks for this part on its own object and stores the car under the crosshair in
// it; without it a car would be outlined but never become the current one.
void AddPlayerCarParts(engine::GameObject& root) {
    root.AddComponent<PlayerCar>();
}

} // namespace

std::vector<CarTuning> LoadCarTunings() {
    const shell::AssetReader asset = OpenHavenAsset(kCarsFile);
    std::vector<CarTuning> cars;
    asset.root()["cars"].Elements([&](const shell::AssetReader::Node& n) { cars.push_back(ReadTuning(n)); });
    return cars;
}

// Makes the root and hull first, then the controller, whose wheel, smoke and label fields are
// filled as the children are made, and last what the player meets: camera, arrow, use area and
// outline. The position is local to `parent`, thus a world position when that is null.
DusklinCarController* BuildDrivableCar(engine::Transform* parent, const CarTuning& tuning) {
    engine::GameObject* root = engine::GameObject::Create(tuning.name, parent);
    root->layer = Layers::ObjUse;
    root->transform()->SetLocalPosition(tuning.position + Vector3(0, kRideHeight, 0));
    root->transform()->SetLocalRotation(engine::Euler(0, tuning.yaw, 0));
    engine::Transform* t = root->transform();
    auto* hull = root->AddComponent<engine::BoxCollider>();
    // One box for body and cabin: 0.5 + 0.6 = 1.1 m high and raised by 0.3, it spans -0.25 to
    // 0.85, from the body's underside to the cabin's roof.
    hull->SetCenter({0, kCabinSize.y / 2, 0});
    hull->SetSize(kBodySize + Vector3(0, kCabinSize.y, 0));
    auto* body = root->AddComponent<engine::Rigidbody>();
    body->SetMass(tuning.mass);

    Shape(engine::PrimitiveType::Cube, "body", t, {0, 0, 0}, kBodySize, tuning.color);
    Shape(engine::PrimitiveType::Cube, "cabin", t, {0, (kBodySize.y + kCabinSize.y) / 2, -0.3f}, kCabinSize,
         engine::Color::Lerp(tuning.color, engine::Color::white(), 0.5f));

    auto* controller = root->AddComponent<DusklinCarController>();
    controller->maxSpeed = tuning.maxSpeed;
    controller->maxReverseSpeed = tuning.maxReverseSpeed;
    controller->accelerationMultiplier = tuning.accelerationMultiplier;
    controller->maxSteeringAngle = tuning.maxSteeringAngle;
    controller->steeringSpeed = tuning.steeringSpeed;
    controller->brakeForce = tuning.brakeForce;
    controller->decelerationMultiplier = tuning.decelerationMultiplier;
    controller->handbrakeDriftMultiplier = tuning.handbrakeDriftMultiplier;
    // Authored from the car's foot, as its position is; the body's origin rides above it.
    controller->bodyMassCenter = tuning.bodyMassCenter - Vector3(0, kRideHeight, 0);

    // Pointers to members let one loop fill the controller's eight wheel fields. Mesh and collider
    // in a row must belong to the same wheel, or the controller would pair one wheel's look with
    // another's physics.
    struct Spot {
        const char* name;
        Vector3 at;
        engine::Ref<engine::Transform> DusklinCarController::*mesh;
        engine::Ref<engine::WheelCollider> DusklinCarController::*collider;
    };
    const std::array<Spot, 4> spots{{
        {"frontLeft",
         {-kWheelX, kWheelY, kWheelZ},
         &DusklinCarController::frontLeftMesh,
         &DusklinCarController::frontLeftCollider},
        {"frontRight",
         {kWheelX, kWheelY, kWheelZ},
         &DusklinCarController::frontRightMesh,
         &DusklinCarController::frontRightCollider},
        {"rearLeft",
         {-kWheelX, kWheelY, -kWheelZ},
         &DusklinCarController::rearLeftMesh,
         &DusklinCarController::rearLeftCollider},
        {"rearRight",
         {kWheelX, kWheelY, -kWheelZ},
         &DusklinCarController::rearRightMesh,
         &DusklinCarController::rearRightCollider},
    }};
    const float d = tuning.wheelRadius * 2;
    for (const Spot& spot : spots) {
        engine::GameObject* wheel = engine::GameObject::Create(std::string(spot.name) + "Collider", t);
        wheel->layer = Layers::ObjUse;
        wheel->transform()->SetLocalPosition(spot.at);
        auto* collider = wheel->AddComponent<engine::WheelCollider>();
        collider->SetRadius(tuning.wheelRadius);
        controller->*spot.collider = collider;
        engine::GameObject* mesh =
            Shape(engine::PrimitiveType::Cylinder, std::string(spot.name) + "Mesh", t,
                 spot.at - Vector3(0, 0.25f, 0), {d, 0.15f, d}, engine::Color::FromHex(0x212121FF));
        // A cylinder stands upright along y; a quarter turn about z lays it along x, the axle.
        mesh->transform()->SetLocalRotation(engine::Euler(0, 0, 90));
        controller->*spot.mesh = mesh->transform();
    }

    controller->useEffects = true;
    controller->RLWParticleSystem = Smoke("RLWParticleSystem", t, {-kWheelX, -0.5f, -kWheelZ});
    controller->RRWParticleSystem = Smoke("RRWParticleSystem", t, {kWheelX, -0.5f, -kWheelZ});
    controller->useTouchControls = true;
    // A car built before the panel exists gets no speed label here, so the panel has to come
    // first.
    if (UiCarMove* panel = CarPanel(); panel && panel->carSpeedText) {
        controller->useUI = true;
        controller->carSpeedText = panel->carSpeedText;
    }

    auto* car = root->AddComponent<Car>();
    controller->car = car;
    engine::GameObject* cam = engine::GameObject::Create("cam", t);
    cam->transform()->SetLocalPosition(kCamAt);
    cam->transform()->SetLocalRotation(engine::Euler(kCamPitch, 0, 0));
    // The camera's object is switched off below, so its priority of 20 counts only once it is
    // switched on; it then wins over virtual cameras of lower priority, with a 0.3 s blend.
    auto* vcam = cam->AddComponent<engine::VirtualCamera>();
    vcam->priority = 20;
    vcam->blendTime = 0.3f;
    cam->SetActive(false);
    car->cam = cam;
    engine::GameObject* arrow = Shape(engine::PrimitiveType::Cube, "objArrow", t, {0, 2.2f, 0},
                                     {0.4f, 0.4f, 0.4f}, engine::Color::FromHex(0xFFD54FFF));
    arrow->transform()->SetLocalRotation(engine::Euler(45, 0, 45));
    car->objArrow = arrow;
    // What the look ray meets: the car up to above the player's head, since the third-person camera
    // looks nearly level from above it.
    engine::GameObject* usable = engine::GameObject::Create("objectCanUse", t);
    usable->layer = Layers::ObjUse;
    // Centred at 3 / 2 - 0.9 = 0.6, the box spans -0.9 to 2.1 from the body's centre, which is 0
    // to 3 m above the ground.
    usable->transform()->SetLocalPosition({0, kUseArea.y / 2 - kRideHeight, 0});
    auto* area = usable->AddComponent<engine::BoxCollider>();
    area->SetSize(kUseArea);
    // As a trigger, the tall box doesn't block a player beside the car.
    area->SetIsTrigger(true);
    // The outline: a glowing shell round body and cabin, shown while the car is looked at.
    engine::GameObject* outline =
        Shape(engine::PrimitiveType::Cube, "outLine", t, {0, kCabinSize.y / 2, 0},
             kBodySize + Vector3(0.15f, kCabinSize.y + 0.15f, 0.15f), engine::Color::FromHex(0xFFF17660));
    // On the root beside the controller, because PlayerOutLine::Pick asks the tag's own object for
    // its DusklinCarController. The tag's Start hides the outline, so outLine must be set by then.
    auto* tag = root->AddComponent<ObjectCanUse>();
    tag->objectType = ObjectType::Car;
    tag->outLine = outline;
    car->objectCanUse = tag;
    return controller;
}

namespace {

void BuildCars(engine::Scene) {
    // Each tuning is a copy, so it can be shifted from town to world coordinates; with no parent,
    // the car's local position is that world position.
    for (CarTuning tuning : LoadCarTunings()) {
        tuning.position += layout::kTownAt;
        BuildDrivableCar(nullptr, tuning);
    }
}

} // namespace

// Runs during static initialisation, for its effects and not its value. With && a registration
// that returns false keeps those after it from running.
static const bool registered = shell::HubUi::Register("uiCarMove", BuildUiCarMove) &&
                               shell::RegisterPlayerPart(AddPlayerCarParts) &&
                               shell::SceneTable::AddBuilder("RezuvHaven", BuildCars);

} // namespace Rezuv_Haven
