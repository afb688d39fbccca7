/*
 * Answers scene queries and passes on scene requests by looking up handles, names and build
 * indices in the current World, which holds the build table and the scene records. A Scene carries
 * only its handle, so its getters fetch the record again on each call and fall back to a default
 * when there is no World or no record. Loads are checked against the build table before they are
 * queued, and unloads must first resolve to a loaded scene.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// name() returns a reference, so its fallback has to outlive the call.
const std::string kEmpty;

World& W() { return World::Current(); }

// The build entry for a name, or -1 with the platform's error line.
int ResolveName(std::string_view name) {
    // Any negative result counts as not found, so a table entry needs an index of 0 or above to be
    // loaded by name.
    const int idx = SceneManager::BuildIndexOf(name);
    if (idx < 0)
        Debug::LogError("Scene '{0}' couldn't be loaded because it has not been added to the build settings or the "
                        "AssetBundle has not been loaded.",
                        name);
    return idx;
}

// Compares the stored buildIndex, not the position in the table, so entries may have gaps or stand
// in any order.
bool CheckIndex(int buildIndex) {
    for (const auto& e : W().buildTable)
        if (e.buildIndex == buildIndex) return true;
    Debug::LogError("Scene with build index {0} couldn't be loaded because it has not been added to the build "
                    "settings",
                    buildIndex);
    return false;
}
} // namespace

// TryCurrent() is tested first so that W() is reached only when a World exists.
bool Scene::IsValid() const { return World::TryCurrent() && W().scene(handle_) != nullptr; }
bool Scene::isLoaded() const {
    auto* s = World::TryCurrent() ? W().scene(handle_) : nullptr;
    return s && s->loaded;
}
const std::string& Scene::name() const {
    auto* s = World::TryCurrent() ? W().scene(handle_) : nullptr;
    return s ? s->name : kEmpty;
}
int Scene::buildIndex() const {
    auto* s = World::TryCurrent() ? W().scene(handle_) : nullptr;
    return s ? s->buildIndex : -1;
}
int Scene::rootCount() const {
    auto* s = World::TryCurrent() ? W().scene(handle_) : nullptr;
    return s ? static_cast<int>(s->roots.size()) : 0;
}
// Returns a snapshot, so the caller's loop isn't disturbed when roots are added or moved. Roots
// marked for destruction are left out but still counted by rootCount(): five roots with two marked
// give 3 here and 5 there.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    auto* s = World::TryCurrent() ? W().scene(handle_) : nullptr;
    std::vector<GameObject*> out;
    if (s)
        for (GameObject* g : s->roots)
            if (!g->IsDestroyRequested()) out.push_back(g);
    return out;
}

void SceneManager::SetBuildTable(std::vector<SceneBuildEntry> table) { W().buildTable = std::move(table); }
const std::vector<SceneBuildEntry>& SceneManager::buildTable() { return W().buildTable; }
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(W().buildTable.size()); }

int SceneManager::BuildIndexOf(std::string_view name) {
    // With duplicate names the first entry in table order wins.
    for (const auto& e : W().buildTable)
        if (e.name == name) return e.buildIndex;
    return -1;
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (CheckIndex(buildIndex)) W().QueueLoad(buildIndex, mode);
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (const int idx = ResolveName(name); idx >= 0) W().QueueLoad(idx, mode);
}

AsyncOperationPtr SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return CheckIndex(buildIndex) ? W().QueueLoad(buildIndex, mode) : nullptr;
}

AsyncOperationPtr SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    const int idx = ResolveName(name);
    return idx >= 0 ? W().QueueLoad(idx, mode) : nullptr;
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(int buildIndex) {
    // Picks the first loaded match, so if the scene is loaded twice, one call queues only one of
    // the copies.
    Scene s = GetSceneByBuildIndex(buildIndex);
    if (!s.isLoaded()) {
        Debug::LogError("Scene to unload is invalid");
        return nullptr;
    }
    return W().QueueUnload(s.handle());
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(std::string_view name) {
    Scene s = GetSceneByName(name);
    if (!s.isLoaded()) {
        Debug::LogError("Scene to unload is invalid");
        return nullptr;
    }
    return W().QueueUnload(s.handle());
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(Scene scene) {
    if (!scene.isLoaded()) {
        Debug::LogError("Scene to unload is invalid");
        return nullptr;
    }
    return W().QueueUnload(scene.handle());
}

Scene SceneManager::GetActiveScene() { return Scene(W().activeSceneHandle()); }

bool SceneManager::SetActiveScene(Scene scene) {
    // The persistent scene can't become active, even while it is loaded.
    if (!scene.isLoaded() || scene.handle() == W().persistentSceneHandle()) return false;
    W().SetActiveScene(scene.handle());
    return true;
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    // Relies on each handle in loadedScenes() having a record, as the lookup result is used
    // directly.
    for (int h : W().loadedScenes())
        if (W().scene(h)->name == name) return Scene(h);
    return Scene();
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (int h : W().loadedScenes())
        if (W().scene(h)->buildIndex == buildIndex) return Scene(h);
    return Scene();
}

Scene SceneManager::GetSceneAt(int index) {
    const auto& l = W().loadedScenes();
    // The index is a position in the loaded list, not a build index or a handle.
    if (index < 0 || index >= static_cast<int>(l.size())) return Scene();
    return Scene(l[static_cast<std::size_t>(index)]);
}

int SceneManager::sceneCount() { return static_cast<int>(W().loadedScenes().size()); }
bool SceneManager::IsSceneLoaded(std::string_view name) { return GetSceneByName(name).isLoaded(); }
bool SceneManager::IsSceneLoaded(int buildIndex) { return GetSceneByBuildIndex(buildIndex).isLoaded(); }
// Passes -1, the value BuildIndexOf() gives for a name outside the table.
Scene SceneManager::CreateScene(std::string_view name) { return Scene(W().NewScene(std::string(name), -1)); }

int SceneManager::AddSceneLoaded(LoadedCallback cb) { return W().AddSceneLoaded(std::move(cb)); }
int SceneManager::AddSceneUnloaded(UnloadedCallback cb) { return W().AddSceneUnloaded(std::move(cb)); }
void SceneManager::RemoveCallback(int id) { W().RemoveSceneCallback(id); }

} // namespace engine
