/*
 * Registers the recipes from which the engine builds the shell's objects by name. Each recipe is a
 * function that receives a root object and adds components and children to it. The placeholder and
 * the burst are assembled here, while the player, its preview and the interface templates are
 * delegated to other builders. The registration call is the single entry point.
 */
#include "shell/content/ShellTemplates.h"

#include "shell/content/HomeUi.h"

#include "shell/Camera/FollowPlayer.h"
#include "shell/content/PlayerTemplate.h"
#include "shell/datas/BuildConstants.h"
#include "shell/datas/Effect.h"
#include "shell/manager/Pool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

namespace shell {
namespace {

// What a pooled slot spawns until its template is built: a grey box labelled "placeholder".
void BuildPlaceholder(engine::GameObject& root) {
    root.name = kPlaceholderTemplate;
    root.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Cube,
                                            engine::Material::Create(engine::Color(0.6f, 0.6f, 0.6f, 1)));
    engine::GameObject* label = engine::UIFactory::CreateObject("label", root.transform());
    label->transform()->SetLocalPosition({0, 0.8f, 0});
    // Scales interface units down to world size: the 400 x 100 label below becomes 2 x 0.5 units
    // in the root's space.
    label->transform()->SetLocalScale({0.005f, 0.005f, 0.005f});
    label->GetComponent<engine::RectTransform>()->SetSizeDelta({400, 100});
    label->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    engine::Text* text = engine::UIFactory::CreateText("text", label->transform(), "placeholder", 60);
    text->alignment = engine::TextAnchor::MiddleCenter;
    // Anchors at opposite corners with zero offsets make the text fill the label.
    text->GetComponent<engine::RectTransform>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
}

// The one pooled effect: a short burst of orange sparks that fades and goes back to the pool.
void BuildBurst(engine::GameObject& root) {
    root.name = kBurstTemplate;
    auto* ps = root.AddComponent<engine::ParticleSystem>();
    ps->main.duration = 0.5f;
    ps->main.loop = false;
    ps->main.startLifetime = 0.6f;
    ps->main.startSpeed = 4.f;
    ps->main.startSize = 0.25f;
    ps->main.startColor = engine::Color(1, 0.6f, 0.2f, 1);
    ps->main.gravityModifier = 0.5f;
    // With no continuous rate, the burst on the next line is the sole emission: 24 particles at
    // time 0.
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {{0, 24}};
    ps->shape.shapeType = engine::ParticleSystemShapeType::Sphere;
    ps->shape.radius = 0.2f;
    ps->sizeOverLifetime.enabled = true;
    auto* fx = root.AddComponent<BuildConstants::Effect>();
    fx->particleSystem = ps;
    // Longer than the 0.6 s particle lifetime, so sparks born at time 0 have faded before this
    // wait ends. Raising startLifetime past 1 s would break that.
    fx->waitToDestroyTime = 1.0f;
    fx->clearParticle = false;
    fx->waitToStopTime = 0.5f;
    fx->seftDestroy = true;
    fx->isLoop = false;
}

} // namespace

void RegisterShellTemplates() {
    // A default Pool serves only as the source of the template names, so the registered keys
    // follow its fields. The builders capture nothing from it and do not depend on its lifetime.
    const Fennick_reskin::Pool pool;
    // The player and its preview share one builder and differ only in the flag passed to it.
    engine::Templates::Register(pool.player, [](engine::GameObject& root) { BuildPlayer(root, false); });
    engine::Templates::Register(kPlayerPreviewTemplate,
                                [](engine::GameObject& root) { BuildPlayer(root, true); });
    engine::Templates::Register(pool.followPlayer, [](engine::GameObject& root) {
        root.name = "FollowPlayer";
        root.AddComponent<FollowPlayer>();
    });
    engine::Templates::Register(kPlaceholderTemplate, BuildPlaceholder);
    engine::Templates::Register(kBurstTemplate, BuildBurst);
    RegisterUiTemplates();
}

} // namespace shell
