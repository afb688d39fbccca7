// Getting in and out of the town's cars through the HUD and the driving panel, and a car on real wheels.
#include "HavenFixture.h"

#include "modes/Rezuv_Haven/Car/Car.h"
#include "modes/Rezuv_Haven/Car/DusklinCarController.h"
#include "modes/Rezuv_Haven/Car/DusklinTouchInput.h"
#include "modes/Rezuv_Haven/Car/PlayerCar.h"
#include "modes/Rezuv_Haven/Car/UiCarMove.h"
#include "modes/Rezuv_Haven/content/HavenCars.h"

#include "shell/player/Player.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/WheelCollider.h"

namespace {

using namespace haventest;
using engine::Vector3;

class HavenDrive : public HavenWorld {
protected:
    void SetUp() override {
        HavenWorld::SetUp();
        EnterHaven();
        // The tests below index cars 0 and 1, so SetUp stops here if the town has a different
        // number.
        ASSERT_EQ(Car::Live().size(), 2u);
    }
    DusklinCarController& CarAt(std::size_t i) const {
        return *Car::Live()[i]->GetComponent<DusklinCarController>();
    }
    UiCarMove& Panel() const { return *CarPanel(); }
    shell::Fennick_reskin::Player& Player() const { return *SharedPlayer(); }
    // The HUD's use button with `car` under the crosshair.
    void GetIn(DusklinCarController& car) {
        // The target is set by hand instead of by aiming; ClickItem then acts on the type in
        // objectCanUse, so both must be set before it.
        PlayerCarPart()->currentCar = &car;
        Hud().objectCanUse = ObjectCanUseType::Car;
        Hud().ClickItem();
        h.Step(1);
    }
    DusklinTouchInput& Pedal(const engine::Ref<engine::GameObject>& button) const {
        return *button->GetComponent<DusklinTouchInput>();
    }
};

TEST_F(HavenDrive, GettingInHidesThePlayerAndHandsThePanelToTheCar) {
    DusklinCarController& car = CarAt(0);
    GetIn(car);
    EXPECT_FALSE(Player().gameObject()->activeSelf());
    EXPECT_TRUE(car.car->isJoin);
    EXPECT_TRUE(car.touchControlsSetup);
    EXPECT_EQ(car.throttleButton.get(), Panel().btn_Throttle.get());
    EXPECT_TRUE(car.car->cam->activeSelf());
    EXPECT_FALSE(car.car->objArrow->activeSelf());
    EXPECT_FALSE(Ui().MoveAndSelect->activeSelf());
    EXPECT_FALSE(Hud().camSetting->activeSelf());
    EXPECT_TRUE(h.Logged("Force Setup Touch Controls Called"));
}

// Whichever car updates last, the crosshair is hidden while one of them is driven.
TEST_F(HavenDrive, TheCrosshairIsHiddenExactlyWhileACarIsDriven) {
    // Driving each car in turn puts the empty one once before and once after the driven one, so an
    // empty car that shows the crosshair again is noticed in either order.
    for (std::size_t driven : {0u, 1u}) {
        GetIn(CarAt(driven));
        h.Step(2);
        EXPECT_FALSE(Ui().RaycastTarget->activeSelf()) << driven;
        Panel().OutCar();
        h.Step(2);
        EXPECT_TRUE(Ui().RaycastTarget->activeSelf()) << driven;
    }
}

TEST_F(HavenDrive, OutWithTheThrottleHeldPutsThePlayerAboveTheParkedCar) {
    DusklinCarController& car = CarAt(0);
    GetIn(car);
    Pedal(Panel().btn_Throttle).ButtonDown();
    h.Step(30);
    ASSERT_GT(car.frontLeftCollider->motorTorque(), 0.f);
    // Read before OutCar, because the exit height is measured from where the car stood at that
    // moment.
    const Vector3 at = car.transform()->position();
    Panel().OutCar();
    EXPECT_TRUE(Player().gameObject()->activeSelf());
    EXPECT_NEAR(Player().transform()->position().y, at.y + UiCarMove::kOutHeight, 1e-3f);
    EXPECT_FALSE(car.car->isJoin);
    EXPECT_FALSE(PlayerCarPart()->currentCar);
    EXPECT_TRUE(Hud().img_LockUse->activeSelf());
    EXPECT_FALSE(Hud().btnUse->activeSelf());
    // A pedal left pressed would carry over to the next car on the shared panel; the check on car
    // 1 at the end relies on this.
    EXPECT_FALSE(Pedal(Panel().btn_Throttle).buttonPressed);
    // No frame has passed since OutCar, so the exit itself must have cleared the torque and set
    // the brakes.
    for (auto* wheel : {car.frontLeftCollider.get(), car.frontRightCollider.get(), car.rearLeftCollider.get(),
                        car.rearRightCollider.get()}) {
        EXPECT_EQ(wheel->motorTorque(), 0.f);
        EXPECT_EQ(wheel->brakeTorque(), static_cast<float>(car.brakeForce));
    }
    // Off the roof the player lands on: a body standing on a braked car pushes it sideways on the
    // wheel colliders' low-speed grip.
    Player().transform()->SetPosition(at + Vector3(6, 0, 0));
    // Five seconds let the car roll out. Only then is its place noted, and over 3 s it may drift
    // no more than 0.05.
    h.StepSeconds(5);
    EXPECT_LT(car.Speed(), 0.1f);
    const Vector3 parked = car.transform()->position();
    h.StepSeconds(3);
    EXPECT_LT(engine::Distance(car.transform()->position(), parked), 0.05f);
    // The other car starts still too.
    GetIn(CarAt(1));
    h.StepSeconds(1);
    EXPECT_LT(CarAt(1).Speed(), 0.1f);
}

TEST_F(HavenDrive, OutWithoutACarDoesNothing) {
    // No car was entered before this, so the exit has nothing to park and must leave the player
    // active.
    Panel().OutCar();
    EXPECT_TRUE(Player().gameObject()->activeSelf());
}

TEST_F(HavenDrive, TheWayHomeGetsThePlayerOutFirst) {
    GetIn(CarAt(0));
    // The player is inactive while driving, so leaving the haven has to run the exit as well, or
    // the player would come home hidden with a car still current.
    LeaveHaven();
    EXPECT_TRUE(Player().gameObject()->activeSelf());
    EXPECT_FALSE(PlayerCarPart()->currentCar);
}

// Real wheels on a long floor.
TEST(CarOnWheels, TheThrottleDrivesTwentyMetresAndReleaseStopsTheCar) {
    engine::testing::Harness h;
    // Centre -0.5 with height 1 puts the surface at 0. It runs from z = -100 to 100, so a car
    // starting at -60 has 160 m ahead.
    engine::GameObject* floor = engine::GameObject::Create("Floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->SetSize({20, 1, 200});
    CarTuning tuning;
    tuning.position = {0, 0, -60};
    DusklinCarController* car = BuildDrivableCar(nullptr, tuning);
    std::array<DusklinTouchInput*, 5> pedals{};
    for (std::size_t i = 0; i < pedals.size(); ++i)
        pedals[i] = engine::GameObject::Create("pedal")->AddComponent<DusklinTouchInput>();
    // Lets the car settle on its wheels before the start position is read.
    h.StepSeconds(1);
    car->BindButtons(pedals[0]->gameObject(), pedals[1]->gameObject(), pedals[2]->gameObject(),
                     pedals[3]->gameObject(), pedals[4]->gameObject());
    car->car->SetIsJoin(true);
    const Vector3 start = car->transform()->position();
    pedals[0]->ButtonDown();
    ASSERT_TRUE(h.StepUntil([&] { return car->transform()->position().z - start.z >= 20; }, 60 * 10));
    EXPECT_NEAR(car->transform()->position().x, start.x, 0.5f) << "straight down the street";
    EXPECT_GT(car->carSpeed, 20.f);
    pedals[0]->ButtonUp();
    // The controller notices the released pedal in its update, so one frame must pass before it
    // reports decelerating.
    h.Step(1);
    ASSERT_TRUE(car->IsDecelerating());
    ASSERT_TRUE(h.StepUntil([&] { return !car->IsDecelerating(); }, 60 * 15));
    h.Step(1);
    EXPECT_LT(car->Speed(), 0.3f);
    const float stopped = car->transform()->position().z;
    h.StepSeconds(2);
    EXPECT_NEAR(car->transform()->position().z, stopped, 0.2f);
}

} // namespace
