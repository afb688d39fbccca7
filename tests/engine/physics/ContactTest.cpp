/*
 * Checks which contact messages the physics sends, to whom and how often. Most cases put a
 * ContactLog on one or both objects, let them meet by walking, falling or a transform write, and
 * compare the recorded strings. Folded() is used for the order of messages, since a stay message
 * repeats for as long as a contact lasts, and Count() for the exact number of one message. Several
 * cases also change layers, flags or active state in the middle of a contact.
 */
#include "PhysicsFixtures.h"
#include "engine/physics/Physics.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace physics_test;

namespace {
using Events = std::vector<std::string>;

// A kinematic box pushed along x through a trigger volume at the origin.
struct WalkThrough {
    // Has to stay the first member: members are initialised in the order of declaration, and the
    // objects below are created in the harness's world.
    engine::testing::Harness h;
    GameObject* volume = Trigger("Volume", {0, 0, 0}, {2, 2, 2});
    ContactLog* volumeLog = volume->AddComponent<ContactLog>();
    Rigidbody* walker = DynamicBox("Walker", {-3, 0, 0});
    ContactLog* walkerLog = walker->gameObject()->AddComponent<ContactLog>();

    // A kinematic walker is not pulled down by gravity, so it moves only as WalkTo tells it.
    WalkThrough() { walker->SetIsKinematic(true); }
    // Goes in steps of 0.1 and ends only when the body has arrived, so the walker must be active
    // and able to move. Its half width of 0.5 makes it overlap the volume between x = -1.5 and x =
    // 1.5.
    void WalkTo(float x) {
        while (walker->position().x < x) {
            walker->MovePosition(walker->position() + Vector3(0.1f, 0, 0));
            h.Step();
        }
    }
};
} // namespace

TEST(Contacts, TriggerEnterStayExitForABodyWalkingThrough) {
    WalkThrough w;
    w.WalkTo(4);
    w.h.Step(3);
    EXPECT_EQ(w.volumeLog->Folded(), (Events{"TriggerEnter Walker", "TriggerStay Walker", "TriggerExit Walker"}));
    EXPECT_EQ(w.walkerLog->Folded(), (Events{"TriggerEnter Volume", "TriggerStay Volume", "TriggerExit Volume"}));
    // Counted on the raw list, because folding would hide an enter that was sent twice in a row.
    EXPECT_EQ(w.volumeLog->Count("TriggerEnter Walker"), 1);
}

TEST(Contacts, DeactivatingOrDestroyingInsideATriggerSendsExit) {
    {
        WalkThrough w;
        w.WalkTo(0);
        w.walker->gameObject()->SetActive(false);
        // No step has run since the object was switched off, so the exit must be sent during
        // SetActive itself.
        EXPECT_EQ(w.volumeLog->events.back(), "TriggerExit Walker");
        w.h.Step(3);
        // The steps in between must not send the exit a second time.
        EXPECT_EQ(w.volumeLog->Count("TriggerExit Walker"), 1);
        // Back on inside: enters again.
        w.walker->gameObject()->SetActive(true);
        w.h.Step(3);
        EXPECT_EQ(w.volumeLog->Count("TriggerEnter Walker"), 2);
    }
    {
        WalkThrough w;
        w.WalkTo(0);
        Object::Destroy(w.walker->gameObject());
        // Destroy takes effect later, not during the call, so the exit is looked for after
        // stepping.
        w.h.Step(2);
        EXPECT_EQ(w.volumeLog->events.back(), "TriggerExit Walker");
        EXPECT_EQ(w.volumeLog->Count("TriggerExit Walker"), 1);
    }
}

TEST(Contacts, AColliderSwitchedOnWhileOverlappingReportsEnter) {
    WalkThrough w;
    w.WalkTo(0);
    auto* box = w.volume->GetComponent<BoxCollider>();
    box->SetEnabled(false);
    // Switching off just the collider ends the overlap at once, as switching off the whole object
    // does.
    EXPECT_EQ(w.volumeLog->events.back(), "TriggerExit Walker");
    w.h.Step(3);
    box->SetEnabled(true);
    w.h.Step(3);
    // Neither object moved in between, so the second enter comes from the collider's return alone.
    EXPECT_EQ(w.volumeLog->Count("TriggerEnter Walker"), 2);
}

TEST(Contacts, TriggerPairsNeedABodyOnOneSide) {
    engine::testing::Harness h;
    GameObject* volume = Trigger("Volume", {0, 0, 0}, {2, 2, 2});
    auto* log = volume->AddComponent<ContactLog>();
    // Neither this static box nor the second trigger has a Rigidbody, so both overlaps with the
    // volume stay silent.
    StaticBox("Wall", {0, 0, 0}, {1, 1, 1});
    Trigger("Other", {0.5f, 0, 0}, {1, 1, 1});
    h.Step(5);
    EXPECT_TRUE(log->events.empty());
}

