#pragma once
#include "engine/core/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>

namespace engine {

class Animator;
class MeshRenderer;

enum class FigurePose { Idle, Run, Jump, Fly, Climb, Attack, Dead, Win };

// The stand-in for a skinned character: a body, head, arms and legs made of primitives under the object,
// feet at its origin, `height` tall, facing +z. Each frame it takes its pose from the animator's current
// state (by name: "Run"/"Walk"/"Move", "Jump"/"Fall", "Fly"/"Glide", "Climb", "Attack"/"Kick"/"Punch"/
// "Hit"/"Throw"/"Shoot", "Dead"/"Die"/"Death", "Win"/"Victory"/"Dance"; anything else stands idle), with
// the state's normalised time driving the cycle, and eases between poses. Without a window it only poses
// when `poseHeadless` is set (tests), so bots in simulations cost nothing.
class CharacterFigure : public Behaviour {
public:
    struct Colors {
        Color skin{0.96f, 0.78f, 0.62f, 1};
        Color shirt{0.2f, 0.5f, 0.95f, 1};
        Color trousers{0.2f, 0.22f, 0.3f, 1};
    };

    CharacterFigure() { SetExecutionOrder(1000); } // after the game has set its parameters
    explicit CharacterFigure(Colors c) : CharacterFigure() { colors = c; }

    float height = 1.8f;
    Colors colors;
    Ref<Animator> animator; // the object's own (or a parent's) when not set
    bool poseHeadless = false;
    float blendSpeed = 12.f; // how fast poses ease into each other (per second)

    // Re-colours the parts (an outfit change).
    void SetColors(const Colors& c);
    // A pose for a state name that the name rules do not cover.
    void MapState(std::string_view stateName, FigurePose pose);
    // What the figure shows now.
    FigurePose pose() const { return pose_; }
    static FigurePose PoseForStateName(std::string_view name);

    void Awake() override;
    void LateUpdate() override;

    // The limb pivots, for tests and for attaching held items (the right hand's pivot).
    Transform* part(int index) const { return parts_[index].get(); }
    enum Part { Hips, Head, ArmLeft, ArmRight, LegLeft, LegRight, PartCount };

private:
    struct Angles {
        Vector3 hips{0}, armL{0}, armR{0}, legL{0}, legR{0};
        float lift = 0; // hips up or down, in heights
        float lie = 0;  // 0 standing, 1 lying on the back
    };
    void Build();
    void Pose(float cycle, float dt);
    static Angles Target(FigurePose pose, float cycle);

    Ref<Transform> parts_[PartCount];
    Ref<Transform> rig_;
    Ref<MeshRenderer> renderers_[PartCount];
    std::unordered_map<int, FigurePose> byHash_;
    FigurePose pose_ = FigurePose::Idle;
    Angles current_;
    bool snapped_ = false;
};

} // namespace engine
