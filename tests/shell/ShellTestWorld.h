#pragma once
// Fixtures shared by the shell's tests.
#include "shell/content/ShellAudio.h"
#include "shell/datas/AudioData.h"
#include "shell/manager/GameManager.h"

#include "framework/core/EventManager.h"

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"

#include <functional>
#include <vector>

namespace shelltest {

// Harness options whose store is the file in `dir`.
inline engine::testing::HarnessOptions OnDisk(const engine::testing::TempDir& dir) {
    engine::testing::HarnessOptions o;
    o.dataDir = dir.path();
    return o;
}

// A game manager made as the boot scene makes it: the assets are read, `author` may change them, then the
// manager wakes (Init builds the save root from the store).
inline shell::GameManager* MakeGameManager(const std::function<void(shell::GameManager&)>& author = {}) {
    auto* go = engine::GameObject::Create("GameManager");
    go->SetActive(false);
    auto* gm = go->AddComponent<shell::GameManager>();
    gm->LoadAssets();
    if (author) author(*gm);
    go->SetActive(true);
    return gm;
}

// The boot scene's audio manager from the game's audio asset, with both channels on as the settings
// switches leave them once they have started (the asset starts them silent).
inline shell::AudioManager* MakeAudioManagerOn() {
    shell::AudioData data = shell::AudioData::Load();
    data.musicStartVolume = data.sfxStartVolume = 1;
    return shell::BuildAudioManager(data);
}

// Every raise of one event class while it lives: a copy of the event and the object raised.
template <class E> class Recorder {
public:
    Recorder() { framework::EventManager::Instance().AddListener(this, &Recorder::On); }
    ~Recorder() { framework::EventManager::Instance().RemoveListener(this, &Recorder::On); }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    std::vector<E> seen;
    std::vector<const E*> objects;

private:
    void On(E& e) {
        seen.push_back(e);
        objects.push_back(&e);
    }
};

} // namespace shelltest
