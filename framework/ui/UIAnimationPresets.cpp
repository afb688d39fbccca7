/*
 * Keeps a process-wide table of animation sets by path, which elements copy from when they are
 * created.
 */
#include "framework/ui/UIAnimationPresets.h"

#include <map>

namespace framework {

namespace {
std::map<std::string, Anim, std::less<>>& Store() {
    // Built on first use, so registration during static initialisation finds it ready.
    static std::map<std::string, Anim, std::less<>> store;
    return store;
}
} // namespace

void UIAnimationPresets::Register(std::string path, const Anim& anim) {
    // Registering a path again replaces its set.
    Store().insert_or_assign(std::move(path), anim);
}

std::optional<Anim> UIAnimationPresets::Find(std::string_view path) {
    const auto it = Store().find(path);
    // Returns a copy; changing it leaves the stored set alone.
    return it == Store().end() ? std::nullopt : std::optional<Anim>(it->second);
}

std::string UIAnimationPresets::PathOf(AnimationType type, std::string_view category, std::string_view name) {
    std::string path = type == AnimationType::Out ? "DUI/Animations/Out/" : "DUI/Animations/In/";
    path += category;
    path += '/';
    path += name;
    return path;
}

} // namespace framework
