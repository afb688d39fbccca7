#pragma once
#include "framework/core/GameEvent.h"

#include "engine/core/Object.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace framework {

// Synchronous publish/subscribe keyed by the exact class of the event.
//
//     EventManager::Instance().AddListener(this, &GameManager::OnAddGold);   // void OnAddGold(AddGoldEvent&)
//     EventManager::Instance().Raise(addGoldEvent);
//
// A listener is its (object, member function): subscribing it twice is ignored, and a freshly named pair
// removes the earlier subscription. A raise walks the chain as it stood when the raise began (a listener
// added meanwhile is first called by the next raise; one removed meanwhile is still called by this one),
// except that a listener whose engine object has been destroyed is skipped rather than called.
class EventManager {
    using MethodBytes = std::array<std::byte, 16>;
    using Invoker = void (*)(void* target, const MethodBytes& method, GameEvent& e);

public:
    // A listener: a target object and one of its member functions taking the event.
    template <class E> class EventDelegate {
    public:
        template <class C> EventDelegate(C* target, void (C::*method)(E&)) { Bind(target, method); }
        template <class C> EventDelegate(C* target, void (C::*method)(const E&)) { Bind(target, method); }

    private:
        friend class EventManager;
        template <class C, class M> void Bind(C* target, M method) {
            static_assert(std::is_base_of_v<GameEvent, E>, "events derive from GameEvent");
            static_assert(sizeof(M) <= sizeof(MethodBytes));
            this->target = target;
            std::memcpy(method_.data(), &method, sizeof(M));
            methodType = &typeid(M);
            invoke = [](void* t, const MethodBytes& bytes, GameEvent& e) {
                M m;
                std::memcpy(&m, bytes.data(), sizeof(M));
                (static_cast<C*>(t)->*m)(static_cast<E&>(e));
            };
            if constexpr (std::is_base_of_v<engine::Object, C>) {
                if (target) {
                    const engine::Object* o = target;
                    slot = o->refSlot();
                    generation = o->refGeneration();
                }
            }
        }
        void* target = nullptr;
        MethodBytes method_{};
        const std::type_info* methodType = nullptr;
        Invoker invoke = nullptr;
        std::uint32_t slot = 0;
        std::uint32_t generation = 0; // 0: not an engine object, always callable
    };

    EventManager() = default;
    EventManager(const EventManager&) = delete;
    EventManager& operator=(const EventManager&) = delete;

    // The process-wide bus: made on first use, never destroyed or reset.
    static EventManager& Instance();

    template <class E> void AddListener(const EventDelegate<E>& del) { Add(typeid(E), Entry::From(del)); }
    template <class E> void RemoveListener(const EventDelegate<E>& del) {
        Remove(typeid(E), Entry::From(del));
    }
    template <class C, class E> void AddListener(C* target, void (C::*method)(E&)) {
        AddListener(EventDelegate<E>(target, method));
    }
    template <class C, class E> void AddListener(C* target, void (C::*method)(const E&)) {
        AddListener(EventDelegate<E>(target, method));
    }
    template <class C, class E> void RemoveListener(C* target, void (C::*method)(E&)) {
        RemoveListener(EventDelegate<E>(target, method));
    }
    template <class C, class E> void RemoveListener(C* target, void (C::*method)(const E&)) {
        RemoveListener(EventDelegate<E>(target, method));
    }

    // Calls every listener of the exact runtime class of `e`, in subscription order, before returning.
    void Raise(GameEvent& e);
    void Raise(GameEvent&& e) { Raise(static_cast<GameEvent&>(e)); }

    // Listeners subscribed now, over all classes.
    int DelegateLookupCount() const { return static_cast<int>(delegateLookup_.size()); }
    // Whether a chain exists for exactly this class (a class loses its chain with its last listener).
    bool HasChain(const std::type_info& eventType) const { return delegates_.count(&eventType) != 0; }

private:
    struct Key {
        const void* target;
        std::uint32_t slot, generation;
        MethodBytes method;
        const std::type_info* methodType;
        bool operator==(const Key& o) const {
            return target == o.target && slot == o.slot && generation == o.generation && method == o.method &&
                   *methodType == *o.methodType;
        }
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        Key key;
        Invoker invoke;
        template <class E> static Entry From(const EventDelegate<E>& d) {
            return Entry{Key{d.target, d.slot, d.generation, d.method_, d.methodType}, d.invoke};
        }
    };
    using Chain = std::vector<Entry>;

    void Add(const std::type_info& eventType, const Entry& entry);
    void Remove(const std::type_info& eventType, const Entry& entry);

    // A chain is shared with the raises walking it; a change made while one is running builds a new chain.
    std::unordered_map<const std::type_info*, std::shared_ptr<Chain>> delegates_;
    std::unordered_map<Key, const std::type_info*, KeyHash> delegateLookup_;
};

} // namespace framework
