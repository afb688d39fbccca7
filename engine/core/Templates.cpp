/*
 * Stores builders by name and makes a new object tree from one on request. Both Instantiate forms
 * go through Build, which creates the root, runs the builder and then places the root, all between
 * BeginBuild() and EndBuild().
 */
#include "engine/core/Templates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <map>

namespace engine {
namespace {
// Created on first use, so Register() also works from static initializers. The std::less<>
// comparison lets a string_view be looked up without making a string.
std::map<std::string, Templates::Builder, std::less<>>& Library() {
    static std::map<std::string, Templates::Builder, std::less<>> lib;
    return lib;
}
} // namespace

// Registering a name again replaces its builder.
void Templates::Register(std::string name, Builder builder) { Library()[std::move(name)] = std::move(builder); }

bool Templates::Has(std::string_view name) { return Library().find(name) != Library().end(); }

namespace {
// The template's root built under `parent`; `place` positions it before anything wakes.
template <class Place> GameObject* Build(std::string_view templateName, Transform* parent, Place&& place) {
    auto it = Library().find(templateName);
    if (it == Library().end()) {
        Debug::LogError("The template '{0}' you want to instantiate is null.", templateName);
        return nullptr;
    }
    World& w = World::Current();
    w.BeginBuild();
    GameObject* root = GameObject::Create(std::string(templateName) + "(Clone)", parent);
    it->second(*root);
    // Runs after the builder, so the caller's position and rotation override those the builder
    // gave the root.
    place(*root);
    w.EndBuild({root});
    return root;
}
} // namespace

GameObject* Instantiate(std::string_view templateName, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return Build(templateName, parent,
                 [&](GameObject& root) { root.transform()->SetPositionAndRotation(position, rotation); });
}

GameObject* Instantiate(std::string_view templateName, Transform* parent) {
    return Build(templateName, parent, [](GameObject&) {});
}

} // namespace engine
