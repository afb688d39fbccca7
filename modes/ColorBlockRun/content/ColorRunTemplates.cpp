// The pool's colour-run templates: a block per BlockType and five bots, one per PlayerType.
#include "modes/ColorBlockRun/Block.h"
#include "modes/ColorBlockRun/Doubleblock.h"
#include "modes/ColorBlockRun/bots/BotColorBlock.h"
#include "modes/ColorBlockRun/bots/BotColorBlockAction.h"
#include "modes/ColorBlockRun/content/ColorRunLayout.h"
#include "modes/ColorBlockRun/content/ColorRunTemplates.h"
#include "modes/ColorBlockRun/ui/RotateForwardCamera.h"

#include "shell/datas/BuildConstants.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/CharacterFigure.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

#include <array>

namespace ColorBlockRun {
namespace {

namespace Layers = shell::BuildConstants::Layers;
namespace Tags = shell::BuildConstants::Tags;
namespace L = layout;

// Places the object relative to its parent, so markers follow a block wherever its root is put.
engine::GameObject* Marker(const char* name, engine::Transform* parent, engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    return go;
}

// A slab below the pivot (the block's top centre) that the runners stand on.
engine::MeshRenderer* Slab(const char* name, engine::Transform* parent, engine::PrimitiveType shape, float x,
                           float width) {
    engine::GameObject* go = engine::CreatePrimitive(shape, name, parent);
    // Lowering the slab by half its thickness puts its top at y 0, so the root's height is the
    // height the runners stand at.
    go->transform()->SetLocalPosition({x, -L::kBlockThickness / 2, 0});
    go->transform()->SetLocalScale({width, L::kBlockThickness, L::kBlockSize});
    go->layer = Layers::Ground;
    go->tag = std::string(Tags::Ground);
    // The collider is a box for each shape, so a round mesh also carries runners out to the
    // corners of its square.
    go->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
    return go->GetComponent<engine::MeshRenderer>();
}

// Shared by the single and double blocks. The end marker is 2 m along z, which is half of the 4 m
// block, so it sits on the far edge.
void BlockRoot(engine::GameObject& root, Block* b, const char* name) {
    root.name = name;
    root.layer = Layers::Ground;
    root.tag = std::string(Tags::Ground);
    b->center = Marker("center", root.transform(), {0, 0, 0})->transform();
    b->end = Marker("end", root.transform(), {0, 0, L::kBlockEnd})->transform();
}

void BuildBlock(engine::GameObject& root, shell::BlockType type, engine::PrimitiveType shape) {
    auto* b = root.AddComponent<Block>();
    // The enum's value is the index into the name table, so the order of kBlockTemplates has to
    // follow BlockType. The indices in RegisterColorRunTemplates depend on the same order.
    BlockRoot(root, b, kBlockTemplates[static_cast<std::size_t>(type)]);
    b->blockType = type;
    b->meshRenderer = Slab("mesh", root.transform(), shape, 0, L::kBlockSize);
}

void BuildDoubleBlock(engine::GameObject& root) {
    auto* b = root.AddComponent<Doubleblock>();
    BlockRoot(root, b, kBlockTemplates[static_cast<std::size_t>(shell::BlockType::Double)]);
    b->blockType = shell::BlockType::Double;
    const float half = L::kBlockSize / 2;
    engine::GameObject* left = Marker("left", root.transform(), {0, 0, 0});
    engine::GameObject* right = Marker("right", root.transform(), {0, 0, 0});
    // Each half is 2 m wide and centred 1 m from the pivot, so the left covers x -2 to 0 and the
    // right 0 to 2. They meet without a gap, and each can be handled through its own parent
    // object.
    b->leftBlockMesh = Slab("mesh", left->transform(), engine::PrimitiveType::Cube, -half / 2, half);
    b->rightBlockMesh = Slab("mesh", right->transform(), engine::PrimitiveType::Cube, half / 2, half);
}

std::shared_ptr<engine::AnimatorController> BotController() {
    // Built on the first call and then shared by the bot templates, so a parameter or state added
    // here reaches each of them.
    static const std::shared_ptr<engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("BotColorBlock");
        c->AddBool("isMove").AddBool("isJump").AddBool("win");
        c->AddLayer("Base Layer", 1).AddState("Idle", 1, true);
        return c;
    }();
    return controller;
}

// Indexed like kBotTemplates. If the template count grows without a new entry here, the array
// still compiles and the missing shirts get colour 0.
constexpr std::array<std::uint32_t, L::kBotTemplates> kShirts{0xE53935FF, 0x8E24AAFF, 0xFB8C00FF, 0x00ACC1FF,
                                                              0x7CB342FF};

// The one index picks the template name, the shirt colour and the PlayerType, so those three
// orders have to stay in step.
void BuildBot(engine::GameObject& root, int index) {
    root.name = kBotTemplates[static_cast<std::size_t>(index)];
    root.layer = Layers::Bot;
    root.tag = std::string(Tags::Bot);
    auto* body = root.AddComponent<engine::Rigidbody>();
    // Contacts must not tip the capsule over; BotColorBlockAction turns the bot through its
    // transform instead.
    body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    body->SetUseGravity(true);
    auto* solid = root.AddComponent<engine::CapsuleCollider>();
    solid->SetRadius(L::kBotRadius);
    solid->SetHeight(L::kBotHeight);
    // Lifting the capsule by half its height puts its bottom at the pivot, so a bot's position is
    // the point under its feet.
    solid->SetCenter({0, L::kBotHeight / 2, 0});
    // A second collider that detects overlaps without pushing: it covers the lowest 0.7 m, where
    // the bot meets the ground.
    auto* trigger = root.AddComponent<engine::SphereCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetRadius(L::kBotRadius);
    trigger->SetCenter({0, L::kBotRadius, 0});

    engine::GameObject* figureGo = engine::GameObject::Create("Body", root.transform());
    figureGo->layer = Layers::Bot;
    // The animator is on the child with the figure, not on the root, which is why
    // BotColorBlockAction::Init searches the children when it has no reference.
    auto* animator = figureGo->AddComponent<engine::Animator>(BotController());
    engine::CharacterFigure::Colors colors;
    colors.shirt = engine::Color::FromHex(kShirts[static_cast<std::size_t>(index)]);
    figureGo->AddComponent<engine::CharacterFigure>(colors)->animator = animator;

    engine::GameObject* label = engine::UIFactory::CreateObject("name", root.transform());
    label->transform()->SetLocalPosition({0, L::kBotHeight + 0.4f, 0});
    // Canvas units become metres here: 500 by 100 at 0.006 is a label of 3 by 0.6 m, centred 0.4 m
    // above the head.
    label->transform()->SetLocalScale({0.006f, 0.006f, 0.006f});
    label->GetComponent<engine::RectTransform>()->SetSizeDelta({500, 100});
    label->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    label->AddComponent<RotateForwardCamera>();
    engine::Text* text = engine::UIFactory::CreateText("nameTxt", label->transform(), "", 60);
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->raycastTarget = false;
    // Anchors at opposite corners with no extra size make the text fill the label, so resizing the
    // label is enough.
    text->GetComponent<engine::RectTransform>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});

    // The action's bot reference is left for its Init, which looks on the same object; both
    // components therefore have to be on the root.
    auto* action = root.AddComponent<BotColorBlockAction>();
    action->animator = animator;
    action->rb = body;
    auto* bot = root.AddComponent<BotColorBlock>();
    bot->playerType = static_cast<shell::PlayerType>(index);
    bot->botAction = action;
    bot->rigid = body;
    bot->colider = solid;
    bot->nameTxt = text;
    bot->groundLayer = Layers::GroundMask;
}

} // namespace

