// The rooms' touch props: plates and the double door, keys and locks, the cabinet, mines, chests and the
// crumbling stair, and the room reset on a restart at its checkpoint.
#include "PrisonFixture.h"

#include "modes/prison/props/Hazards.h"
#include "modes/prison/props/Locks.h"
#include "modes/prison/props/Plates.h"
#include "modes/prison/props/RoomPolice.h"

#include "shell/game_event/MessageEvent.h"
#include "shell/game_event/ReplayEvent.h"
#include "shell/player/PlayerBooster.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"

namespace {

namespace F = prison::Fennick_reskin;
using shell::Fennick_reskin::CarryItemType;
using shell::Fennick_reskin::PickUpItemType;

// Props are made bare under one room object, their fields filled by hand, and their trigger
// handler is called directly with the player's collider. Positions and physics contacts therefore
// play no part; time is stepped only for what a prop does after the touch. The common parent
// matters to the restart test, whose RoomPolice gathers the props below it.
class SensorsTest : public prisontest::PrisonWorld {
protected:
    void SetUp() override {
        PrisonWorld::SetUp();
        Enter(0);
        h.StepSeconds(1);
        room = engine::GameObject::Create("TestRoom");
    }
    engine::Collider* PlayerCollider() const { return Player().GetComponent<engine::CapsuleCollider>(); }
    // The component is returned with its fields unset. Tests assign the parts it works on before
    // the first step, so that the prop never updates without them.
    template <class T> T* Prop(const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetParent(room->transform(), false);
        return go->AddComponent<T>();
    }
    // A bare object at local zero. This is why a moved part can be checked against plain offsets,
    // and against zero after a Reset.
    engine::GameObject* Part(const char* name, bool active = true) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetParent(room->transform(), false);
        go->SetActive(active);
        return go;
    }
    // This goes round the physics, so a disabled collider does not block the call. Whether a prop
    // has switched its collider off has to be checked separately.
    void Touch(engine::Behaviour* prop) { prop->OnTriggerEnter(PlayerCollider()); }
    engine::GameObject* room = nullptr;
};

TEST_F(SensorsTest, TwoPlatesOpenTheDoubleDoorOnlyWithABoxOnEach) {
    auto* plate1 = Prop<F::ButtonDoor>("plate1");
    auto* plate2 = Prop<F::ButtonDoor>("plate2");
    for (auto* p : {plate1, plate2}) {
        p->box = Part("box", false);
        p->_collider = p->gameObject()->AddComponent<engine::BoxCollider>();
    }
    auto* door = Prop<F::Door_scifi>("door");
    door->_sensor1 = plate1;
    door->_sensor2 = plate2;
    door->cua1 = Part("leaf1")->transform();
    door->cua2 = Part("leaf2")->transform();
    h.Step(1);

    // An empty-handed touch must leave the plate armed, since the same plate is used again with a
    // box.
    Touch(plate1); // no box: nothing
    EXPECT_FALSE(plate1->status);
    Player().CarryItemType = CarryItemType::Box;
    Touch(plate1);
    EXPECT_TRUE(plate1->status);
    EXPECT_TRUE(plate1->box->activeSelf());
    EXPECT_FALSE(plate1->_collider->enabled()) << "cannot fire again";
    EXPECT_EQ(Player().CarryItemType, CarryItemType::None) << "the box stays on the plate";
    // These steps give the door time to react to the plate, so finding it still shut means
    // something.
    h.Step(2);
    EXPECT_FALSE(door->status) << "one plate leaves it shut";
    // The first plate took the box, so the player is given another by hand.
    Player().CarryItemType = CarryItemType::Box;
    Touch(plate2);
    h.Step(1);
    EXPECT_TRUE(door->status);
    h.StepSeconds(2.5);
    // The leaves part in opposite directions, 0.1 each in local units, since the parent here is
    // unscaled.
    EXPECT_NEAR(door->cua1->localPosition().x, 0.1f, 1e-3);
    EXPECT_NEAR(door->cua2->localPosition().x, -0.1f, 1e-3);

    // One plate is enough to reset, because the door needs both. No step follows the two resets,
    // so the leaf has to be back at zero at once.
    plate1->Reset();
    door->Reset();
    EXPECT_FALSE(plate1->status);
    EXPECT_TRUE(plate1->_collider->enabled());
    EXPECT_FALSE(door->status);
    EXPECT_EQ(door->cua1->localPosition(), engine::Vec3::zero);
}

