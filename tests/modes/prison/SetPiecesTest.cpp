// The scripted set pieces: the boss trigger, the bus yard's zone and its bus ride, and the helicopter's
// flight to the win. Each is made beside the course from a small fixture and touched by the player.
#include "PrisonFixture.h"

#include "modes/prison/PrisonManagers.h"
#include "modes/prison/bots/Bot_Cheif.h"
#include "modes/prison/content/PrisonBots.h"
#include "modes/prison/rooms/Buss.h"
#include "modes/prison/rooms/Hellicorp.h"
#include "modes/prison/rooms/Kitchen.h"
#include "modes/prison/rooms/Zone6.h"
#include "modes/prison/ui/HudWidgets.h"

#include "shell/Camera/FollowPlayer.h"
#include "shell/game_event/ReplayEvent.h"
#include "shell/player/Damageable.h"
#include "shell/player/PlayerWeapons.h"
#include "shell/player/Weapon.h"

#include "framework/core/EventManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

#include <array>

namespace {

namespace F = prison::Fennick_reskin;
using engine::Vector3;

// Set pieces are wired together by hand below the course and started by calling their trigger
// handler with the player's collider. The tests then step time and check what the piece did to
// shared things: the player's visibility and weapon, the camera rig, the HUD, the music and the
// log.
class SetPiecesTest : public prisontest::CourseProps {
protected:
    // Music is compared by clip name. A source with no clip is allowed for, so a test that expects
    // music fails its comparison and does not dereference null.
    std::string Music() const {
        const auto& clip = audio->musicSource->clip();
        return clip ? clip->name() : "";
    }
    engine::GameObject* Part(const char* name, bool active = true) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetParent(engine::GameObject::Find("Course")->transform(), false);
        go->SetActive(active);
        return go;
    }
    // The event is global: each zone or kitchen alive in the scene may hear it and has to compare
    // the number with its own ID.
    void Replay(int checkPoint) {
        shell::Fennick_reskin::ReplayEvent e(checkPoint);
        framework::EventManager::Instance().Raise(e);
    }
    // The body is kinematic, so the bus moves by script and is not pulled down, and the box starts
    // as a trigger so that the player can enter it. `end` is a world position, and the speed of 8
    // makes the ride last distance / 8 seconds.
    prison::Buss* Bus(Vector3 at, Vector3 end) {
        auto* bus = Prop<prison::Buss>("Buss");
        bus->transform()->SetPosition(at);
        auto* body = bus->gameObject()->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        auto* box = bus->gameObject()->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        bus->_rigidbody = body;
        bus->_collider = box;
        bus->end = end;
        bus->speed = 8;
        return bus;
    }
};

TEST_F(SetPiecesTest, BossTriggerFiresOnceUntilReArmed) {
    auto* trigger = Prop<prison::TriggerBoss>("TriggerBoss");
    int woken = 0;
    trigger->action.AddListener([&] { ++woken; });
    audio->PlayMusic(shell::MusicType::Default, 1, true);
    trigger->OnTriggerEnter(PlayerCollider());
    EXPECT_EQ(woken, 1);
    EXPECT_EQ(Music(), "Boss");
    EXPECT_TRUE(audio->musicSource->loop());

    // The music is set back first, so that a second firing would show as "Boss" again.
    audio->PlayMusic(shell::MusicType::Default, 1, true);
    trigger->OnTriggerEnter(PlayerCollider());
    EXPECT_EQ(woken, 1) << "a second entry wakes nothing";
    EXPECT_EQ(Music(), "Default") << "and plays no music";

    // Clearing the flag is all it takes to arm the trigger again. The zone's replay is checked
    // through the same flag further down.
    trigger->status = false;
    trigger->OnTriggerEnter(PlayerCollider());
    EXPECT_EQ(woken, 2);
}

