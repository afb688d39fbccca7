/*
 * Gives each object a slot in a shared table plus a generation, the pair a Ref compares to tell a
 * live object from a dead one. Construction reuses a freed slot or grows the table, destruction
 * bumps the generation and returns the slot, and the static calls pass the work to the current
 * World.
 */
#include "engine/core/Object.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/routine/DelayedCall.h"

namespace engine {
namespace {
std::uint32_t g_freeHead = 0;
int g_nextInstanceId = 1;
} // namespace

Object::Object() : instanceId_(g_nextInstanceId++) {
    auto& slots = detail::g_slots;
    if (g_freeHead != 0) {
        slot_ = g_freeHead;
        g_freeHead = slots[slot_].nextFree;
    } else {
        slot_ = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    auto& s = slots[slot_];
    // Zero is skipped on wrap-around because an empty Ref carries generation 0.
    if (++s.generation == 0) ++s.generation;
    s.object = this;
    generation_ = s.generation;
}

Object::~Object() {
    auto& s = detail::g_slots[slot_];
    if (s.object == this) {
        s.object = nullptr;
        if (++s.generation == 0) ++s.generation;
        s.nextFree = g_freeHead;
        g_freeHead = slot_;
    }
}

void Object::Destroy(Object* obj, float delay) {
    if (!obj) return;
    World& w = World::Current();
    if (delay > 0.f) {
        Ref<Object> ref(obj);
        // Captures a Ref, not the pointer, so an object that dies during the delay reads as null
        // here.
        w.delayedCalls().Add(nullptr, delay, [ref] {
            if (Object* o = ref.get()) World::Current().RequestDestroy(o);
        }, false);
        return;
    }
    w.RequestDestroy(obj);
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj) return;
    World::Current().DestroyNow(obj);
}

void Object::DontDestroyOnLoad(Object* obj) {
    if (!obj) return;
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    if (!go) return;
    World::Current().MoveToPersistent(go);
}

} // namespace engine
