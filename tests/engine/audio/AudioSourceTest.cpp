/*
 * Plays generated clips through AudioSource and checks the voices that arrive at the null backend,
 * which needs no sound device: which clips play, at what gain and from what offset. Time moves
 * only through harness steps, so the clip lengths decide exactly when a voice ends. Changes to
 * listeners and mixer volumes are read from the voices after a further step. Most tests create an
 * active listener first, because without one a voice plays at gain 0 and a warning is logged.
 */
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using engine::testing::Harness;

namespace {

// A scene with the one listener and a source of its own.
struct AudioScene {
    // Has to stay the first member: the initialisers below create objects in the world that it
    // sets up.
    Harness h;
    GameObject* listener = GameObject::Create("Listener");
    AudioSource* source;
    // The timings in the tests build on these lengths, 0.5 s for the click and 1 s for the boom.
    std::shared_ptr<AudioClip> click = AudioClip::Tone("click", 880, 0.5f);
    std::shared_ptr<AudioClip> boom = AudioClip::Noise("boom", 1.0f, NoiseColor::Brown);

    AudioScene() {
        listener->AddComponent<AudioListener>();
        source = GameObject::Create("Sfx")->AddComponent<AudioSource>();
    }
    // Looked up on each call and not stored, because the backend can be replaced while the scene
    // lives, as one test below does.
    NullAudioBackend& backend() { return *AudioSystem::Current().nullBackend(); }
    std::size_t playing() { return backend().Playing().size(); }
};

} // namespace

TEST(AudioSource, OneShotsOverlapAndEndWithTheirClips) {
    AudioScene s;
    s.source->PlayOneShot(s.click);
    s.h.StepSeconds(0.25);
    s.source->PlayOneShot(s.boom, 0.5f);
    s.source->PlayOneShot(s.click);
    // The first click runs from 0 to 0.5 s, the boom from 0.25 to 1.25 and the second click from
    // 0.25 to 0.75. The checks below fall at 0.55, 0.85 and 1.35 s.
    EXPECT_EQ(s.playing(), 3u);
    EXPECT_TRUE(s.source->isPlaying());
    // Voice 1 is the boom, the second one started. The 0.5 is the volume of this one-shot.
    EXPECT_FLOAT_EQ(s.backend().voices()[1].gain, 0.5f);

    s.h.StepSeconds(0.3); // the first click is over
    EXPECT_EQ(s.playing(), 2u);
    s.h.StepSeconds(0.3); // so is the second
    ASSERT_EQ(s.playing(), 1u);
    EXPECT_EQ(s.backend().Playing()[0].clip, "boom");
    s.h.StepSeconds(0.5);
    EXPECT_EQ(s.playing(), 0u);
    EXPECT_FALSE(s.source->isPlaying());
    // Counts every start, including voices that have ended.
    EXPECT_EQ(s.backend().CountStarted("click"), 2);
}

