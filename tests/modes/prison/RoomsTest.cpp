// Scene 3's furnished rooms 0 to 6, played by putting the player where the props are and letting the
// physics meet them: the cell and its key, the plates and the double door, the corridor's laser, the yard's
// fireballs, lava and platform, the guard hall's knob gate and sliding door, the laundry's pickaxe and the
// ladder hall's switch, doors and boosts; and which restart puts which room back.
#include "PrisonFixture.h"

#include "modes/prison/props/Carriers.h"
#include "modes/prison/props/Doors.h"
#include "modes/prison/props/Hazards.h"
#include "modes/prison/props/Locks.h"
#include "modes/prison/props/PickUps.h"
#include "modes/prison/props/Plates.h"
#include "modes/prison/props/RoomPolice.h"
#include "modes/prison/props/Traps.h"
#include "modes/prison/ui/ButtonController.h"

#include "shell/game_event/ReplayEvent.h"
#include "shell/manager/GameController.h"
#include "shell/player/PlayerWeapons.h"

#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace {

namespace F = prison::Fennick_reskin;
namespace L = prison::layout;
using engine::Vector3;
using shell::Fennick_reskin::CarryItemType;
using shell::Fennick_reskin::PickUpItemType;

// The rooms come furnished from the course itself, so these tests build nothing: they teleport the
// player to a spot measured from a room's start, step the physics until contact events arrive,
// then read props by their path below "Course". One player goes through each test, so a check that
// needs him alive has to come before the one that kills him.
class RoomsTest : public prisontest::PrisonWorld {
protected:
    void SetUp() override {
        PrisonWorld::SetUp();
        Enter(0);
        h.StepSeconds(1);
    }
    // The player put at `at` (at rest) and a few physics steps run so that its contacts come.
    void StandAt(Vector3 at, int frames = 3) {
        // The position is written directly, so the player skips whatever lies between. Leftover
        // velocity would carry him off the spot during the steps below, hence the zeroing.
        // Contacts are raised by the physics step, so `frames` must be at least 1 for a prop to
        // notice him.
        Player().transform()->SetPosition(at);
        if (Player().rb) Player().rb->SetVelocity(engine::Vec3::zero);
        h.Step(frames);
    }
    // Only z is relative to the room: In(1, 0, 0, 3.9f) lies 3.9 past the start of room 1,
    // wherever the layout puts that start. x and y are passed through unchanged.
    static Vector3 In(int room, float x, float y, float in) { return {x, y, L::RoomStart(room) + in}; }
    // Below the course's root, also when hidden.
    static engine::GameObject* Find(const std::string& path) {
        // A wrong path is recorded as a failure and returned as null. Tests that dereference the
        // result at once therefore rely on the path being right.
        engine::GameObject* course = engine::GameObject::Find("Course");
        engine::Transform* t = course ? course->transform()->Find(path) : nullptr;
        EXPECT_NE(t, nullptr) << path;
        return t ? t->gameObject() : nullptr;
    }
    // Null has two causes: a missing path, which Find has already reported, or an object without a
    // T, which is reported nowhere. Hence the ASSERTs in tests that use several props.
    template <class T> static T* Get(const std::string& path) {
        engine::GameObject* go = Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // Tests check props right after this call without stepping, so they count on the rooms
    // resetting inside Raise.
    static void Replay(int checkPoint) {
        framework::EventManager::Instance().Raise(shell::Fennick_reskin::ReplayEvent(checkPoint));
    }
    static std::string Room(int i) { return "Rooms/" + std::string(RoomName(i)); }
    // The index is the room number used by the layout, and the order must match it. Nothing checks
    // the range: i has to be 0 to 6.
    static const char* RoomName(int i) {
        static const char* names[] = {"CellBlock", "TrapCorridor", "Yard",      "Armoury",
                                      "GuardHall", "Laundry",      "LadderHall"};
        return names[i];
    }
};

TEST_F(RoomsTest, TheCellOpensWithTheBunksKeyAndTheBoxesOnBothPlatesSlideTheDoorOn) {
    auto* lock = Get<F::DoorKey>(Room(0) + "/DoorKey");
    auto* door = Get<F::Door_scifi>(Room(0) + "/Door_scifi");
    ASSERT_TRUE(lock && door);
    // The lock is tried before the key is fetched. Going to the key and back also ends this
    // contact, so the second visit gives the lock a new enter event.
    StandAt(In(0, 0, 0, 4.2f));
    EXPECT_FALSE(lock->status) << "no key yet";
    StandAt(In(0, -2, 0, 1.6f));
    EXPECT_EQ(Player().PickUpItemType, PickUpItemType::Key);
    StandAt(In(0, 0, 0, 4.2f));
    h.StepSeconds(1.7);
    EXPECT_TRUE(lock->status);
    EXPECT_NEAR(lock->rotate->localEulerAngles().y, 90, 1) << "swung out";

    // The player holds one carried item at a time, so the two boxes take two trips: this one to
    // the plate at x -1.8, the closet's to the plate at x 1.8.
    StandAt(In(0, -1.6f, 0, 7));
    EXPECT_EQ(Player().CarryItemType, CarryItemType::Box);
    StandAt(In(0, -1.8f, 0, 10.8f));
    EXPECT_EQ(Player().CarryItemType, CarryItemType::None) << "the plate took it";
    // StandAt would put the player inside the closet whether or not its door is gone, so the
    // knob's effect needs this check of its own.
    StandAt(In(0, 2, 0, 8.4f));
    EXPECT_FALSE(Find(Room(0) + "/SideDoor")->activeSelf()) << "the knob took the closet door away";
    StandAt(In(0, 3.2f, 0, 6.35f));
    EXPECT_EQ(Player().CarryItemType, CarryItemType::Box) << "the closet's box";
    // One plate is filled and the second box is still in hand, so the door has to be shut here.
    EXPECT_FALSE(door->status);
    StandAt(In(0, 1.8f, 0, 10.8f));
    h.StepSeconds(2.1);
    EXPECT_TRUE(door->status);
    EXPECT_NEAR(door->cua1->position().x, 2.5f, 0.05f) << "local 0.1 in a frame 25 wide";
    EXPECT_NEAR(door->cua2->position().x, -2.5f, 0.05f);
}

TEST_F(RoomsTest, TheCorridorsLaserKillsOnTheWaysMiddleAndSparesTheWallLane) {
    auto* laser = Find(Room(1) + "/Laser");
    // The laser has been turning since the room was set up, so the turn is measured from its
    // present angle and not from zero.
    const float from = laser->transform()->eulerAngles().z;
    h.StepSeconds(0.5);
    // Adding 360 before the remainder keeps the difference positive when the angle wraps: from 300
    // to 30 gives 30 - 300 + 360 = 90, and from 10 to 100 gives 450, which fmod also brings to 90.
    EXPECT_NEAR(std::fmod(laser->transform()->eulerAngles().z - from + 360, 360.f), 90, 2)
        << "half a turn a second";
    // Sixty steps instead of three, so that the beam has time to sweep past while the player waits
    // in the lane.
    StandAt(In(1, L::kRoomWidth / 2 - 0.7f, 0, 3.9f), 60);
    EXPECT_FALSE(Player().isDie) << "the tips stop short of the wall lane";
    StandAt(In(1, 0, 0, 3.9f));
    EXPECT_TRUE(Player().isDie) << "the pivot sits on the way";
}

TEST_F(RoomsTest, ARestartPutsBackOnlyTheRoomsOfItsCheckPoint) {
    auto* corridor = Get<F::RoomPolice>(Room(1));
    auto* hall = Get<F::RoomPolice>(Room(4));
    ASSERT_TRUE(corridor && hall);
    EXPECT_EQ(corridor->ID, 1);
    EXPECT_EQ(hall->ID, 4);
    EXPECT_EQ(Find(Room(0))->GetComponent<F::RoomPolice>(), nullptr) << "the key never comes back";
    EXPECT_EQ(corridor->sensors.size(), 3u) << "chest, mine, stair";

    auto* mine = Get<F::Boom>(Room(1) + "/Boom");
    // The flag is raised by hand after a Reset, with no touch and no explosion. It serves as a
    // marker that only a reset of room 1 takes down.
    mine->Reset();
    mine->staus = true;
    auto* button = Get<F::ButtonDoorAuto>(Room(4) + "/ButtonDoorAuto");
    StandAt(In(4, 0, 0, 8.2f));
    // The leaf slides 1.5 in this time, from x -0.75 to -2.25.
    h.StepSeconds(1.1);
    EXPECT_TRUE(button->status);
    EXPECT_NEAR(button->cua1->localPosition().x, -2.25f, 0.01f);

    // Checkpoint 4 goes first, to show that room 1's marker survives it. No step follows, so the
    // leaf must jump back to -0.75 and not slide there.
    Replay(4);
    EXPECT_TRUE(mine->staus) << "a restart at 4 leaves room 1 alone";
    EXPECT_FALSE(button->status);
    EXPECT_NEAR(button->cua1->localPosition().x, -0.75f, 0.01f) << "the sliding door shut again";
    Replay(1);
    EXPECT_FALSE(mine->staus);
}

TEST_F(RoomsTest, TheYardRollsFireballsDownItsGutterAndCarriesThePlayerOverTheLava) {
    engine::Transform* balls = Find(Room(2) + "/FireBalls")->transform();
    h.StepSeconds(2.2);
    ASSERT_EQ(balls->childCount(), 1) << "the first after 2 s";
    const float from = balls->GetChild(0)->position().z;
    h.StepSeconds(1.5);
    EXPECT_LT(balls->GetChild(0)->position().z, from - 0.3f) << "rolling down toward the yard's start";

    auto* platform = Find(Room(2) + "/ParentObject");
    // Contact with the platform makes it the player's parent, which is how he is carried along.
    // Leaving it, below, must hand him back to the GameController's transform.
    StandAt(platform->transform()->position() + Vector3(0, 0.1f, 0), 5);
    EXPECT_EQ(Player().transform()->parent(), platform->transform());
    EXPECT_FALSE(Player().isDie);
    Player().transform()->SetPosition(In(2, 3.3f, 0, 4));
    h.Step(3);
    EXPECT_EQ(Player().transform()->parent(), shell::GameController::Instance()->transform());

    StandAt({3, -2, L::kLavaStart + 1.5f}, 10);
    EXPECT_TRUE(Player().isDie) << "the lava's bottom is TrapTele";
}

TEST_F(RoomsTest, AFireballsFlameKillsThePlayerItMeets) {
    engine::Transform* balls = Find(Room(2) + "/FireBalls")->transform();
    h.StepSeconds(2.2);
    ASSERT_EQ(balls->childCount(), 1);
    // The spot is taken from the ball's present position because it keeps rolling.
    StandAt(balls->GetChild(0)->position() + Vector3(0.5f, -0.3f, 0));
    EXPECT_TRUE(Player().isDie);
}

TEST_F(RoomsTest, TheGuardHallsKnobTakesItsGateAwayAndTheLaundryGivesThePickaxeThenTakesIt) {
    auto* gate = Find(Room(4) + "/Gate");
    StandAt(In(4, 0, 0, 5.5f));
    EXPECT_TRUE(gate->activeSelf());
    StandAt(In(4, 2.2f, 0, 6.3f));
    EXPECT_FALSE(gate->activeSelf());

    auto* box = Get<F::BoxPickAxe>(Room(5) + "/BoxPickAxe");
    auto& hud = Hud();
    // The button is tied to touching the box, so it has to be hidden here before its appearance at
    // the box means anything.
    StandAt(In(5, 0, 0, 6));
    EXPECT_FALSE(hud.BtnOpenBoxLaundryRoom->activeSelf()) << "the way's middle touches neither box";
    StandAt(In(5, -1.2f, 0, 4.8f));
    ASSERT_TRUE(hud.BtnOpenBoxLaundryRoom->activeSelf());
    // The button's handler is called directly; the half second leaves time for the box to open and
    // hand over the weapon.
    hud.OnOpenBoxLaundryRoom();
    h.StepSeconds(0.5);
    EXPECT_TRUE(box->isOpened);
    EXPECT_EQ(Player().WeaponType, shell::WeaponType::Pickaxe);
    // The weapon is stored as well as held: 5 goes with the pickaxe here, and 0 with no weapon
    // once the room's end has taken it.
    EXPECT_EQ(Stored("wa"), 5);
    StandAt(In(5, 0, 0, L::kRoomLength - 0.6f));
    EXPECT_EQ(Player().WeaponType, shell::WeaponType::None);
    EXPECT_EQ(Stored("wa"), 0);
}

TEST_F(RoomsTest, TheLadderHallStandsItsLaddersSlamsItsDoorsAndStartsItsBoosts) {
    StandAt(In(6, -1.2f, 0, 2.6f));
    h.StepSeconds(1.1);
    // The search spans the whole scene, so the count also shows that no other room adds a ladder
    // to it.
    const auto ladders = engine::FindObjectsOfType<F::VerticalLadder>(false);
    EXPECT_EQ(ladders.size(), 2u);
    for (const F::VerticalLadder* ladder : ladders)
        EXPECT_NEAR(ladder->transform()->eulerAngles().z, 0, 1) << "stood up";
    auto* left = Get<F::DoorAuto>(Room(6) + "/DoorAutoLeft");
    // The doors need two visits in this order: this spot sets the door's flag, and the one near
    // the room's end slams it. The leaf's collider is a trigger until then, and the closing
    // trigger switches itself off afterwards.
    StandAt(In(6, 0, 0, 6.3f));
    h.StepSeconds(0.6);
    EXPECT_TRUE(left->isTrigger);
    StandAt(In(6, 0, 0, L::kRoomLength - 1.2f));
    h.StepSeconds(0.6);
    EXPECT_FALSE(left->_collider->isTrigger()) << "slammed and solid";
    EXPECT_FALSE(Find(Room(6) + "/TriggerCloseDoor")->activeSelf());

    StandAt(In(6, -3.2f, 0, 10.6f));
    EXPECT_TRUE(Find(Room(6) + "/JetPack")->activeSelf());
    EXPECT_TRUE(Find(Room(6) + "/timeLoad")->activeSelf());
    StandAt(In(6, -2, 0, 10.6f));
    EXPECT_EQ(Player().jumpState, shell::Fennick_reskin::JumpState::Double);
}

} // namespace