TEST_F(SetPiecesTest, BusCarriesTheHiddenPlayerOnceAndLetsHimOffAtTheStop) {
    const Vector3 at = Player().transform()->position() + Vector3{0, 0, 3};
    prison::Buss* bus = Bus(at, at + Vector3{0, 0, 16});
    // The bus and the zone share the ride: the bus moves itself, while the ride camera and the
    // drop-off point are the zone's. Both are in place before the steps below, so they can start
    // up together ahead of the touch.
    auto* zone = Prop<prison::Zone6>("Zone6");
    zone->ID = 8;
    zone->Buss = bus;
    zone->camFollowBus = Part("camFollowBus", false);
    zone->pointOutBus = Part("pointOutBus")->transform();
    zone->pointOutBus->SetPosition(at + Vector3{2, 0, 4});
    h.Step(2);
    const auto rig = shell::FollowPlayer::Instance();
    // The rig's target is emptied so that finding it on the player after the ride proves that the
    // ride put it there.
    rig->SetTarget(nullptr);

    bus->OnTriggerEnter(PlayerCollider());
    EXPECT_TRUE(bus->istrigger);
    EXPECT_FALSE(Player().gameObject()->activeSelf()) << "the player rides hidden";
    EXPECT_TRUE(zone->camFollowBus->activeSelf());
    h.StepSeconds(1);
    // 16 m at 8 m/s: halfway after a second, linear.
    EXPECT_NEAR(bus->transform()->position().z, at.z + 8, 0.3f);
    EXPECT_TRUE(bus->_collider->isTrigger());
    // Together with the second above this makes 2.2 s, just over the 16 / 8 = 2 s the ride takes.
    h.StepSeconds(1.2);
    EXPECT_NEAR(bus->transform()->position().z, at.z + 16, 1e-3);
    EXPECT_FALSE(bus->_collider->isTrigger()) << "solid once arrived";
    EXPECT_FALSE(zone->camFollowBus->activeSelf());
    EXPECT_TRUE(Player().gameObject()->activeSelf());
    // Only x and z are compared, so the result does not depend on how far the player has dropped
    // since he was let off.
    EXPECT_NEAR(Player().transform()->position().x, zone->pointOutBus->position().x, 1e-3);
    EXPECT_NEAR(Player().transform()->position().z, zone->pointOutBus->position().z, 1e-3);
    EXPECT_EQ(rig->target.get(), Player().pointLookAt.get());

    bus->OnTriggerEnter(PlayerCollider());
    h.Step(2);
    EXPECT_TRUE(Player().gameObject()->activeSelf()) << "the bus rides once";
    EXPECT_NEAR(bus->transform()->position().z, at.z + 16, 1e-3);

    // The return ride exists, though nothing drives it.
    int back = 0;
    bus->acBusOut.AddListener([&] { ++back; });
    // Gravity and the collider are checked before any step, so both must be off from the start of
    // the way back. That way is again 16 m in 2 s, and acBusOut must fire once by its end.
    bus->MoveOut();
    EXPECT_FALSE(bus->_rigidbody->useGravity());
    EXPECT_FALSE(bus->_collider->enabled());
    h.StepSeconds(2.2);
    EXPECT_NEAR(bus->transform()->position().z, at.z, 1e-3);
    EXPECT_EQ(back, 1);
}

// Both cases spoil the same state and run the same checks. Checkpoint 3 must leave all of it
// spoilt and checkpoint 8, the zone's ID, must restore it, so each check compares "is restored"
// with c.reset.
TEST_F(SetPiecesTest, ZoneReplayFromItsCheckpointSetsTheYardUpAgain) {
    auto* zone = Prop<prison::Zone6>("Zone6");
    zone->ID = 8;
    auto* sensor = Prop<prison::TriggerBoss>("TriggerBoss");
    zone->Sensor = sensor;
    zone->Buss = Bus({0, 0, 0}, {0, 0, 1});
    zone->bazookaReward = Part("bazookaReward", false);
    zone->robotReward = Part("robotReward", false);
    h.Step(2);
    F::UIHPBoss* bars = Hud().UihpBoss.get();
    ASSERT_NE(bars, nullptr);

    struct Case {
        int checkPoint;
        bool reset;
    } cases[] = {{3, false}, {8, true}};
    for (const Case& c : cases) {
        // Everything the reset should touch is moved away from its reset value in each pass;
        // otherwise a check could pass on what the previous pass left.
        sensor->status = true;
        Player().Damageable->HPCur = 1;
        Player().Damageable->HasSheild = true;
        Player().playerWeapons->ChangeWeapon(shell::WeaponType::None);
        zone->bazookaReward->SetActive(false);
        zone->robotReward->SetActive(false);
        audio->PlayMusic(shell::MusicType::Boss, 1, true);
        bars->Show();
        // The bars need time to appear before they can be seen to hide. The log is cleared last so
        // that the reset line looked for below belongs to this case.
        h.StepSeconds(0.5);
        h.ClearLogs();

        Replay(c.checkPoint);
        h.StepSeconds(0.5);
        EXPECT_EQ(!sensor->status, c.reset) << c.checkPoint;
        EXPECT_EQ(Player().Damageable->HPCur == Player().Damageable->HP, c.reset);
        EXPECT_EQ(!Player().Damageable->HasSheild, c.reset);
        EXPECT_EQ(Player().WeaponType == shell::WeaponType::Spoon, c.reset);
        EXPECT_EQ(zone->bazookaReward->activeSelf(), c.reset);
        EXPECT_EQ(zone->robotReward->activeSelf(), c.reset);
        EXPECT_EQ(Music(), c.reset ? "Default" : "Boss");
        EXPECT_EQ(!bars->IsVisible(), c.reset);
        EXPECT_EQ(h.Logged("Reset checkpoint 8"), c.reset);
    }
}