TEST(AudioSource, PlayingFollowsClipLengthPitchLoopAndRealTime) {
    struct Case {
        const char* name;
        float pitch;
        bool loop;
        float timeScale;
        double after;
        bool playing;
    };
    // The click takes 0.5 s divided by the pitch: 0.25 s at pitch 2, over before 0.3, and 1 s at
    // pitch 0.5, still playing at 0.9. In the last row a time scale of 0 changes nothing.
    const Case cases[] = {
        {"half way", 1, false, 1, 0.25, true},
        {"over", 1, false, 1, 0.55, false},
        {"double speed is over sooner", 2, false, 1, 0.3, false},
        {"half speed lasts longer", 0.5f, false, 1, 0.9, true},
        {"looping goes on", 1, true, 1, 2.0, true},
        {"the time scale does not stop sound", 1, false, 0, 0.55, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, so that no voice or time scale carries over from the one
        // before.
        AudioScene s;
        Time::SetTimeScale(c.timeScale);
        s.source->SetClip(s.click);
        s.source->SetPitch(c.pitch);
        s.source->SetLoop(c.loop);
        s.source->Play();
        s.h.StepSeconds(c.after);
        EXPECT_EQ(s.source->isPlaying(), c.playing);
        // The source and the backend must agree: a source could report silence while its voice
        // went on.
        EXPECT_EQ(s.playing(), c.playing ? 1u : 0u);
    }
}

TEST(AudioSource, TimePauseStopAndRestart) {
    AudioScene s;
    s.source->SetClip(s.boom);
    s.source->Play();
    s.source->PlayOneShot(s.click);
    s.h.StepSeconds(0.2);
    EXPECT_NEAR(s.source->time(), 0.2f, 1e-4);

    s.source->Pause();
    EXPECT_FALSE(s.source->isPlaying());
    s.h.StepSeconds(0.5);
    EXPECT_NEAR(s.source->time(), 0.2f, 1e-4);
    // A paused voice stays in the list and is only marked, so the number of entries alone does not
    // show that sound is heard.
    EXPECT_TRUE(s.backend().Playing()[0].paused);
    s.source->PlayOneShot(s.click);
    EXPECT_FALSE(s.source->isPlaying()) << "a one-shot on a paused source waits too";
    EXPECT_TRUE(s.backend().Playing().back().paused);
    s.source->UnPause();
    EXPECT_TRUE(s.source->isPlaying());

    // Leaves 0.1 s of the boom, which ends within the next 0.15 s. The first click had played 0.2
    // s before the pause and has 0.15 s left after that step, the second has 0.35 s, hence two
    // voices.
    s.source->SetTime(0.9f);
    s.h.StepSeconds(0.15);
    EXPECT_TRUE(s.source->isPlaying()) << "the paused one-shots still have some way to go";
    EXPECT_EQ(s.playing(), 2u) << "the main clip ran out after the seek";
    // 0.4 s is more than the 0.35 s left of the later click.
    s.h.StepSeconds(0.4);
    EXPECT_FALSE(s.source->isPlaying());

    s.source->Play();
    s.source->PlayOneShot(s.click);
    s.source->Stop();
    EXPECT_FALSE(s.source->isPlaying());
    EXPECT_EQ(s.playing(), 0u) << "Stop ends one-shots too";
}

TEST(AudioSource, PlaysOnAwakeAndActivationAndStopsWhenSwitchedOff) {
    Harness h;
    GameObject::Create("Listener")->AddComponent<AudioListener>();
    auto music = AudioClip::Tone("music", 220, 10.f);
    GameObject* go = GameObject::Create("Music");
    auto* src = go->AddComponent<AudioSource>(music);
    auto& backend = *AudioSystem::Current().nullBackend();
    // No call to Play: adding the source with its clip to an active object starts it.
    EXPECT_TRUE(src->isPlaying());
    go->SetActive(false);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(backend.Playing().size(), 0u);
    go->SetActive(true);
    EXPECT_TRUE(src->isPlaying());
    // Switching the object on again starts a new voice and does not resume the old one.
    EXPECT_EQ(backend.CountStarted("music"), 2);

    src->SetEnabled(false);
    EXPECT_FALSE(src->isPlaying());
    src->Play();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(h.Logged("cannot play while it is disabled", LogLevel::Warning));
    src->SetEnabled(true);

    GameObject* quiet = GameObject::Create("Quiet");
    // Switched off first, so that playOnAwake can be cleared before the object becomes active and
    // would start the clip.
    quiet->SetActive(false);
    auto* q = quiet->AddComponent<AudioSource>(music);
    q->playOnAwake = false;
    quiet->SetActive(true);
    EXPECT_FALSE(q->isPlaying());

    Object::Destroy(go);
    // Destroy takes effect during the step, and the voice has to end with its source.
    h.Step();
    EXPECT_EQ(backend.Playing().size(), 0u);
}

TEST(AudioSource, ListenersGateWhatIsHeard) {
    Harness h;
    auto* src = GameObject::Create("Sfx")->AddComponent<AudioSource>();
    auto& backend = *AudioSystem::Current().nullBackend();
    src->PlayOneShot(AudioClip::Tone("beep", 440, 1.f));
    EXPECT_TRUE(h.Logged("No audio listener is active", LogLevel::Warning));
    // The voice runs on silently, so a listener that appears later makes the rest of the clip
    // heard.
    EXPECT_EQ(backend.Playing()[0].gain, 0.f);

    GameObject* a = GameObject::Create("A");
    a->AddComponent<AudioListener>();
    h.Step();
    EXPECT_EQ(backend.Playing()[0].gain, 1.f);
    // A static setting: it scales what is heard overall, not one source.
    AudioListener::SetVolume(0.5f);
    h.Step();
    EXPECT_EQ(backend.Playing()[0].gain, 0.5f);

    GameObject::Create("B")->AddComponent<AudioListener>();
    h.Step();
    EXPECT_TRUE(h.Logged("2 audio listeners are active", LogLevel::Warning));

    AudioListener::SetPause(true);
    // Twice the length of the 1 s beep, so it would be over if the pause did not hold its
    // position.
    h.StepSeconds(2);
    EXPECT_EQ(backend.Playing().size(), 1u) << "paused audio keeps its place";
    AudioListener::SetPause(false);
    h.StepSeconds(1.1);
    EXPECT_EQ(backend.Playing().size(), 0u);
}

TEST(AudioMixer, ExposedDecibelsRoundTripAndReachTheVoices) {
    struct Case {
        float set;
        float get;
        float gain;
    };
    // The gain is 10^(dB/20): 10 dB gives 10^0.5, about 3.16, and -6 dB gives about 0.5. Values
    // are held between -80 and 20, so -120 reads back as -80 and 35 as 20, a gain of 10. At -80
    // the gain is exactly 0 and not the 0.0001 of the formula.
    const Case cases[] = {{0, 0, 1},
                          {10, 10, std::pow(10.f, 0.5f)},
                          {-6, -6, std::pow(10.f, -0.3f)},
                          {-80, -80, 0},
                          {-120, -80, 0},
                          {35, 20, 10}};
    auto mixer = AudioMixer::Create("Main");
    auto sfx = mixer->AddGroup("SFX");
    mixer->ExposeVolume("sfxSound", sfx);
    Harness h;
    GameObject::Create("Listener")->AddComponent<AudioListener>();
    auto* src = GameObject::Create("Sfx")->AddComponent<AudioSource>();
    src->SetOutputAudioMixerGroup(sfx);
    src->SetClip(AudioClip::Tone("loop", 330, 1.f));
    // Looping keeps the one voice alive through all the cases, so that Playing()[0] exists each
    // time.
    src->SetLoop(true);
    src->Play();
    auto& backend = *AudioSystem::Current().nullBackend();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        EXPECT_TRUE(mixer->SetFloat("sfxSound", c.set));
        // A value outside the range, so a GetFloat that wrote nothing would be noticed.
        float got = 12345;
        EXPECT_TRUE(mixer->GetFloat("sfxSound", got));
        EXPECT_FLOAT_EQ(got, c.get);
        h.Step();
        EXPECT_NEAR(backend.Playing()[0].gain, c.gain, 1e-5);
    }
    // Decibels add up along the groups: -6 on the master and 0 on SFX give -6 in all.
    mixer->SetGroupVolume(*mixer->master(), -6);
    mixer->SetFloat("sfxSound", 0);
    h.Step();
    EXPECT_NEAR(backend.Playing()[0].gain, std::pow(10.f, -0.3f), 1e-5) << "the parent's volume counts";

    float untouched = 7;
    EXPECT_FALSE(mixer->SetFloat("musicSound", 0));
    EXPECT_FALSE(mixer->GetFloat("musicSound", untouched));
    // A failed read leaves the caller's variable alone.
    EXPECT_EQ(untouched, 7);
    EXPECT_TRUE(h.Logged("no exposed parameter named musicSound", LogLevel::Warning));
    EXPECT_TRUE(mixer->ClearFloat("sfxSound"));
    mixer->GetFloat("sfxSound", untouched);
    // The 7 is overwritten with 0, so the parameter can still be read after ClearFloat.
    EXPECT_EQ(untouched, 0);
}