TEST(Contacts, CollisionWithATaggedStaticColliderReachesBothSides) {
    engine::testing::Harness h;
    GameObject* lava = StaticBox("Lava", {0, -0.5f, 0}, {10, 1, 10});
    lava->tag = "Lava";
    auto* lavaLog = lava->AddComponent<ContactLog>();
    // The player's collider sits on a child; the body and the receiving component on the root.
    GameObject* player = GameObject::Create("Player");
    player->transform()->SetPosition({0, 2, 0});
    GameObject* shape = GameObject::Create("Shape", player->transform());
    shape->AddComponent<BoxCollider>();
    player->AddComponent<Rigidbody>();
    struct LavaWatch : Behaviour {
        int touched = 0;
        Vector3 normal{0, 0, 0};
        void OnCollisionEnter(const Collision& c) override {
            if (c.gameObject()->CompareTag("Lava")) {
                ++touched;
                normal = c.GetContact(0).normal;
            }
        }
    };
    auto* watch = player->AddComponent<LavaWatch>();
    auto* shapeLog = shape->AddComponent<ContactLog>();
    // The box falls 1.5 m in about 0.55 s, which leaves nearly a second of contact for the stay
    // messages counted below.
    h.StepSeconds(1.5);
    EXPECT_EQ(watch->touched, 1);
    EXPECT_NEAR(watch->normal.y, 1.f, 1e-3f) << "contact normals point at the receiving side";
    // The child that owns the collider gets the message too, besides the root that carries the
    // body.
    EXPECT_EQ(shapeLog->Count("CollisionEnter Lava"), 1);
    EXPECT_EQ(lavaLog->Count("CollisionEnter Player"), 1) << "the other side sees the body's object";
    EXPECT_GT(lavaLog->lastContactCount, 0);
    EXPECT_GT(lavaLog->Count("CollisionStay Player"), 10);
    // The same contact seen from below: the player's normal points up, the lava's down.
    EXPECT_NEAR(lavaLog->lastNormal.y, -1.f, 1e-3f);
}

TEST(Contacts, LayerMatrixKeepsLayersApart) {
    engine::testing::Harness h;
    Floor();
    Rigidbody* ghost = DynamicBox("Ghost", {0, 2, 0});
    ghost->gameObject()->layer = 8;
    Physics::IgnoreLayerCollision(0, 8);
    // Asked with the layers swapped, since the setting holds for the pair and not for one
    // direction.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 0));
    h.StepSeconds(1);
    EXPECT_LT(ghost->position().y, -1.f) << "falls through the floor";

    // Changing the layer at run time applies at the next step.
    ghost->transform()->SetPosition({0, 2, 0});
    // Without this the ghost would keep the speed of about 9.8 m/s from its first fall.
    ghost->SetVelocity({0, 0, 0});
    ghost->gameObject()->layer = 0;
    h.StepSeconds(1.5);
    EXPECT_NEAR(ghost->position().y, 0.5f, 0.03f);
}

TEST(Contacts, TriggerFlagChangesAtRunTime) {
    engine::testing::Harness h;
    GameObject* floor = Floor();
    auto* floorLog = floor->AddComponent<ContactLog>();
    Rigidbody* box = DynamicBox("Box", {0, 0.5f, 0});
    h.StepSeconds(0.5);
    EXPECT_EQ(floorLog->Folded(), (Events{"CollisionEnter Box", "CollisionStay Box"}));
    floor->GetComponent<BoxCollider>()->SetIsTrigger(true);
    // The box sinks only about 0.2 m in this time, so it is still inside the floor's volume and no
    // trigger exit is due yet.
    h.StepSeconds(0.2);
    // The old contact has to end as a collision before the new one begins as a trigger.
    EXPECT_EQ(floorLog->Folded(),
              (Events{"CollisionEnter Box", "CollisionStay Box", "CollisionExit Box", "TriggerEnter Box", "TriggerStay Box"}));
    h.StepSeconds(1);
    EXPECT_LT(box->position().y, -1.f);
    // The floor is 1 thick, so the box is clear of it once its centre is below -1.5, after a fall
    // of 2 m or about 0.64 s.
    EXPECT_EQ(floorLog->events.back(), "TriggerExit Box");
}

TEST(Contacts, HandlersMayDestroyWhatTheyTouch) {
    engine::testing::Harness h;
    struct Eater : Behaviour {
        // Destroys the other object while messages are still being delivered, so later ones may
        // concern objects that no longer exist.
        void OnCollisionEnter(const Collision& c) override { Object::DestroyImmediate(c.gameObject()); }
    };
    Floor()->AddComponent<Eater>();
    // Boxes touching the floor and each other: their pairs are still queued when the first goes.
    for (int i = 0; i < 5; ++i) DynamicBox("Box", {static_cast<float>(i), 0.5f, 0})->gameObject()->AddComponent<ContactLog>();
    h.Step(3);
    EXPECT_EQ(World::Current().objectCount(), 1u) << "only the floor is left";
}

TEST(Contacts, ATriggerMovedByItsTransformHitsBodies) {
    engine::testing::Harness h;
    Floor();
    Rigidbody* target = DynamicBox("Target", {0, 0.5f, 0});
    auto* targetLog = target->gameObject()->AddComponent<ContactLog>();
    // A missile: a trigger without a body, moved straight through the target by its transform.
    GameObject* missile = Trigger("Missile", {-5, 0.5f, 0}, {0.3f, 0.3f, 0.3f});
    auto* missileLog = missile->AddComponent<ContactLog>();
    h.StepSeconds(3); // the target falls asleep on the floor
    ASSERT_TRUE(target->IsSleeping());
    for (int i = 0; i < 60; ++i) {
        // The missile overlaps the target while its x is within 0.65 of 0. At 0.2 a step that is
        // about six steps, so it cannot jump across, and the 60 steps carry it from -5 to 7.
        missile->transform()->Translate({0.2f, 0, 0});
        h.Step();
    }
    EXPECT_EQ(missileLog->Folded(), (Events{"TriggerEnter Target", "TriggerStay Target", "TriggerExit Target"}));
    EXPECT_EQ(targetLog->Count("TriggerEnter Missile"), 1);
}
