/*
 * Checks the audio manager's two channels, music and effects, and the ways to switch them: direct
 * calls, setting events and the settings buttons. A channel's state is read where it takes effect,
 * so music is judged by its source's clip and volume, and effects by source volume, mixer level
 * and the one-shots the audio system has recorded. The fixture starts with both channels on, so
 * the first toggle in a test switches a channel off. One test leaves the manager aside and parses
 * a faulty audio asset.
 */
#include "tests/shell/ShellTestWorld.h"

#include "shell/content/ShellAudio.h"
#include "shell/content/ShellInstall.h"
#include "shell/game_event/SettingChangeEvent.h"
#include "shell/manager/AudioManager.h"
#include "shell/ui/UiSettingMusic.h"

#include "framework/core/EventManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "engine/services/vibration/FakeVibrationService.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace shell;

namespace {

// The boot scene's audio manager, built from the game's own audio asset with both channels on.
class AudioManagerTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
    AudioManager* audio = nullptr;

    void SetUp() override {
        shell::SetUpWorld(h.world());
        audio = shelltest::MakeAudioManagerOn();
    }
    // Counts the one-shots the audio system remembers, so a test can tell whether a PlaySfx call
    // really played something.
    std::size_t OneShots() const {
        return engine::World::Current().Find<engine::AudioSystem>()->recentOneShots().size();
    }
    // Level in decibels. A parameter the mixer doesn't know fails the test here, and 0 is
    // returned.
    float SfxSound() const {
        float db = 0;
        EXPECT_TRUE(audio->soundMixer->GetFloat(AudioManager::kSfxSound, db));
        return db;
    }
};

TEST_F(AudioManagerTest, TheAuthoredManagerHasEveryClipAndStartsOn) {
    EXPECT_EQ(audio->sfx_sounds.size(), 18u);
    EXPECT_EQ(audio->sfx_musics.size(), 10u);
    EXPECT_EQ(audio->sfx_musics.at(MusicType::Home)->name(), "Home");
    EXPECT_GT(audio->sfx_musics.at(MusicType::Home)->length(), 1.f);
    EXPECT_FLOAT_EQ(audio->musicSource->volume(), 1);
    EXPECT_FLOAT_EQ(audio->sfxSource->volume(), 1);
    EXPECT_FLOAT_EQ(SfxSound(), 10);
    // Loads the asset afresh: its own start volumes are 0, while the fixture's manager has both
    // sources at 1.
    const AudioData authored = AudioData::Load();
    EXPECT_FLOAT_EQ(authored.musicStartVolume, 0);
    EXPECT_FLOAT_EQ(authored.sfxStartVolume, 0);
}

TEST_F(AudioManagerTest, PlaySfxPlaysOnlyAClipThatExistsWhileEffectsAreOn) {
    audio->PlaySfx(SoundName::SfxClickButton, false);
    EXPECT_EQ(OneShots(), 1u);
    // Removes a clip to create the case of a known name without sound. None has no clip either, so
    // neither call may raise the count.
    audio->sfx_sounds.erase(SoundName::SfxWin);
    audio->PlaySfx(SoundName::SfxWin, false);
    audio->PlaySfx(SoundName::None, false);
    EXPECT_EQ(OneShots(), 1u);
    audio->ToggleSfx();
    // This clip exists and played before, so only the switched-off channel can explain a count
    // that stays at 1.
    audio->PlaySfx(SoundName::SfxClickButton, false);
    EXPECT_EQ(OneShots(), 1u);
}

// Music off keeps the old clip on the silent source; turning it back on gives volume 1, not the 0.5
// the music was asked at.
TEST_F(AudioManagerTest, ToggledMusicComesBackAtFullVolumeAndKeepsItsClipWhileOff) {
    audio->PlayMusic(MusicType::Lava, 0.5f, true);
    EXPECT_EQ(audio->musicSource->clip()->name(), "Lava");
    EXPECT_FLOAT_EQ(audio->musicSource->volume(), 0.5f);
    EXPECT_TRUE(audio->musicSource->loop());
    audio->ToggleMusic();
    EXPECT_FALSE(audio->IsMusicOn());
    // A request made while music is off changes neither clip nor volume, so asking for Boss at
    // full volume can't make the channel audible.
    audio->PlayMusic(MusicType::Boss, 1.f, true);
    EXPECT_EQ(audio->musicSource->clip()->name(), "Lava");
    EXPECT_FLOAT_EQ(audio->musicSource->volume(), 0);
    audio->ToggleMusic();
    EXPECT_FLOAT_EQ(audio->musicSource->volume(), 1);
}

TEST_F(AudioManagerTest, ToggleSfxSetsTheMixerToSilenceAndBack) {
    // Switching effects off works in two places, the source's volume and the mixer. A level of -80
    // dB scales the amplitude by 0.0001.
    audio->ToggleSfx();
    EXPECT_FLOAT_EQ(audio->sfxSource->volume(), 0);
    EXPECT_FLOAT_EQ(SfxSound(), -80);
    audio->ToggleSfx();
    EXPECT_FLOAT_EQ(audio->sfxSource->volume(), 1);
    EXPECT_FLOAT_EQ(SfxSound(), 10);
}

