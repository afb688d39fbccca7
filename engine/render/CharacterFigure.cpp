/*
 * Builds a jointed figure out of primitive shapes and poses it once a frame from the animator's
 * current state. Awake creates the parts under a rig transform and keeps references to the pivots
 * and mesh renderers. LateUpdate then turns the state into a FigurePose through a hash cache, and
 * Pose eases the held angles towards what Target returns for that pose and cycle. Target keeps no
 * state, so the easing lives in the current angles alone.
 */
#include "engine/render/CharacterFigure.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace engine {
namespace {
// Plain substring search, so the words must be lower case and the caller must have lowered the
// name first.
bool Has(const std::string& lower, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (lower.find(w) != std::string::npos) return true;
    return false;
}

// Blends each angle as a plain number, with no shortest-way wrap, so a raised arm at -170 comes
// down through -90 rather than round the other side.
Vector3 LerpAngles(const Vector3& a, const Vector3& b, float k) { return a + (b - a) * k; }

// Returns an empty pivot at the joint with the mesh hung below it as child 0. Turning the pivot
// therefore swings the limb from shoulder or hip, and the scale sits on the mesh alone, so things
// attached to the pivot are not stretched.
GameObject* Limb(const char* name, Transform* parent, Vector3 pivot, PrimitiveType shape, Vector3 offset,
                 Vector3 scale) {
    GameObject* p = GameObject::Create(name, parent);
    p->transform()->SetLocalPosition(pivot);
    GameObject* mesh = CreatePrimitive(shape, std::string(name) + " Mesh", p->transform());
    mesh->transform()->SetLocalPosition(offset);
    mesh->transform()->SetLocalScale(scale);
    return p;
}
} // namespace

// The first matching group wins, so the order of the tests decides mixed names: "RunAttack" gives
// Attack, but "JumpAttack" gives Jump.
FigurePose CharacterFigure::PoseForStateName(std::string_view name) {
    std::string s(name);
    // The unsigned char parameter matters, because tolower is undefined for negative values other
    // than EOF.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    // Dead before attack ("hit" may name a death), win before run ("dance" moves).
    if (Has(s, {"dead", "die", "death"})) return FigurePose::Dead;
    if (Has(s, {"win", "victory", "dance", "cheer"})) return FigurePose::Win;
    if (Has(s, {"fly", "glide", "jetpack"})) return FigurePose::Fly;
    if (Has(s, {"climb", "ladder"})) return FigurePose::Climb;
    if (Has(s, {"jump", "fall", "air"})) return FigurePose::Jump;
    if (Has(s, {"attack", "kick", "punch", "hit", "throw", "shoot", "swing", "push"})) return FigurePose::Attack;
    if (Has(s, {"run", "walk", "move", "sprint"})) return FigurePose::Run;
    return FigurePose::Idle;
}

// Writes to the same table LateUpdate fills from the name rules, so a mapping wins whether it is
// made before or after the state is first seen.
void CharacterFigure::MapState(std::string_view stateName, FigurePose pose) {
    byHash_[Animator::StringToHash(stateName)] = pose;
}

void CharacterFigure::Awake() { Build(); }

