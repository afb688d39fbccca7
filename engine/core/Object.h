#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;
class GameObject;
class Transform;

namespace detail {
struct ObjectSlot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
    std::uint32_t nextFree = 0;
};
// Slot 0 stays empty so that a default Ref reads as null without a branch.
inline std::vector<ObjectSlot> g_slots(1);
} // namespace detail

// Base of everything that lives in a scene. Destroying frees the slot at the end of the frame;
// every Ref to it then reads as null.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return instanceId_; }
    bool IsDestroyRequested() const { return destroyRequested_; }

    // Deferred to the end of the frame (or after `delay` seconds of game time).
    static void Destroy(Object* obj, float delay = 0.f);
    static void DestroyImmediate(Object* obj);
    // Moves the object's root into the persistent scene that no single load replaces.
    static void DontDestroyOnLoad(Object* obj);

    std::uint32_t refSlot() const { return slot_; }
    std::uint32_t refGeneration() const { return generation_; }

protected:
    Object();

private:
    friend class World;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
    int instanceId_ = 0;
    bool destroyRequested_ = false;
};

// Weak handle to an Object: a slot and a generation. get() is one load and one compare.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {
        if (p) {
            slot_ = p->refSlot();
            gen_ = p->refGeneration();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const {
        const detail::ObjectSlot& s = detail::g_slots[slot_];
        return s.generation == gen_ ? static_cast<T*>(s.object) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { slot_ = gen_ = 0; }

    template <class U> bool operator==(const Ref<U>& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    std::uint32_t slot_ = 0;
    std::uint32_t gen_ = 0;
};

} // namespace engine