// The event's value is never read: each event flips its channel. A disabled manager hears nothing.
TEST_F(AudioManagerTest, EverySettingEventFlipsItsChannelWhateverItsValue) {
    auto& bus = framework::EventManager::Instance();
    bus.Raise(SettingChangeEvent(SettingType::Music, 1));
    EXPECT_FALSE(audio->IsMusicOn());
    // The same value a second time gives the opposite result, which shows a flip and not an
    // assignment.
    bus.Raise(SettingChangeEvent(SettingType::Music, 1));
    EXPECT_TRUE(audio->IsMusicOn());
    bus.Raise(SettingChangeEvent(SettingType::Sound, 0));
    EXPECT_FALSE(audio->IsSfxOn());
    // The sound event must leave the other channel alone.
    EXPECT_TRUE(audio->IsMusicOn());
    audio->SetEnabled(false);
    // Had the disabled manager heard this event, effects would have flipped back on.
    bus.Raise(SettingChangeEvent(SettingType::Sound, 0));
    EXPECT_FALSE(audio->IsSfxOn());
}

TEST_F(AudioManagerTest, ABadRecipeIsNamedAndTheRestRead) {
    // FromText parses a string under the given asset name, so no file is needed and the errors
    // still name audio.json. SfxJump has a fault in each of its fields, SfxNope is an unknown
    // name, and Home is valid.
    const AudioData d = AudioData::FromAsset(AssetReader::FromText("audio.json", R"({
        "sfx": {"SfxJump": {"wave": "buzz", "notes": [440, -1], "noteMs": 0, "gain": 3}, "SfxNope": {}},
        "music": {"Home": {"wave": "sine", "notes": [440], "noteMs": 100, "gain": 0.2}},
        "startVolume": {"music": 1, "sfx": 1}, "sfxSound": 10})")
                                                 .root());
    EXPECT_TRUE(h.Logged("audio.json: field 'sfx.SfxJump.wave' is not a waveform", engine::LogLevel::Error));
    EXPECT_TRUE(h.Logged("audio.json: field 'sfx.SfxNope' is not a sound name", engine::LogLevel::Error));
    // Bad fields don't discard SfxJump, but the entry with the unknown name is left out, so one
    // effect remains.
    ASSERT_EQ(d.sfx.size(), 1u);
    const SoundRecipe& jump = d.sfx.at(SoundName::SfxJump);
    // Of 440 and -1 only the positive note survives.
    EXPECT_EQ(jump.notes, std::vector<float>{440});
    // The length of 0 ms is replaced by 100, and below, the gain of 3 ends up as 1.
    EXPECT_FLOAT_EQ(jump.noteMs, 100);
    EXPECT_FLOAT_EQ(jump.gain, 1);
    EXPECT_EQ(d.music.size(), 1u);
}

// The music button shows the state after its toggle; the vibration flag reads inverted: the first press
// switches vibration off without a buzz, the second buzzes once and switches it on.
TEST_F(AudioManagerTest, TheCourseSettingsButtonsToggleAndShowTheirState) {
    // Installed before any press so that the fake records every vibration request.
    auto& vibration = engine::Services::Install(std::make_unique<engine::FakeVibrationService>());
    auto* go = engine::GameObject::Create("UiSettingMusic");
    auto* ui = go->AddComponent<fennick::UiSettingMusic>();
    auto icon = [&](const char* name) { return engine::GameObject::Create(name); };
    // The buttons show their state by activating one icon of a pair and hiding the other, so all
    // four have to be set before a press.
    ui->onMusic = icon("onMusic");
    ui->offMusic = icon("offMusic");
    ui->onVibrate = icon("onVibrate");
    ui->offVibrate = icon("offVibrate");

    ui->OnMusic();
    EXPECT_FALSE(ui->onMusic->activeSelf());
    EXPECT_TRUE(ui->offMusic->activeSelf());
    EXPECT_FALSE(audio->IsMusicOn());
    // The click is a one-shot on the effects channel, so it is heard even though this press turned
    // music off.
    EXPECT_EQ(OneShots(), 1u); // the click

    ui->OnVibrate();
    EXPECT_TRUE(ui->isVibrate);
    EXPECT_TRUE(ui->offVibrate->activeSelf());
    EXPECT_TRUE(vibration.script.CallsTo("Vibrate").empty());
    ui->OnVibrate();
    EXPECT_FALSE(ui->isVibrate);
    EXPECT_TRUE(ui->onVibrate->activeSelf());
    // The count covers both presses, so exactly one of them buzzed.
    EXPECT_EQ(vibration.script.CallsTo("Vibrate").size(), 1u);
}

} // namespace