void CharacterFigure::Build() {
    // All the sizes below are for a figure 1.8 tall and scale by k; a height of 0.9 gives k = 0.5
    // and hips at 0.45. Set the height before Awake, as the meshes are sized only here.
    const float k = height / 1.8f;
    GameObject* rig = GameObject::Create("Figure", transform());
    rig_ = rig->transform();
    GameObject* hips = GameObject::Create("Hips", rig->transform());
    hips->transform()->SetLocalPosition({0, 0.9f * k, 0});
    parts_[Hips] = hips->transform();
    GameObject* body = CreatePrimitive(PrimitiveType::Capsule, "Body", hips->transform());
    body->transform()->SetLocalPosition({0, 0.33f * k, 0});
    body->transform()->SetLocalScale(Vector3(0.52f, 0.36f, 0.34f) * k);
    GameObject* head = CreatePrimitive(PrimitiveType::Sphere, "Head", hips->transform());
    head->transform()->SetLocalPosition({0, 0.86f * k, 0});
    head->transform()->SetLocalScale(Vector3(0.4f) * k);
    parts_[Head] = head->transform();
    const Vector3 arm = Vector3(0.14f, 0.3f, 0.14f) * k, leg = Vector3(0.19f, 0.42f, 0.19f) * k;
    parts_[ArmLeft] = Limb("Arm L", hips->transform(), {-0.34f * k, 0.62f * k, 0}, PrimitiveType::Capsule,
                           {0, -0.28f * k, 0}, arm)->transform();
    parts_[ArmRight] = Limb("Arm R", hips->transform(), {0.34f * k, 0.62f * k, 0}, PrimitiveType::Capsule,
                            {0, -0.28f * k, 0}, arm)->transform();
    parts_[LegLeft] = Limb("Leg L", hips->transform(), {-0.13f * k, 0, 0}, PrimitiveType::Capsule,
                           {0, -0.45f * k, 0}, leg)->transform();
    parts_[LegRight] = Limb("Leg R", hips->transform(), {0.13f * k, 0, 0}, PrimitiveType::Capsule,
                            {0, -0.45f * k, 0}, leg)->transform();
    // The hips pivot has no mesh of its own, so its slot holds the body's renderer.
    renderers_[Hips] = body->GetComponent<MeshRenderer>();
    renderers_[Head] = head->GetComponent<MeshRenderer>();
    for (int i = ArmLeft; i < PartCount; ++i)
        renderers_[i] = parts_[i]->GetChild(0)->GetComponent<MeshRenderer>();
    // Must follow the renderer lookups, since colouring skips empty slots.
    SetColors(colors);
    if (!animator) animator = GetComponentInParent<Animator>();
}

void CharacterFigure::SetColors(const Colors& c) {
    colors = c;
    // Listed in the order of the Part enum: body, head, both arms, both legs.
    const Color of[PartCount] = {c.shirt, c.skin, c.shirt, c.shirt, c.trousers, c.trousers};
    for (int i = 0; i < PartCount; ++i)
        if (MeshRenderer* r = renderers_[i].get()) r->material()->SetColor(of[i]);
}

CharacterFigure::Angles CharacterFigure::Target(FigurePose pose, float cycle) {
    Angles a;
    // One full swing per unit of cycle: s is 0 at cycle 0, 1 at 0.25 and -1 at 0.75.
    const float s = std::sin(cycle * 2.f * Mathf::PI);
    switch (pose) {
    case FigurePose::Idle:
        a.armL = {0, 0, -6 - 2 * s};
        a.armR = {0, 0, 6 + 2 * s};
        a.lift = 0.005f * s;
        break;
    case FigurePose::Run:
        a.legL = {40 * s, 0, 0};
        a.legR = {-40 * s, 0, 0};
        // Each arm swings against the leg on its own side; at s = 1 the left leg is at 40 and the
        // left arm at -35.
        a.armL = {-35 * s, 0, -8};
        a.armR = {35 * s, 0, 8};
        a.hips = {8, 0, 0};
        // Highest when the legs pass each other, twice per cycle, and zero at full stride.
        a.lift = 0.02f * std::fabs(std::cos(cycle * 2.f * Mathf::PI));
        break;
    case FigurePose::Jump:
        a.legL = {-35, 0, 0};
        a.legR = {20, 0, 0};
        a.armL = {-150, 0, -15};
        a.armR = {-150, 0, 15};
        break;
    case FigurePose::Fly:
        a.hips = {70, 0, 0};
        a.armL = {-170, 0, -8};
        a.armR = {-170, 0, 8};
        a.legL = {10 + 5 * s, 0, 0};
        a.legR = {10 - 5 * s, 0, 0};
        break;
    case FigurePose::Climb:
        a.armL = {-150 - 20 * s, 0, 0};
        a.armR = {-150 + 20 * s, 0, 0};
        a.legL = {-30 - 25 * s, 0, 0};
        a.legR = {-30 + 25 * s, 0, 0};
        break;
    case FigurePose::Attack: {
        // One swing per cycle: raise, strike down and forward, recover.
        const float t = cycle - std::floor(cycle);
        // Only the fraction of the cycle counts, so 2.35 acts as 0.35. The arm goes from 0 to -160
        // over the first 35% and back to -20 over the rest; at t = 0.675 it is at -90. The step
        // from -20 to 0 between cycles is softened by the easing in Pose.
        const float swing = t < 0.35f ? Mathf::Lerp(0, -160, t / 0.35f) : Mathf::Lerp(-160, -20, (t - 0.35f) / 0.65f);
        a.armR = {swing, 0, 10};
        a.armL = {-20, 0, -10};
        a.hips = {5, -15 * (t < 0.35f ? t / 0.35f : 1 - (t - 0.35f) / 0.65f), 0};
        a.legL = {-15, 0, 0};
        a.legR = {10, 0, 0};
        break;
    }
    case FigurePose::Dead:
        a.lie = 1;
        a.armL = {0, 0, -70};
        a.armR = {0, 0, 70};
        a.legL = {0, 0, -10};
        a.legR = {0, 0, 10};
        break;
    case FigurePose::Win:
        a.armL = {0, 0, -150 - 15 * s};
        a.armR = {0, 0, 150 + 15 * s};
        a.lift = 0.06f * std::fabs(s);
        break;
    }
    return a;
}

