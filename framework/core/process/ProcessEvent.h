#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace framework {

// The listeners of a process event, called in the order they were added. Add returns an id for Remove.
template <class... Args> class ProcessEvent {
public:
    int Add(std::function<void(Args...)> fn) {
        listeners_.push_back({nextId_, std::move(fn)});
        return nextId_++;
    }
    void Remove(int id) {
        std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
    }
    bool HasListeners() const { return !listeners_.empty(); }
    void Invoke(Args... args) {
        // A copy, so that a listener may add or remove listeners while it runs.
        const std::vector<Listener> current = listeners_;
        for (const Listener& l : current)
            l.fn(args...);
    }

private:
    struct Listener {
        int id;
        std::function<void(Args...)> fn;
    };
    std::vector<Listener> listeners_;
    int nextId_ = 1;
};

} // namespace framework
