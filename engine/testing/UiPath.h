#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace engine::testing {

// An object named as play scripts name it: object names from a scene root down joined by "/", over the
// loaded scenes (in load order) and then the persistent one; "name[n]" picks the n-th same-named sibling
// from 0 (scene roots count as siblings of each other). A path without indices must fit exactly one object.
// Paths are only looked up by name, never used as file names.
class UiPath {
public:
    struct Segment {
        std::string name;
        int index = -1; // -1: no index given
    };

    // False with a message for an empty path, an empty name or a malformed index.
    static bool Parse(std::string_view text, UiPath& out, std::string& error);

    const std::string& text() const { return text_; }
    const std::vector<Segment>& segments() const { return segments_; }
    bool empty() const { return segments_.empty(); }

    // Every object the path fits (destroyed ones excluded), in hierarchy order, into `out`.
    void FindAll(std::vector<GameObject*>& out) const;
    // The one object it fits; null with `error` saying none, or which several ("... fits 2 objects: A[0],
    // A[1]").
    GameObject* Find(std::string& error) const;

    // A path that fits `go` alone: every name shared with a sibling carries its index.
    static std::string Of(const GameObject* go);

private:
    void Collect(GameObject* go, std::size_t depth, std::vector<GameObject*>& out) const;
    std::string text_;
    std::vector<Segment> segments_;
};

} // namespace engine::testing
