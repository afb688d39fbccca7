#include "engine/testing/UiPath.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <charconv>

namespace engine::testing {
namespace {

bool ParseSegment(std::string_view s, UiPath::Segment& out, std::string& error) {
    out = {};
    if (s.empty()) return error = "empty name in the path", false;
    if (s.back() != ']') {
        out.name = std::string(s);
        return true;
    }
    const auto open = s.rfind('[');
    if (open == std::string_view::npos) return error = "']' without '[' in '" + std::string(s) + "'", false;
    const std::string_view num = s.substr(open + 1, s.size() - open - 2);
    int n = 0;
    const auto [p, ec] = std::from_chars(num.data(), num.data() + num.size(), n);
    if (num.empty() || ec != std::errc() || p != num.data() + num.size() || n < 0)
        return error = "bad index in '" + std::string(s) + "' (want name[n], n from 0)", false;
    if (open == 0) return error = "index without a name in '" + std::string(s) + "'", false;
    out.name = std::string(s.substr(0, open));
    out.index = n;
    return true;
}

// Scene roots in lookup order: the loaded scenes as loaded, then the persistent scene.
std::vector<GameObject*> Roots() {
    std::vector<GameObject*> out;
    const World& w = World::Current();
    auto add = [&](int handle) {
        if (const World::SceneData* s = w.scene(handle))
            for (GameObject* g : s->roots)
                if (!g->IsDestroyRequested()) out.push_back(g);
    };
    for (int h : w.loadedScenes()) add(h);
    add(w.persistentSceneHandle());
    return out;
}

// Appends the matches of `seg` among `siblings` to `out`.
template <class Range, class Get>
void Match(const Range& siblings, Get get, const UiPath::Segment& seg, std::vector<GameObject*>& out) {
    int n = 0;
    for (const auto& s : siblings) {
        GameObject* g = get(s);
        if (g->IsDestroyRequested() || g->name != seg.name) continue;
        if (seg.index < 0) out.push_back(g);
        else if (n++ == seg.index) {
            out.push_back(g);
            return;
        }
    }
}

} // namespace

bool UiPath::Parse(std::string_view text, UiPath& out, std::string& error) {
    out = {};
    if (text.empty()) return error = "empty path", false;
    out.text_ = std::string(text);
    while (true) {
        const auto slash = text.find('/');
        Segment seg;
        if (!ParseSegment(text.substr(0, slash), seg, error)) return false;
        out.segments_.push_back(std::move(seg));
        if (slash == std::string_view::npos) break;
        text.remove_prefix(slash + 1);
    }
    return true;
}

std::vector<GameObject*> UiPath::FindAll() const {
    std::vector<GameObject*> cur, next;
    if (segments_.empty()) return cur;
    Match(Roots(), [](GameObject* g) { return g; }, segments_[0], cur);
    for (std::size_t i = 1; i < segments_.size() && !cur.empty(); ++i) {
        next.clear();
        for (GameObject* parent : cur)
            Match(parent->transform()->children(), [](Transform* t) { return t->gameObject(); }, segments_[i],
                  next);
        cur.swap(next);
    }
    return cur;
}

GameObject* UiPath::Find(std::string& error) const {
    std::vector<GameObject*> all = FindAll();
    if (all.size() == 1) return all.front();
    if (all.empty()) {
        error = "no object at '" + text_ + "'";
        return nullptr;
    }
    error = "'" + text_ + "' fits " + std::to_string(all.size()) + " objects:";
    for (std::size_t i = 0; i < all.size(); ++i) error += (i ? ", " : " ") + Of(all[i]);
    return nullptr;
}

std::string UiPath::Of(const GameObject* go) {
    std::string path;
    std::vector<GameObject*> roots;
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        const GameObject* g = t->gameObject();
        int index = 0, same = 0;
        auto count = [&](const GameObject* s) {
            if (s->IsDestroyRequested() || s->name != g->name) return;
            if (s == g) index = same;
            ++same;
        };
        if (const Transform* p = t->parent()) {
            for (const Transform* s : p->children()) count(s->gameObject());
        } else {
            roots = Roots();
            for (const GameObject* s : roots) count(s);
        }
        std::string seg = g->name;
        if (same > 1) seg += "[" + std::to_string(index) + "]";
        path = path.empty() ? seg : seg + "/" + path;
    }
    return path;
}

} // namespace engine::testing
