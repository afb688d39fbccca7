#pragma once
#include <memory>
#include <utility>

namespace framework {

// Service callbacks can outlive the plain object that asked for them (a service keeps its handler lists
// and its pending completions). An object holds a token and wraps each callback in Guard: once the object
// is gone the wrapped callback does nothing.
class LifetimeToken {
public:
    LifetimeToken() = default;
    LifetimeToken(const LifetimeToken&) = delete;
    LifetimeToken& operator=(const LifetimeToken&) = delete;

    template <class F> auto Guard(F fn) const {
        return [alive = std::weak_ptr<const bool>(alive_), fn = std::move(fn)](auto&&... args) {
            if (alive.lock()) fn(std::forward<decltype(args)>(args)...);
        };
    }

private:
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

} // namespace framework