void CharacterFigure::LateUpdate() {
    // Returning here also leaves pose() at its last value.
    if (!poseHeadless) {
        RenderSystem* rs = World::Current().Find<RenderSystem>();
        if (!rs || !rs->backend().wantsFrames()) return;
    }
    // Without a usable animator the figure idles on game time, one sway per second.
    float cycle = Time::time();
    FigurePose next = FigurePose::Idle;
    if (const Animator* a = animator.get(); a && a->isActiveAndEnabled() && a->layerCount() > 0) {
        const AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
        auto it = byHash_.find(info.shortNameHash);
        // The name rules run once per state hash; later frames find the stored pose.
        if (it == byHash_.end()) it = byHash_.emplace(info.shortNameHash, PoseForStateName(info.name)).first;
        next = it->second;
        cycle = info.normalizedTime;
    }
    pose_ = next;
    Pose(cycle, Time::deltaTime());
}

void CharacterFigure::Pose(float cycle, float dt) {
    // The exponential makes the easing independent of frame rate: at blendSpeed 12 and dt 1/60, k
    // is about 0.18, and two half steps land where one whole step would. A negative dt counts as
    // zero, which holds the pose.
    const Angles target = Target(pose_, cycle);
    // Eased towards the target; the first pose is taken at once.
    const float k = snapped_ ? 1.f - std::exp(-blendSpeed * std::max(0.f, dt)) : 1.f;
    snapped_ = true;
    current_.hips = LerpAngles(current_.hips, target.hips, k);
    current_.armL = LerpAngles(current_.armL, target.armL, k);
    current_.armR = LerpAngles(current_.armR, target.armR, k);
    current_.legL = LerpAngles(current_.legL, target.legL, k);
    current_.legR = LerpAngles(current_.legR, target.legR, k);
    current_.lift += (target.lift - current_.lift) * k;
    current_.lie += (target.lie - current_.lie) * k;

    const float h = height / 1.8f;
    if (Transform* hips = parts_[Hips].get()) {
        // Lift is a fraction of the height, hence the 1.8. The rig tips about the feet, so the 0.7
        // taken off when lying slides the body along the ground and roughly centres it on the
        // origin: at height 1.8 the hips end 0.2 away instead of 0.9.
        hips->SetLocalPosition({0, (0.9f + current_.lift * 1.8f) * h - current_.lie * 0.7f * h, 0});
        hips->SetLocalEulerAngles(current_.hips);
    }
    if (Transform* rig = rig_.get()) rig->SetLocalEulerAngles({-90.f * current_.lie, 0, 0});
    if (Transform* t = parts_[ArmLeft].get()) t->SetLocalEulerAngles(current_.armL);
    if (Transform* t = parts_[ArmRight].get()) t->SetLocalEulerAngles(current_.armR);
    if (Transform* t = parts_[LegLeft].get()) t->SetLocalEulerAngles(current_.legL);
    if (Transform* t = parts_[LegRight].get()) t->SetLocalEulerAngles(current_.legR);
}

} // namespace engine
