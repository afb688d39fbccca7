// How the shell reaches the bike course (the bicycle's glide and the HUD) and what the course tells the
// state dump: the bike, if one is out, and the world's gravity, which the glide changes.
#include "modes/BikeMaster/BikeMasterController.h"
#include "modes/BikeMaster/bike/BicycleController.h"

#include "modes/BikeMaster/checkpoints/CheckPointControllerBike.h"

#include "shell/manager/ModeLinks.h"
#include "shell/manager/ModeReport.h"
#include "shell/manager/UIManager.h"
#include "shell/ui/InGameBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <memory>

namespace BikeMaster {
namespace {

class BikeMasterLinkImpl : public shell::BikeMasterLink {
public:
    void CancelUmbrellaFlight() override {
        const auto controller = BikeMasterController::Instance();
        if (controller && controller->bicycleController) {
            controller->bicycleController->CancelUmbrellaFlight();
            return;
        }
        // Between a death and the next bike, or with the course not loaded.
        engine::Debug::Log("BikeMaster.CancelUmbrellaFlight: no bicycle");
    }
    void HideBikeMasterPanel() override {
        const auto ui = shell::UIManager::Instance();
        if (ui && ui->bikeMasterPanel) ui->bikeMasterPanel->Hide();
    }
};

double Round3(float v) {
    return std::round(static_cast<double>(v) * 1000.0) / 1000.0 + 0.0;
}

nlohmann::ordered_json Report() {
    const auto controller = BikeMasterController::Instance();
    if (!controller) return nullptr;
    nlohmann::ordered_json bike = nullptr;
    if (const TrundleScripts::BicycleController* b = controller->bicycleController.get()) {
        const engine::Vector3 p = b->transform()->position();
        const float speed = b->rb ? engine::Magnitude(b->rb->velocity()) : 0;
        bike = {{"position", {Round3(p.x), Round3(p.y), Round3(p.z)}},
                {"speed", Round3(speed)},
                {"grounded", b->isGrounded},
                {"gliding", b->isUmbrellaFlying || b->isDescending}};
    }
    return {{"bike", std::move(bike)},
            {"checkPoint", CheckPointControllerBike::Saved()},
            {"gravity", Round3(engine::Physics::gravity().y)}};
}

const bool registered = shell::ModeLinks::Register(std::make_unique<BikeMasterLinkImpl>());
const bool reported = shell::ModeReport::Register(shell::GameType::BikeMaster, Report);

} // namespace
} // namespace BikeMaster
