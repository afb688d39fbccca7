#pragma once
#include "engine/core/Object.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners called in the order they were added (button clicks, value changes, input actions).
// A listener bound to an owner is skipped, and dropped, once the owner is destroyed. Listeners may add or
// remove listeners while the signal runs: the ones added run from the next Invoke on.
template <class... Args> class Signal {
public:
    using Fn = std::function<void(Args...)>;

    int AddListener(Fn fn) { return Add(nullptr, std::move(fn)); }
    int AddListener(Object* owner, Fn fn) { return Add(owner, std::move(fn)); }
    void RemoveListener(int id) {
        for (auto& l : listeners_)
            if (l.id == id) l.fn = nullptr;
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& l : listeners_)
            l.fn = nullptr;
        Compact();
    }
    int listenerCount() const {
        int n = 0;
        for (const auto& l : listeners_)
            n += l.fn && (!l.owned || l.owner) ? 1 : 0;
        return n;
    }

    void Invoke(Args... args) {
        ++depth_;
        const std::size_t count = listeners_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!listeners_[i].fn) continue;
            if (listeners_[i].owned && !listeners_[i].owner) {
                listeners_[i].fn = nullptr;
                continue;
            }
            Fn fn = listeners_[i].fn; // the listener may remove itself
            fn(args...);
        }
        --depth_;
        Compact();
    }

private:
    struct Listener {
        int id;
        bool owned;
        Ref<Object> owner;
        Fn fn;
    };
    int Add(Object* owner, Fn fn) {
        listeners_.push_back({nextId_, owner != nullptr, Ref<Object>(owner), std::move(fn)});
        return nextId_++;
    }
    void Compact() {
        if (depth_ == 0) std::erase_if(listeners_, [](const Listener& l) { return !l.fn; });
    }

    std::vector<Listener> listeners_;
    int nextId_ = 1;
    int depth_ = 0;
};

} // namespace engine