TEST(AudioSystem, ANewBackendTakesOverWhatPlays) {
    AudioScene s;
    s.source->SetClip(s.boom);
    s.source->Play();
    s.h.StepSeconds(0.4);
    AudioSystem::Current().SetBackend(std::make_unique<NullAudioBackend>());
    const auto playing = s.backend().Playing();
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing[0].clip, "boom");
    // The new backend gets the voice at its current position, so a clip 0.4 s in does not start
    // over.
    EXPECT_NEAR(playing[0].offset, 0.4f, 1e-4);
}

TEST(AudioClip, GeneratedClipsHaveTheirLengthAndStayInRange) {
    Harness h;
    const std::shared_ptr<AudioClip> clips[] = {AudioClip::Tone("a", 440, 0.25f, Waveform::Square, 0.5f),
                                                AudioClip::Sweep("b", 200, 800, 0.5f, Waveform::Triangle),
                                                AudioClip::Noise("c", 0.3f, NoiseColor::Pink),
                                                AudioClip::Noise("d", 0.3f, NoiseColor::White, 0.3f, 7)};
    for (const auto& c : clips) {
        SCOPED_TRACE(c->name());
        EXPECT_EQ(static_cast<int>(c->data().size()), c->samples());
        float peak = 0;
        for (float v : c->data())
            peak = std::max(peak, std::abs(v));
        // The lower bound catches clips that come out silent. The upper one is the 0.5 volume
        // asked of the first clip, with a little room for rounding.
        EXPECT_GT(peak, 0.05f);
        EXPECT_LE(peak, 0.5f + 1e-6f);
        EXPECT_EQ(c->data().front(), 0.f) << "fades in";
    }
    EXPECT_FLOAT_EQ(clips[0]->length(), 0.25f);
    // Noise with the same settings and the same last argument, 7, gives the same samples each
    // time, and the name has no part in it.
    EXPECT_EQ(AudioClip::Noise("x", 0.1f, NoiseColor::White, 0.3f, 7)->data(),
              AudioClip::Noise("y", 0.1f, NoiseColor::White, 0.3f, 7)->data());

    AudioClips::Add(clips[0]);
    EXPECT_EQ(AudioClips::Find("a"), clips[0]);
    // An unknown name gives null and a warning, so callers have to check the result.
    EXPECT_EQ(AudioClips::Find("SfxMissing"), nullptr);
    EXPECT_TRUE(h.Logged("No audio clip named SfxMissing", LogLevel::Warning));
}
