/*
 * Checks the blocky figure that takes its pose from the state its Animator is in. State names are
 * mapped to poses by CharacterFigure itself, or by hand through MapState. The main test moves one
 * animator through idle, run, death and a hand-mapped state, and reads the pose and the part
 * transforms after stepping the world. In a headless world the parts move only if poseHeadless is
 * set.
 */
#include "engine/anim/Animator.h"
#include "engine/render/CharacterFigure.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(CharacterFigureTest, StateNamesPickPoses) {
    // Names match by a word inside them and whatever their case, as "walk_fast" and "Attack2"
    // show. A name with no known word, such as "Sit", falls back to Idle.
    const std::pair<const char*, FigurePose> cases[] = {
        {"Idle", FigurePose::Idle},         {"Run", FigurePose::Run},       {"walk_fast", FigurePose::Run},
        {"Jump", FigurePose::Jump},         {"Falling", FigurePose::Jump},  {"Fly", FigurePose::Fly},
        {"Climb Ladder", FigurePose::Climb}, {"Attack2", FigurePose::Attack}, {"Kick", FigurePose::Attack},
        {"Dead", FigurePose::Dead},         {"Die", FigurePose::Dead},      {"Victory", FigurePose::Win},
        {"Dance", FigurePose::Win},         {"Sit", FigurePose::Idle},
    };
    for (const auto& [name, pose] : cases) EXPECT_EQ(CharacterFigure::PoseForStateName(name), pose) << name;
}

TEST(CharacterFigureTest, FollowsItsAnimatorAndOutfit) {
    engine::testing::Harness h;
    auto c = std::make_shared<AnimatorController>("Player");
    c->AddBool("isMove").AddTrigger("Dead");
    AnimatorControllerLayer& base = c->AddLayer("Base Layer");
    // A duration of 0 switches states without a blend, so the pose can be checked soon after the
    // parameter changes.
    base.AddState("Idle", 1.f, true).AddTransition("Running").When("isMove", AnimatorConditionMode::If).Duration(0);
    base.AddState("Running", 0.6f, true);
    base.AddState("Sleep", 1.f, true);
    base.AddAnyStateTransition("Death").When("Dead", AnimatorConditionMode::If).Duration(0);
    base.AddState("Death", 1.f, false);

    GameObject* player = GameObject::Create("Player");
    auto* animator = player->AddComponent<Animator>(c);
    CharacterFigure::Colors outfit;
    outfit.shirt = Color::red();
    auto* figure = player->AddComponent<CharacterFigure>(outfit);
    // Needed because the Harness draws nothing; without it the part rotations and the head height
    // checked below would stay as built.
    figure->poseHeadless = true;
    h.Step(3);
    EXPECT_EQ(figure->pose(), FigurePose::Idle);
    EXPECT_EQ(player->GetComponentsInChildren<MeshRenderer>().size(), 6u);
    EXPECT_EQ(figure->part(CharacterFigure::Hips)->GetComponentInChildren<MeshRenderer>()->sharedMaterial()->color(),
              Color::red());

    // Running swings the legs opposite ways.
    animator->SetBool("isMove", true);
    h.StepSeconds(0.5);
    EXPECT_EQ(figure->pose(), FigurePose::Run);
    bool apart = false;
    // The legs pass each other in mid-swing, where both angles are near 0, so one fixed frame
    // could miss the spread. Up to 40 frames are tried until the two have opposite signs and
    // differ by more than 0.2, such as 0.15 and -0.15.
    for (int i = 0; i < 40 && !apart; ++i) {
        h.Step();
        const float l = figure->part(CharacterFigure::LegLeft)->localRotation().x;
        const float r = figure->part(CharacterFigure::LegRight)->localRotation().x;
        apart = l * r < 0 && std::fabs(l - r) > 0.2f;
    }
    EXPECT_TRUE(apart);

    // Dead lies down: the head ends up near the ground.
    animator->SetTrigger("Dead");
    h.StepSeconds(1.0);
    EXPECT_EQ(figure->pose(), FigurePose::Dead);
    EXPECT_LT(figure->part(CharacterFigure::Head)->position().y, 0.5f);

    // An unusual state name mapped by hand.
    figure->MapState("Sleep", FigurePose::Dead);
    // No transition leads to Sleep, so the state is entered directly.
    animator->Play("Sleep");
    h.Step();
    EXPECT_EQ(figure->pose(), FigurePose::Dead);

    // The last of the three colours goes to the legs. The figure is already built, so this also
    // shows that existing parts are recoloured.
    figure->SetColors({Color::white(), Color::blue(), Color::black()});
    EXPECT_EQ(figure->part(CharacterFigure::LegLeft)->GetComponentInChildren<MeshRenderer>()->sharedMaterial()->color(),
              Color::black());
}

TEST(CharacterFigureTest, HeadlessWithoutTheFlagItDoesNotPose) {
    engine::testing::Harness h;
    GameObject* bot = GameObject::Create("Bot");
    auto* figure = bot->AddComponent<CharacterFigure>();
    // Taken before any step, so any posing in the ten frames below would show as a different
    // rotation.
    const Quaternion before = figure->part(CharacterFigure::ArmLeft)->localRotation();
    h.Step(10);
    EXPECT_EQ(figure->part(CharacterFigure::ArmLeft)->localRotation(), before);
}
