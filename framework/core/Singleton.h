#pragma once
#include "framework/core/SingletonAttribute.h"
#include "framework/core/TypeName.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Behaviour.h"

namespace framework {

// Component base for managers: one live instance per type, reached through T::Instance().
//
// When an object of T wakes, it becomes the instance unless a live one is already registered; a later copy
// destroys its own object at the end of the frame, never runs Init, and stays disabled until then. The
// instance moves to the persistent scene when T's SingletonAttribute asks for it. A destroyed instance reads
// as missing, and the next object of T that wakes replaces it (a scene-bound manager after its scene
// reloads). Subclasses do their set-up in Init (Awake belongs to this protocol); the creation order of a
// manager is its execution order, set in its constructor.
template <class T> class Singleton : public engine::Behaviour {
public:
    // The registered object, or null. Never creates one and never searches the scene.
    static engine::Ref<T> Instance() { return instance_; }

protected:
    Singleton() = default;
    virtual void Init() = 0;

    void Awake() final {
        T* self = static_cast<T*>(this);
        if (T* kept = Live(instance_.get()); kept && kept != self) {
            // Copies made together in one scene are a set-up mistake worth a line; a copy that meets the
            // persistent manager when its scene loads again is the normal case.
            if (kept->gameObject()->scene() == gameObject()->scene())
                engine::Debug::LogWarning("There is more than one instance of Singleton of type \"" +
                                          TypeName<T>() + "\". Keeping the first. Destroying the others.");
            SetEnabled(false);
            Destroy(gameObject());
            return;
        }
        instance_ = self;
        if constexpr (HasSingletonAttribute<T>) {
            if (T::singletonAttribute.IsDontDestroy) DontDestroyOnLoad(gameObject());
        }
        Init();
    }

private:
    static T* Live(T* t) {
        return t && !t->IsDestroyRequested() && !t->gameObject()->IsDestroyRequested() ? t : nullptr;
    }
    static inline engine::Ref<T> instance_;
};

// The inspector-serialised singleton: with no inspector here it is the same protocol.
template <class T> using SerializedSingleton = Singleton<T>;

} // namespace framework
