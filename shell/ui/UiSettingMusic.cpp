/*
 * Handles three settings buttons, each of which plays a click, switches its setting and shows the
 * matching one of two icons. Music and sound share Flip and keep their state in AudioManager,
 * while vibration keeps its own flag here and is handled separately.
 */
#include "shell/ui/UiSettingMusic.h"

#include "shell/manager/AudioManager.h"

#include "framework/lib/VibrationUtils.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace shell::fennick {
namespace {

void ShowPair(const engine::Ref<engine::GameObject>& on, const engine::Ref<engine::GameObject>& off,
              bool isOn) {
    // The two icons get opposite states, so exactly one shows when both are assigned.
    if (on) on->SetActive(isOn);
    if (off) off->SetActive(!isOn);
}

} // namespace

void UiSettingMusic::Start() {
    if (btnMussic) btnMussic->onClick.AddListener(this, [this] { OnMusic(); });
    if (btnSfx) btnSfx->onClick.AddListener(this, [this] { OnSfx(); });
    if (btnVibrate) btnVibrate->onClick.AddListener(this, [this] { OnVibrate(); });
}

// A click, the switch, then the icon pair of the state it left.
void UiSettingMusic::Flip(void (AudioManager::*toggle)(), bool (AudioManager::*isOn)() const,
                          const engine::Ref<engine::GameObject>& on,
                          const engine::Ref<engine::GameObject>& off) {
    auto audio = AudioManager::Instance();
    if (!audio) return;
    // The click is requested before the switch, so it is played under the sound state the tap
    // found.
    audio->PlaySfx(SoundName::SfxClickButton);
    (audio.get()->*toggle)();
    // The state is read back from the manager after the toggle, so the icons follow what it really
    // holds and not an assumed flip.
    ShowPair(on, off, (audio.get()->*isOn)());
}

void UiSettingMusic::OnMusic() {
    Flip(&AudioManager::ToggleMusic, &AudioManager::IsMusicOn, onMusic, offMusic);
}

void UiSettingMusic::OnSfx() {
    Flip(&AudioManager::ToggleSfx, &AudioManager::IsSfxOn, onSfx, offSfx);
}

// The flag reads inverted: set means vibration is off, so switching it back on vibrates once.
void UiSettingMusic::OnVibrate() {
    if (auto audio = AudioManager::Instance()) audio->PlaySfx(SoundName::SfxClickButton);
    // From the initial false, the first tap sets the flag and shows the off icon; the second
    // vibrates, shows the on icon and clears the flag.
    if (!isVibrate) {
        isVibrate = true;
        ShowPair(onVibrate, offVibrate, false);
    } else {
        framework::VibrationUtils::Vibrate();
        ShowPair(onVibrate, offVibrate, true);
        isVibrate = false;
    }
}

} // namespace shell::fennick
