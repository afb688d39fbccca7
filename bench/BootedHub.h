/*
 * Builds the manager objects by hand in a harness world, marks them to survive scene loads and
 * then loads the home scene, so that a benchmark can go on to open its mode. BootToHub does this
 * in one call and hands back the game manager, which lives in the harness's world and is not the
 * caller's to free.
 */
#pragma once
// The boot's managers as the boot scene leaves them, then the hub: where the mode benchmarks start.
#include "shell/content/ShellAudio.h"
#include "shell/content/ShellInstall.h"
#include "shell/datas/AudioData.h"
#include "shell/datas/BuildConstants.h"
#include "shell/manager/AudioManager.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"

#include "framework/ads/AdManager.h"
#include "framework/core/TickManager.h"
#include "framework/tracking/TrackingManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/testing/Harness.h"

namespace bench {

// Returns its argument so that creating, marking and adding a component fit in one expression.
inline engine::GameObject* Persist(engine::GameObject* go) {
    engine::Object::DontDestroyOnLoad(go);
    return go;
}

struct BootOptions {
    bool audio = false; // the audio manager too (the haven's frame plays its sounds)
};

inline shell::GameManager* BootToHub(engine::testing::Harness& h, BootOptions options = {}) {
    shell::SetUpWorld(h.world());
    Persist(engine::Instantiate(framework::TrackingManager::kTemplateName));
    Persist(engine::GameObject::Create("UpdateManager"))->AddComponent<framework::TickManager>();
    Persist(engine::Instantiate(framework::AdManager::kTemplateName));
    auto* go = engine::GameObject::Create("GameManager");
    // Inactive while the component is added, so that LoadAssets has run by the time the object
    // first becomes active.
    go->SetActive(false);
    auto* manager = go->AddComponent<shell::GameManager>();
    manager->LoadAssets();
    go->SetActive(true);
    Persist(go);
    Persist(engine::GameObject::Create("GameController"))->AddComponent<shell::GameController>();
    // Built before the home scene loads, so the hub finds the audio manager already there.
    if (options.audio) Persist(shell::BuildAudioManager(shell::AudioData::Load())->gameObject());
    h.LoadScene(shell::BuildConstants::Scenes::home);
    h.Step(2);
    return manager;
}

} // namespace bench
