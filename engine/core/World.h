#pragma once
#include "engine/core/AsyncOperation.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Behaviour;
class RoutineScheduler;
class DelayedCalls;

// The places in a frame where engine systems hook in, in the order they run.
enum class FramePhase {
    EarlyUpdate,    // input, service completions
    FixedStep,      // after each FixedUpdate pass: the physics step and its contact callbacks
    PreUpdate,      // before Update (after Start)
    PostUpdate,     // after Update and routines, before tweens (navigation agents)
    Tweens,         // tweens advance
    PostLateUpdate, // after LateUpdate (UI layout, cameras)
    Render,
    EndOfFrame,     // after end-of-frame waits, before deferred destroys
    Count
};

// An engine system that lives as long as its World (physics, tweens, navigation, UI, audio...).
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
};

struct WorldOptions {
    std::unique_ptr<FrameClock> clock;      // default: fixed step of 1/targetFrameRate
    std::string dataDir;                    // where saves live; empty: a fresh temporary folder is not made
    std::uint32_t seed = 0;
    int targetFrameRate = 60;
    float fixedDeltaTime = 0.02f;
    bool headless = true;
};

struct TimeState {
    double time = 0, unscaledTime = 0, fixedTime = 0, levelLoadTime = 0;
    double deltaTime = 0, unscaledDeltaTime = 0, fixedDeltaTime = 0.02;
    double timeScale = 1, maximumDeltaTime = 1.0 / 3.0, accumulator = 0;
    int frameCount = 0;
    bool inFixedStep = false;
};

// One running game: the objects of every loaded scene, the clocks and the frame loop.
class World {
public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* TryCurrent() { return current_; }

    // Runs one frame in the documented order.
    void Frame();
    bool quitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }

    // Platform notices, delivered to every enabled behaviour of an active object.
    void SendFocus(bool hasFocus);
    void SendPause(bool paused);
    void SendQuit();
    bool focused() const { return focused_; }

    int AddHook(FramePhase phase, int order, std::function<void()> fn);
    void RemoveHook(int id);

    template <class T> T& Get() {
        const std::size_t id = SystemId<T>();
        if (id >= systems_.size()) systems_.resize(id + 1);
        if (!systems_[id]) {
            systems_[id] = std::make_unique<T>(*this);
            systemOrder_.push_back(id);
        }
        return static_cast<T&>(*systems_[id]);
    }
    template <class T> T* Find() const {
        const std::size_t id = SystemId<T>();
        return id < systems_.size() ? static_cast<T*>(systems_[id].get()) : nullptr;
    }

    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    FrameClock& frameClock() { return *clock_; }
    void SetFrameClock(std::unique_ptr<FrameClock> c) { clock_ = std::move(c); }
    WallClock& wallClock() { return wallClock_; }
    MonotonicClock& monotonicClock() { return monotonic_; }
    const WorldOptions& options() const { return options_; }
    int targetFrameRate = 60;
    int vSyncCount = 1;
    std::string lastOpenedURL;
    RoutineScheduler& routines() { return *routines_; }
    DelayedCalls& delayedCalls() { return *delayed_; }

    // Walks every object of the loaded scenes (in load order) and then the persistent scene, depth first.
    void ForEachGameObject(const std::function<void(GameObject*)>& fn, bool includeInactive) const;
    std::size_t objectCount() const { return objects_.size(); }

    // --- used by the object model; not for game code ---
    GameObject* CreateGameObject(std::string name, Transform* parent);
    void OnComponentAttached(Component* c);
    void OnActiveChanged(GameObject* go);
    void OnBehaviourEnabledChanged(Component* c);
    void OnParentChanged(GameObject* go, int oldSceneHandle);
    void RequestDestroy(Object* obj);
    void DestroyNow(Object* obj);
    void MoveToPersistent(GameObject* root);
    void BeginBuild() { ++buildDepth_; }
    void EndBuild(const std::vector<GameObject*>& roots);
    bool building() const { return buildDepth_ > 0; }
    void AddToScene(GameObject* root);
    void RemoveFromScene(GameObject* root);
    void StopRoutinesOf(Behaviour* mb);

    // --- scenes ---
    struct SceneData {
        int handle = 0;
        std::string name;
        int buildIndex = -1;
        bool loaded = false;
        std::vector<GameObject*> roots;
    };
    SceneData* scene(int handle);
    const SceneData* scene(int handle) const;
    int activeSceneHandle();
    void SetActiveScene(int handle) { activeScene_ = handle; }
    int persistentSceneHandle() const { return kPersistentScene; }
    const std::vector<int>& loadedScenes() const { return loadedScenes_; }
    int NewScene(std::string name, int buildIndex);
    AsyncOperationPtr QueueLoad(int buildIndex, LoadSceneMode mode);
    AsyncOperationPtr QueueUnload(int handle);
    std::vector<SceneBuildEntry> buildTable;
    int AddSceneLoaded(std::function<void(Scene, LoadSceneMode)> cb);
    int AddSceneUnloaded(std::function<void(Scene)> cb);
    void RemoveSceneCallback(int id);

