#pragma once
// The hub as the boot leaves it, then the prison course's scene 3 loaded over it as the home card loads it,
// from a chosen saved checkpoint.
#include "tests/shell/ui/HubWorld.h"

#include "modes/prison/RezuvPrisonController.h"
#include "modes/prison/content/PrisonLayout.h"
#include "modes/prison/course/CheckPoint.h"
#include "modes/prison/course/CheckPointController.h"
#include "modes/prison/course/MapController.h"
#include "modes/prison/course/TimeMap.h"
#include "modes/prison/ui/ButtonController.h"
#include "modes/prison/ui/CheckPointUi.h"
#include "modes/prison/ui/WinUi.h"

#include "shell/datas/Effect.h"
#include "shell/player/Player.h"
#include "shell/profiles/PlayerProfile.h"
#include "shell/ui/LoadingInGame.h"

#include "framework/lib/PrefsUtils.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

#include <string>
#include <vector>

namespace prisontest {

class PrisonWorld : public hubtest::HubWorld {
protected:
    // Scene 3 loaded from `saved`, its first frames run (the loading overlay takes about a second).
    void Enter(int saved) {
        gm->PlayerProfile->RezuvPrisonProfile.checkPoint = saved;
        Ui().LoadingInGame->LoadScene(shell::BuildConstants::Scenes::RezuvPrison);
        ASSERT_TRUE(
            h.StepUntil([] { return prison::RezuvPrisonController::Instance().get() != nullptr; }, 600));
        h.Step(2);
    }
    prison::CheckPointController& Points() const {
        return *prison::RezuvPrisonController::Instance()->checkPointController;
    }
    prison::CheckPoint& Point(int id) const { return *Points().listCheckPoint[static_cast<std::size_t>(id)]; }
    shell::Fennick_reskin::Player& Player() const { return *controller->player; }
    prison::Fennick_reskin::ButtonController& Hud() const {
        return *dynamic_cast<prison::Fennick_reskin::ButtonController*>(Ui().buttonController.get());
    }
    prison::Fennick_reskin::CheckPointUi& Popup() const {
        return *dynamic_cast<prison::Fennick_reskin::CheckPointUi*>(Ui().checkPointUi.get());
    }
    prison::Fennick_reskin::WinUi& Win() const {
        return *dynamic_cast<prison::Fennick_reskin::WinUi*>(Ui().winUi.get());
    }
    // The player put at `offset` from checkpoint `id`, at rest.
    void PutPlayer(int id, engine::Vector3 offset) {
        Player().transform()->SetPosition(Point(id).transform()->position() + offset);
        if (Player().rb) Player().rb->SetVelocity(engine::Vec3::zero);
    }
    int Stored(const char* key) const { return framework::PrefsUtils::GetInt(key, -100); }
    // Live reach effects (each removes itself a second after it came).
    static int Effects() {
        int n = 0;
        for (const auto* fx : engine::FindObjectsOfType<shell::BuildConstants::Effect>(false))
            n += fx->gameObject()->name == "VfxCheckPoint";
        return n;
    }
};

} // namespace prisontest