TEST_F(SetPiecesTest, ZoneStartedAtItsCheckpointHandsTheSpoon) {
    // 7 and 8 lie on either side of the match with the zone's ID: only 8 may give the spoon, both
    // to the player's hand and to the saved profile.
    for (const int saved : {7, 8}) {
        // The saved checkpoint and the empty hand are set before the zone exists, because the zone
        // acts on them when it starts.
        gm->PlayerProfile->RezuvPrisonProfile.checkPoint = saved;
        Player().playerWeapons->ChangeWeapon(shell::WeaponType::None);
        auto* zone = Prop<prison::Zone6>("Zone6");
        zone->ID = 8;
        zone->Buss = Bus({0, 0, 0}, {0, 0, 1});
        h.Step(1);
        EXPECT_EQ(Player().WeaponType == shell::WeaponType::Spoon, saved == 8) << saved;
        EXPECT_EQ(gm->PlayerProfile->RezuvPrisonProfile.weapon == shell::WeaponType::Spoon, saved == 8);
        // The zone is removed, with a step for the removal to take effect, so that it cannot act
        // during the next pass.
        engine::Object::Destroy(zone->gameObject());
        h.Step(1);
    }
}

TEST_F(SetPiecesTest, HelicopterFliesTheHiddenPlayerToTheWin) {
    engine::GameObject* pad = Part("Pad");
    // The pad stands away from the origin so that local and world positions differ. The flight's
    // goal is local to the pad, which is why localPosition is compared at the end.
    pad->transform()->SetPosition({0, 0, 60});
    auto* heli = Prop<prison::Hellicorp>("Hellicorp");
    heli->transform()->SetParent(pad->transform(), false);
    heli->euler1 = {0, 90, 0};
    heli->localPos1 = {60, 30, 0};
    heli->camfollow = Part("camfollow", false);
    // The HUD is opened first, since closing it is part of what the flight has to do.
    Hud().SetInfo();
    h.StepSeconds(0.5);
    ASSERT_TRUE(Hud().IsVisible());

    heli->OnTriggerEnter(PlayerCollider());
    EXPECT_FALSE(Player().gameObject()->activeSelf());
    EXPECT_TRUE(heli->camfollow->activeSelf());
    h.StepSeconds(0.5);
    EXPECT_FALSE(Hud().IsVisible()) << "the HUD closes at once";
    // The stretches add up: 0.5 + 4 = 4.5 s with no win yet, and 5.2 s with the win reached, so
    // the flight must end between the two.
    h.StepSeconds(4);
    EXPECT_FALSE(h.Logged("Win"));
    EXPECT_FALSE(Win().isTrigger);
    h.StepSeconds(0.7);
    EXPECT_TRUE(h.Logged("Win"));
    EXPECT_TRUE(Win().isTrigger);
    const Vector3 p = heli->transform()->localPosition();
    EXPECT_NEAR(p.x, 60, 1e-3);
    EXPECT_NEAR(p.y, 30, 1e-3);
    EXPECT_NEAR(engine::EulerAngles(heli->transform()->localRotation()).y, 90, 1e-2);
}

// The kitchen set up beside the course: the chef (the player frozen, so he never chases), two counters,
// the bazooka and the exit door with its leaf.
class KitchenTest : public SetPiecesTest {
protected:
    void SetUp() override {
        SetPiecesTest::SetUp();
        Player().isCannotMove = true;
        engine::Transform* course = engine::GameObject::Find("Course")->transform();
        const Vector3 at = prison::layout::CheckPointAt(0) + Vector3{-3, 0, 6};
        const std::array<Vector3, 2> patrol{at, at + Vector3{0, 0, 4}};
        chef = prison::content::MakeChef(course, at, patrol);
        kitchen = Prop<prison::Kitchen>("Kitchen");
        kitchen->ID = 7;
        // The kitchen and the door each hold the chef. The kitchen has its clean-up to run at his
        // death, while the door's Reset watches his health by itself.
        kitchen->botCheif = chef;
        kitchen->allObj = {Part("Counter"), Part("Pan")};
        kitchen->bazooKa = Part("BazookaFruit");
        door = Prop<prison::DoorActionBot>("DoorActionBot");
        door->cua = Part("cua")->transform();
        // 1.4 is the shut height and 4.4 the open one, a rise of 3. It is set before the first
        // step, and a reset must bring the leaf back to it.
        door->cua->SetLocalPosition({0, 1.4f, 0});
        door->pos_end = {0, 4.4f, 0};
        door->_botCheif = chef;
        kitchen->doorActionBot = door;
        h.Step(2);
    }
    void Kill() {
        // The damage equals the health he has left, so one blow kills him at full health or after
        // a revival. The ASSERT below ends only this helper, not the test that called it.
        chef->TakeDamage(chef->hpCur);
        ASSERT_TRUE(chef->IsDie());
    }
    float Leaf() const { return door->cua->localPosition().y; }