private:
    static constexpr int kPersistentScene = 1;
    static inline World* current_ = nullptr;

    static std::size_t NextSystemId() {
        static std::size_t n = 0;
        return n++;
    }
    template <class T> static std::size_t SystemId() {
        static const std::size_t id = NextSystemId();
        return id;
    }

    struct Hook {
        int id;
        int order;
        std::function<void()> fn;
    };
    struct PassBucket {
        int order;
        std::vector<Behaviour*> items;
        int holes = 0;
    };
    struct SceneOp {
        bool load;
        int buildIndex;
        int handle;
        LoadSceneMode mode;
        AsyncOperationPtr op;
    };

    void RunHooks(FramePhase phase);
    void RunStarts();
    void RunPass(int pass);
    void AddToPass(Behaviour* mb, int pass);
    void RemoveFromPass(Behaviour* mb, int pass);
    void CompactPass(int pass);
    void MakeLive(Component* c);
    void MakeNotLive(Component* c, bool deactivating);
    void ActivateSubtree(GameObject* go);
    void DeactivateSubtree(GameObject* go);
    void RefreshActiveInHierarchy(GameObject* go);
    void DestroyGameObjectNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void FreeGameObject(GameObject* go);
    void ProcessDestroys();
    void ProcessSceneOps();
    void LoadNow(int buildIndex, LoadSceneMode mode, const AsyncOperationPtr& op);
    void UnloadNow(int handle, const AsyncOperationPtr& op);
    void DestroySceneObjects(int handle);
    template <class Fn> void ForEachBehaviour(Fn&& fn);
    friend class GameObject;
    friend class Behaviour;

    WorldOptions options_;
    std::unique_ptr<FrameClock> clock_;
    WallClock wallClock_;
    MonotonicClock monotonic_;
    TimeState time_;
    bool quitRequested_ = false;
    bool focused_ = true;
    int buildDepth_ = 0;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<WorldSystem>> systems_;
    std::vector<std::size_t> systemOrder_;
    std::vector<std::unique_ptr<Hook>> hooks_[static_cast<int>(FramePhase::Count)]; // stable while they run
    int nextHookId_ = 1;
    std::vector<PassBucket> passes_[3];
    int passIterating_[3] = {0, 0, 0};
    std::vector<Ref<Behaviour>> pendingStarts_;
    // Components woken by activations, one range per activation under way (an OnEnable may activate
    // more): reused so that a pool's take allocates nothing here.
    std::vector<Ref<Component>> waking_;
    std::vector<Ref<Object>> pendingDestroys_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<DelayedCalls> delayed_;

    std::vector<SceneData> scenes_;
    std::vector<int> loadedScenes_;
    int activeScene_ = 0;
    int nextSceneHandle_ = 2;
    std::vector<SceneOp> sceneOps_;
    struct LoadedCb {
        int id;
        std::function<void(Scene, LoadSceneMode)> fn;
    };
    struct UnloadedCb {
        int id;
        std::function<void(Scene)> fn;
    };
    std::vector<LoadedCb> sceneLoadedCbs_;
    std::vector<UnloadedCb> sceneUnloadedCbs_;
    int nextSceneCbId_ = 1;
};

// Objects of type T in the loaded scenes and the persistent one (active only unless asked).
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false);
template <class T> T* FindObjectOfType(bool includeInactive = false);

} // namespace engine
