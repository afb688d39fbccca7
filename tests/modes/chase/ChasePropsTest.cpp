/*
 * Drives a hiding place and a pushable block on their own, with no map, monster or player around
 * them. The fixture's helpers build each prop from bare game objects and wire its markers, so a
 * test can take one marker away and see the prop refuse. The hiding tests read the result from the
 * occupant queries, the exit position and the log. The block tests call Push and then step the
 * harness to let the slide run.
 */
#include "modes/chase/props/HideObject.h"
#include "modes/chase/props/PushableObject.h"

#include "shell/datas/BuildConstants.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using chase::HideObject;
using chase::PushableObject;
namespace Layers = shell::BuildConstants::Layers;

namespace {

engine::Transform* Point(const char* name, engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    return go->transform();
}

struct Props : ::testing::Test {
    engine::testing::Harness h;

    HideObject* Place() {
        engine::GameObject* go = engine::GameObject::Create("Wardrobe");
        auto* place = go->AddComponent<HideObject>();
        place->morphPosition = Point("inside", {0, 0, 0});
        place->exitPoint = Point("out", {0, 0, 2});
        return place;
    }
    // Builds a kinematic block with its markers 3 ahead and 3 behind on z, so one made at z 0
    // slides between 3 and -3. The block itself is put on ObjUse, while the mask it checks for
    // obstacles is DefaultMask.
    PushableObject* Block(engine::Vector3 at) {
        engine::GameObject* go = engine::GameObject::Create("Block");
        go->transform()->SetPosition(at);
        go->layer = Layers::ObjUse;
        go->AddComponent<engine::BoxCollider>();
        auto* rb = go->AddComponent<engine::Rigidbody>();
        rb->SetIsKinematic(true);
        auto* block = go->AddComponent<PushableObject>();
        block->_rigidbody = rb;
        block->obstacleLayer = Layers::DefaultMask;
        block->noseMarker = Point("nose", at + engine::Vector3(0, 0, 3));
        block->tailMarker = Point("tail", at + engine::Vector3(0, 0, -3));
        return block;
    }
};

TEST_F(Props, ASecondCharacterIsRefusedWhileAPlaceIsOccupiedAndLeavesAtTheExit) {
    HideObject* place = Place();
    engine::GameObject* bot = engine::GameObject::Create("Bot");
    engine::GameObject* other = engine::GameObject::Create("Other");
    other->transform()->SetPosition({5, 0, 5});
    place->Interact(bot, nullptr, true);
    EXPECT_FALSE(place->CanHide());
    EXPECT_TRUE(place->IsTransformHidden(bot->transform()));
    // A refused entry must leave both characters alone: the newcomer keeps its position and the
    // first one stays the occupant.
    place->Interact(other, nullptr, true);
    EXPECT_TRUE(h.Logged("HideObject Wardrobe: Cannot hide, already occupied", engine::LogLevel::Warning));
    EXPECT_EQ(other->transform()->position(), engine::Vector3(5, 0, 5));
    EXPECT_TRUE(place->IsTransformHidden(bot->transform()));
    // Leaving puts the occupant at the exit marker, (0, 0, 2), not back where it stood before
    // entering.
    place->Interact(bot, nullptr, false);
    EXPECT_TRUE(place->CanHide());
    EXPECT_EQ(bot->transform()->position(), engine::Vector3(0, 0, 2));
    // The place is free again here, so the warning comes from the null check and not from the
    // occupied one.
    place->Interact(nullptr, nullptr, true);
    EXPECT_TRUE(h.Logged("HideObject Wardrobe: Interacting object is null", engine::LogLevel::Warning));
}

TEST_F(Props, APlaceWithoutItsInsideRefusesEveryEntry) {
    HideObject* place = Place();
    // The failed entry must also leave the place free, or it would stay blocked with nobody
    // inside.
    place->morphPosition = nullptr;
    place->Interact(engine::GameObject::Create("Bot"), nullptr, true);
    EXPECT_TRUE(h.Logged("HideObject Wardrobe: morphPosition is null!", engine::LogLevel::Error));
    EXPECT_TRUE(place->CanHide());
}

TEST_F(Props, PushesAlternateAndOnlyAnObstacleStopsTheSlide) {
    PushableObject* block = Block({0, 0.5f, 0});
    block->Push();
    EXPECT_TRUE(block->_isMovingForward);
    h.StepSeconds(0.5);
    // More than 1.5 in half a second is over 3 per second on average, so the full second further
    // down is enough to reach the marker at 3.
    EXPECT_GT(block->transform()->position().z, 1.5f);
    // A push in mid-slide reverses the block at once, with no step in between: forward, back,
    // forward.
    block->Push();
    EXPECT_FALSE(block->_isMovingForward);
    block->Push();
    EXPECT_TRUE(block->_isMovingForward);
    // At the nose marker the slide goes on (it heads for the marker it stands on): only an obstacle ends it.
    h.StepSeconds(1);
    EXPECT_NEAR(block->transform()->position().z, 3, 0.11f);
    EXPECT_TRUE(block->IsPushing());
}

TEST_F(Props, AnObstacleWithinHalfAMetreStopsTheBlockWithoutMoving) {
    PushableObject* block = Block({0, 0.5f, 0});
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->transform()->SetPosition({0, 1, 0.55f}); // its face 0.45 ahead
    wall->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 0.2f});
    // The distance counts from the block's centre: the wall's face is at 0.55 - 0.1 = 0.45, under
    // the half metre. The position must stay at 0, so the obstacle has to be found before the
    // first movement.
    h.Step(2);
    block->Push();
    h.Step(3);
    EXPECT_FALSE(block->IsPushing());
    EXPECT_FLOAT_EQ(block->transform()->position().z, 0);
}

TEST_F(Props, ABlockWithoutBothMarkersIgnoresPushes) {
    PushableObject* block = Block({0, 0.5f, 0});
    // One missing marker is enough to refuse, even though the first push would head for the nose.
    block->tailMarker = nullptr;
    block->Push();
    EXPECT_FALSE(block->IsPushing());
}

} // namespace