    prison::Fennick_reskin::Bot_Cheif* chef = nullptr;
    prison::Kitchen* kitchen = nullptr;
    prison::DoorActionBot* door = nullptr;
};

TEST_F(KitchenTest, ChefsDeathClearsTheRoomAndOpensTheDoor) {
    Kill();
    EXPECT_TRUE(kitchen->isCleanupStarted);
    for (const auto& go : kitchen->allObj)
        EXPECT_FALSE(go->activeSelf()) << "at once";
    // The door's flag is up as soon as the chef dies, although the leaf still needs 3 s to rise.
    EXPECT_TRUE(door->isDoorOpened);
    EXPECT_TRUE(chef->gameObject()->activeSelf());
    h.StepSeconds(2.1);
    EXPECT_FALSE(chef->gameObject()->activeSelf()) << "2 s later";
    h.StepSeconds(1);
    EXPECT_NEAR(Leaf(), 4.4f, 1e-3) << "slid up over 3 s";
}

TEST_F(KitchenTest, ReplayOnlyFromItsCheckpointSetsTheFightUpAgain) {
    Kill();
    // Long enough for both the chef's 2 s and the door's 3 s to run out, so no pending work mixes
    // with the replays.
    h.StepSeconds(3.5);
    // Three bullets and the boss music are values a replay must change, so they tell an ignored
    // replay from an obeyed one.
    Player().bulletCount = 3;
    audio->PlayMusic(shell::MusicType::Boss, 1, true);

    Replay(6);
    h.Step(2);
    EXPECT_FALSE(chef->gameObject()->activeSelf()) << "another checkpoint changes nothing";
    EXPECT_NEAR(Leaf(), 4.4f, 1e-3);
    EXPECT_EQ(Player().bulletCount, 3);
    EXPECT_EQ(Music(), "Boss");

    kitchen->bazooKa->SetActive(false);
    // The leaf is read one step later, so it has to drop back at once and not slide.
    Replay(7);
    h.Step(1);
    EXPECT_TRUE(chef->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(chef->hpCur, chef->HpMax);
    EXPECT_TRUE(kitchen->bazooKa->activeSelf());
    EXPECT_NEAR(Leaf(), 1.4f, 1e-3) << "shut at once";
    EXPECT_FALSE(door->isDoorOpened);
    EXPECT_EQ(Player().bulletCount, 0);
    EXPECT_EQ(Music(), "Default");
    for (const auto& go : kitchen->allObj)
        EXPECT_FALSE(go->activeSelf()) << "the cleared objects stay cleared";
    // Longer than the 3 s slide: an opening left running by the reset would show by now.
    h.StepSeconds(4);
    EXPECT_NEAR(Leaf(), 1.4f, 1e-3) << "shut while the chef lives";

    // The second death opens the door again, and no second clean-up hides the chef.
    Kill();
    // This outlasts the 2 s after which the first death hid the chef, so his still being active
    // shows that the clean-up ran only once.
    h.StepSeconds(3.5);
    EXPECT_NEAR(Leaf(), 4.4f, 1e-3);
    EXPECT_TRUE(chef->gameObject()->activeSelf());
}

TEST_F(KitchenTest, DoorResetWaitsForTheChefsHealthToRunOut) {
    // The chef is alive, so the reset has to keep waiting and leave the leaf where it is.
    door->Reset();
    h.StepSeconds(1);
    EXPECT_NEAR(Leaf(), 1.4f, 1e-3);
    chef->hpCur = 0; // no death event: only the reset's wait can open it
    h.StepSeconds(3.2);
    EXPECT_NEAR(Leaf(), 4.4f, 1e-3);
    EXPECT_FALSE(door->isDoorOpened) << "the wait leaves the flag alone";

    door->cua->SetLocalPosition({0, 1.4f, 0});
    // OpenDoor moves the leaf but leaves isDoorOpened false. The flag seen after a kill is
    // therefore set on the path of the death event, not by the slide.
    door->OpenDoor();
    h.StepSeconds(3.2);
    EXPECT_NEAR(Leaf(), 4.4f, 1e-3);
    EXPECT_FALSE(door->isDoorOpened);
}

} // namespace
