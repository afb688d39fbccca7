#pragma once
#include "engine/core/AsyncOperation.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// A value handle to a loaded (or once loaded) scene. Compare handles, not names.
class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : handle_(handle) {}
    int handle() const { return handle_; }
    bool IsValid() const;
    bool isLoaded() const;
    const std::string& name() const;
    int buildIndex() const;
    int rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    bool operator==(const Scene&) const = default;

private:
    int handle_ = 0;
};

enum class LoadSceneMode { Single, Additive };

// A scene of the build table: its builder creates the objects and wires them; Awake runs after it returns.
struct SceneBuildEntry {
    int buildIndex;
    std::string name;
    std::function<void(Scene)> build;
};

class SceneManager {
public:
    static void SetBuildTable(std::vector<SceneBuildEntry> table);
    static const std::vector<SceneBuildEntry>& buildTable();
    static int sceneCountInBuildSettings();
    static int BuildIndexOf(std::string_view name); // -1 when not in the table

    // Loads happen at the end of the frame, in request order. Unknown names or indices are refused with
    // an error line: nothing changes and the async forms return null.
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperationPtr LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperationPtr LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperationPtr UnloadSceneAsync(int buildIndex);
    static AsyncOperationPtr UnloadSceneAsync(std::string_view name);
    static AsyncOperationPtr UnloadSceneAsync(Scene scene);

    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    static Scene GetSceneByName(std::string_view name);
    static Scene GetSceneByBuildIndex(int buildIndex);
    static Scene GetSceneAt(int index);
    static int sceneCount(); // loaded scenes, the persistent one excluded
    static bool IsSceneLoaded(std::string_view name);
    static bool IsSceneLoaded(int buildIndex);
    // Creates an empty scene at once (tests and tools).
    static Scene CreateScene(std::string_view name);

    using LoadedCallback = std::function<void(Scene, LoadSceneMode)>;
    using UnloadedCallback = std::function<void(Scene)>;
    static int AddSceneLoaded(LoadedCallback cb);
    static int AddSceneUnloaded(UnloadedCallback cb);
    static void RemoveCallback(int id);
};

} // namespace engine
