#pragma once
// The bike course over the hub: the persistent managers and the home scene (HubWorld), then scene 20 as
// the home card loads it.
#include "tests/shell/ui/HubWorld.h"

#include "modes/BikeMaster/BikeMasterController.h"
#include "modes/BikeMaster/bike/BicycleController.h"
#include "modes/BikeMaster/bike/PlayerBike.h"
#include "modes/BikeMaster/checkpoints/CheckPointBike.h"
#include "modes/BikeMaster/checkpoints/CheckPointControllerBike.h"
#include "modes/BikeMaster/content/BikeCourse.h"

#include "shell/ui/FloatingJoystick.h"
#include "shell/ui/HomePanel.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"

namespace biketest {

using namespace BikeMaster;

class BikeFixture : public hubtest::HubWorld {
protected:
    void Open(int saved = 0) {
        gm->PlayerProfile->BikeMasterProfile.checkPoint = saved;
        Ui().HomePanel->Hide();
        h.LoadScene("BikeMaster", engine::LoadSceneMode::Additive);
        h.StepSeconds(0.5);
        ASSERT_TRUE(Controller() && Controller()->playerBike()) << "no bike";
    }
    BikeMasterController* Controller() const { return BikeMasterController::Instance().get(); }
    CheckPointControllerBike* List() const { return Controller()->checkPointControllerBike.get(); }
    CheckPointBike* Checkpoint(int i) const {
        return List()->listCheckPoint[static_cast<std::size_t>(i)].get();
    }
    PlayerBike* Bike() const { return Controller()->playerBike(); }
    TrundleScripts::BicycleController* Bicycle() const { return Controller()->bicycleController.get(); }
    // The on-screen stick held at (x, y).
    void Stick(float x, float y) { Ui().floatingJoystick->input = {x, y}; }
    int Saved() const { return gm->PlayerProfile->BikeMasterProfile.checkPoint; }
    // The bike's rider rides into checkpoint i's arch.
    void RideInto(int i) {
        engine::Collider* rider =
            Bike()->transform()->Find("Rider")->gameObject()->GetComponent<engine::Collider>();
        Checkpoint(i)->OnTriggerEnter(rider);
    }
    int Gold() const { return gm->PlayerProfile->Gold; }
};

} // namespace biketest