TEST_F(SensorsTest, ALockWantsTheKeyEveryTimeOpensOnceAndLeavesTheKeyWithThePlayer) {
    // The recorder has to exist before the touches below, as it can only collect messages raised
    // while it listens.
    shelltest::Recorder<shell::Fennick_reskin::MessageEvent> messages;
    auto* lock = Prop<F::DoorKey>("lock");
    lock->rotate = Part("hinge")->transform();
    lock->_key = Part("key", false);
    lock->euler = {0, 90, 0};
    int opened = 0;
    // Counts openings, so that touching the lock twice with the key can be shown to invoke the
    // action once.
    lock->action.AddListener([&opened] { ++opened; });
    auto* second = Prop<F::DoorKey>("second");
    h.Step(1);

    // Two refusals give two messages: a touch without the key leaves nothing behind that would
    // silence the next one.
    Touch(lock);
    Touch(lock);
    ASSERT_EQ(messages.seen.size(), 2u);
    EXPECT_EQ(messages.seen[0].message, "Find the Key");
    EXPECT_EQ(messages.seen[0].color, engine::Color(1, 0, 0, 1));

    // The key counts as held within the touch itself, while the pick-up object is only checked to
    // be gone after the steps below.
    auto* pickUp = Prop<F::KeyDoor>("keyDoor");
    Touch(pickUp);
    EXPECT_EQ(Player().PickUpItemType, PickUpItemType::Key) << "at once";
    Touch(lock);
    Touch(lock);
    EXPECT_EQ(opened, 1);
    h.StepSeconds(2);
    EXPECT_NEAR(lock->rotate->localEulerAngles().y, 90, 0.5f);
    EXPECT_FALSE(lock->_key->activeSelf());
    EXPECT_EQ(Player().PickUpItemType, PickUpItemType::Key);
    // The first lock left the key with the player, so this one opens with no new pick-up. The
    // message count staying at 2 shows that neither opening raised a refusal.
    Touch(second);
    EXPECT_TRUE(second->status) << "one key opens every lock";
    EXPECT_EQ(messages.seen.size(), 2u);
    EXPECT_FALSE(pickUp->gameObject()->activeSelf());

    // The hinge is read without a step, so Reset must put it back directly and not swing it.
    lock->Reset();
    EXPECT_FALSE(lock->status);
    EXPECT_NEAR(lock->rotate->localEulerAngles().y, 0, 0.5f);
}

TEST_F(SensorsTest, TheCabinetOpensOnlyForTheSpoonAndOnce) {
    auto* cabinet = Prop<F::Cabinet>("cabinet");
    cabinet->cua = Part("door");
    cabinet->ef = Part("ef", false);
    cabinet->key = Part("key", false);
    h.Step(1);
    // Another weapon is tried first, to show that the cabinet asks for the spoon and not merely
    // for something in hand.
    Player().WeaponType = shell::WeaponType::BazookaFruit;
    Touch(cabinet);
    EXPECT_FALSE(cabinet->status);
    Player().WeaponType = shell::WeaponType::Spoon;
    Touch(cabinet);
    EXPECT_TRUE(cabinet->status);
    // The two 0.2 s waits bracket the 0.3 s delay: no key at 0.2 s, the key held at 0.4 s.
    h.StepSeconds(0.2);
    EXPECT_EQ(Player().PickUpItemType, PickUpItemType::None) << "0.3 s after the blow";
    h.StepSeconds(0.2);
    EXPECT_EQ(Player().PickUpItemType, PickUpItemType::Key);
    EXPECT_FALSE(cabinet->cua->activeSelf());
    h.StepSeconds(1.5);
    EXPECT_FALSE(cabinet->key->activeSelf()) << "flown to the player";
    cabinet->Reset();
    EXPECT_TRUE(cabinet->cua->activeSelf());
    EXPECT_FALSE(cabinet->ef->activeSelf());
}

TEST_F(SensorsTest, MinesAndChestsKillUnlessTheShieldRunsAndExplodeEitherWay) {
    // Both passes share one player. The bare pass leaves him dead and the booster list outlives a
    // pass, so each starts with a revival and an empty list.
    for (const bool shielded : {false, true}) {
        SCOPED_TRACE(shielded ? "shielded" : "bare");
        Player().Revive();
        Player().playerBooster->BoosterTypes.clear();
        if (shielded)
            Player().playerBooster->BoosterTypes.push_back(shell::Fennick_reskin::BoosterType::shield);
        auto* mine = Prop<F::Boom>("mine");
        mine->ef = Part("ef", false);
        mine->_collider = mine->gameObject()->AddComponent<engine::BoxCollider>();
        // The mine does everything inside the touch: flag, effect, collider and death are read
        // with no step between.
        Touch(mine);
        EXPECT_TRUE(mine->staus);
        EXPECT_TRUE(mine->ef->activeSelf());
        EXPECT_FALSE(mine->_collider->enabled());
        EXPECT_EQ(Player().isDie, !shielded);
        mine->Reset();
        EXPECT_TRUE(mine->_collider->enabled());

        // Without this revival the bare pass would still show the mine's kill when the chest is
        // checked.
        Player().Revive();
        auto* chest = Prop<F::Chest>("chest");
        chest->_lap = Part("lid")->transform();
        chest->boom = Part("bomb");
        chest->ef = Part("ef", false);
        chest->efGlow = Part("glow");
        chest->euler = {-100, 0, 0};
        h.Step(1);
        Touch(chest);
        // The player is alive at 1.2 s and the bomb has gone off by 1.7 s. With its one-second
        // wait, that leaves the lid between 0.2 and 0.7 s to open.
        h.StepSeconds(1.2);
        EXPECT_FALSE(Player().isDie) << "the bomb waits a second after the lid";
        h.StepSeconds(0.5);
        EXPECT_TRUE(chest->ef->activeSelf());
        EXPECT_EQ(Player().isDie, !shielded);
        chest->Reset();
        EXPECT_TRUE(chest->boom->activeSelf());
        EXPECT_TRUE(chest->efGlow->activeSelf());
    }
}

