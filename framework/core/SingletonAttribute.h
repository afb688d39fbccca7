#pragma once
#include <concepts>
#include <string_view>

namespace framework {

// What a singleton class says about itself: the template (an engine::Templates builder name) an instance
// could be built from, and whether the registered instance survives scene loads. A class declares it as
//     static constexpr SingletonAttribute singletonAttribute{"UpdateManager", true};
// A class without one is bound to its scene.
struct SingletonAttribute {
    constexpr SingletonAttribute(std::string_view name, bool isDontDestroy = false)
        : Name(name), IsDontDestroy(isDontDestroy) {}
    std::string_view Name;
    bool IsDontDestroy;
};

template <class T>
concept HasSingletonAttribute = requires {
    { T::singletonAttribute } -> std::convertible_to<const SingletonAttribute&>;
};

} // namespace framework
