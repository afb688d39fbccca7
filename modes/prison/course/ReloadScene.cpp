/*
 * Starts the run over; the play time is set after the reset because the reset doesn't touch it,
 * and without a save root only the wait remains.
 */
#include "modes/prison/course/ReloadScene.h"

#include "modes/prison/course/PrisonSave.h"

#include "shell/profiles/RezuvPrisonProfile.h"

#include "engine/routine/Routine.h"

namespace prison::Fennick_reskin {

engine::IEnumerator ReloadScene::Reload() {
    if (shell::RezuvPrisonProfile* profile = PrisonProfile()) {
        ResetPrisonProfile(*profile);
        profile->playTime = 2;
    }
    co_await engine::WaitForSeconds(3);
}

} // namespace prison::Fennick_reskin