TEST_F(SensorsTest, TheStairFadesLosesItsColliderSinksAndComesBack) {
    // A primitive cube brings the mesh renderer whose material the stair fades. It starts at local
    // zero, so sinking ends at y -2.
    engine::GameObject* go = engine::CreatePrimitive(engine::PrimitiveType::Cube, "stair", room->transform());
    auto* stair = go->AddComponent<F::EnemaStair>();
    stair->_meshRenderers = {go->GetComponent<engine::MeshRenderer>()};
    stair->_collider = go->AddComponent<engine::BoxCollider>();
    h.Step(1);
    Touch(stair);
    h.StepSeconds(1.2);
    EXPECT_FALSE(stair->_collider->enabled());
    EXPECT_NEAR(go->transform()->localPosition().y, -2, 1e-3);
    EXPECT_NEAR(go->GetComponent<engine::MeshRenderer>()->material()->color().a, 0, 1e-3);
    // The collider and the position return at once, but the opacity is checked only after another
    // 1.2 s, by when the fade back to 1 must have ended.
    stair->Reset();
    EXPECT_TRUE(stair->_collider->enabled());
    EXPECT_EQ(go->transform()->localPosition(), engine::Vec3::zero);
    h.StepSeconds(1.2);
    EXPECT_NEAR(go->GetComponent<engine::MeshRenderer>()->material()->color().a, 1, 1e-3);
}

TEST_F(SensorsTest, ARestartAtTheRoomsCheckPointClearsThePlayersItemsAndResetsItsProps) {
    // The RoomPolice is added before either prop exists, yet counts both after one step, so it
    // must gather them later than its own creation.
    auto* police = room->AddComponent<F::RoomPolice>();
    police->ID = 5; // a checkpoint whose furnished room has no RoomPolice of its own
    auto* box = Prop<F::Box>("box");
    auto* plate = Prop<F::ButtonDoor>("plate");
    plate->box = Part("boxOnPlate", false);
    h.Step(1);
    EXPECT_EQ(police->sensors.size(), 2u) << "in hierarchy order";
    Touch(box);
    EXPECT_EQ(Player().CarryItemType, CarryItemType::Box);
    EXPECT_FALSE(box->gameObject()->activeSelf());
    Touch(plate);
    // The plate has just taken the box, so both items are handed over again; otherwise a cleared
    // carry item would prove nothing.
    Player().PickUpItemType = PickUpItemType::Key;
    Player().CarryItemType = CarryItemType::Box;

    // A checkpoint other than the ID must leave both the player and the props alone, so this comes
    // before the matching one.
    framework::EventManager::Instance().Raise(shell::Fennick_reskin::ReplayEvent(6));
    EXPECT_EQ(Player().PickUpItemType, PickUpItemType::Key) << "another room's checkpoint";
    EXPECT_TRUE(plate->status);

    framework::EventManager::Instance().Raise(shell::Fennick_reskin::ReplayEvent(5));
    EXPECT_EQ(Player().PickUpItemType, PickUpItemType::None);
    EXPECT_EQ(Player().CarryItemType, CarryItemType::None);
    EXPECT_TRUE(box->gameObject()->activeSelf());
    EXPECT_FALSE(plate->status);

    auto* empty = Part("emptyRoom")->AddComponent<F::RoomPolice>();
    empty->ID = 5;
    h.Step(1);
    Player().PickUpItemType = PickUpItemType::Key;
    // Both RoomPolice objects have ID 5. The one with props is disabled so that it does not clear
    // the key and hide what the empty one does.
    police->SetEnabled(false);
    framework::EventManager::Instance().Raise(shell::Fennick_reskin::ReplayEvent(5));
    EXPECT_EQ(Player().PickUpItemType, PickUpItemType::Key) << "a room with no props changes nothing";
}

// The tag alone does not make a player: a prop must find the component too. Without one it leaves
// itself in place and logs a warning that begins with its own object's name.
TEST_F(SensorsTest, APlayerTagWithoutAPlayerIsIgnoredWithALogLine) {
    auto* box = Prop<F::Box>("box");
    engine::GameObject* impostor = engine::GameObject::Create("Impostor");
    impostor->tag = std::string(shell::BuildConstants::Tags::Player);
    box->OnTriggerEnter(impostor->AddComponent<engine::BoxCollider>());
    EXPECT_TRUE(box->gameObject()->activeSelf());
    EXPECT_TRUE(
        h.Logged("box: Impostor is tagged Player but has no Player; ignored", engine::LogLevel::Warning));
}

} // namespace
