#include "shell/content/SceneTable.h"

#include "shell/manager/AudioManager.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"

#include "framework/core/TickManager.h"

#include "engine/core/GameObject.h"

namespace shell {
namespace {

template <class T> T* Manager(const char* name) { return engine::GameObject::Create(name)->AddComponent<T>(); }

} // namespace

// Scene 0: one persistent instance of each manager, then the loading screen that leads to the hub.
void BuildBootScene(engine::Scene) {
    Manager<framework::TickManager>("UpdateManager");
    Manager<GameManager>("GameManager");
    Manager<GameController>("GameController");
    Manager<AudioManager>("AudioManager");
}

} // namespace shell