void RegisterColorRunTemplates() {
    using shell::BlockType;
    // Each registration stores a builder that fills the root object it is handed. The index used
    // for the name and the BlockType passed on have to agree, because BuildBlock names the root
    // again from the type.
    engine::Templates::Register(kBlockTemplates[0], [](engine::GameObject& r) {
        BuildBlock(r, BlockType::Circle, engine::PrimitiveType::Cylinder);
    });
    engine::Templates::Register(kBlockTemplates[1], [](engine::GameObject& r) {
        BuildBlock(r, BlockType::Square, engine::PrimitiveType::Cube);
    });
    engine::Templates::Register(kBlockTemplates[2], [](engine::GameObject& r) {
        BuildBlock(r, BlockType::Sphere, engine::PrimitiveType::Sphere);
    });
    engine::Templates::Register(kBlockTemplates[3], [](engine::GameObject& r) {
        // The hexagon uses the same cylinder as the circle, so the two differ in name and
        // blockType but not in shape.
        BuildBlock(r, BlockType::Hexagon, engine::PrimitiveType::Cylinder);
    });
    engine::Templates::Register(kBlockTemplates[4], BuildDoubleBlock);
    // The index is captured by value because a builder can run after the loop has ended.
    for (int i = 0; i < L::kBotTemplates; ++i)
        engine::Templates::Register(kBotTemplates[static_cast<std::size_t>(i)],
                                    [i](engine::GameObject& r) { BuildBot(r, i); });
}

namespace {
// The comma expression turns a void call into a value, so the registration can run as an
// initialiser at program start.
const bool registered = (RegisterColorRunTemplates(), true);
}

} // namespace ColorBlockRun
