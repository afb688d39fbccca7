/*
 * Resolves slash-separated object names against the live scene hierarchy and produces such names
 * for given objects. Parsing only splits and validates the text; the lookup then walks from the
 * scene roots, branching wherever a name without an index fits several siblings. Lookup and naming
 * share the same sibling order and both ignore objects waiting to be destroyed, which is what
 * makes their indices agree. A change to either rule has to be made on both sides.
 */
#include "engine/testing/UiPath.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <charconv>

namespace engine::testing {
namespace {

// Keeps "Btn" (index -1, any sibling of that name) apart from "Btn[0]" (the first one only). The
// comma in the returns sets the message and then yields false.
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
    // The conversion must use up everything between the brackets, so "[1a]", "[-1]" and "[]" are
    // all errors.
    if (num.empty() || ec != std::errc() || p != num.data() + num.size() || n < 0)
        return error = "bad index in '" + std::string(s) + "' (want name[n], n from 0)", false;
    if (open == 0) return error = "index without a name in '" + std::string(s) + "'", false;
    out.name = std::string(s.substr(0, open));
    out.index = n;
    return true;
}

// Calls fn on each scene root in lookup order: the loaded scenes as loaded, then the persistent scene.
template <class Fn> void ForEachRoot(Fn&& fn) {
    const World& w = World::Current();
    auto visit = [&](int handle) {
        if (const World::SceneData* s = w.scene(handle))
            for (GameObject* g : s->roots)
                if (!g->IsDestroyRequested()) fn(g);
    };
    for (int h : w.loadedScenes())
        visit(h);
    visit(w.persistentSceneHandle());
}

// Calls fn on each of the siblings that fit `seg`.
template <class Each, class Fn> void ForEachMatch(Each&& each, const UiPath::Segment& seg, Fn&& fn) {
    // The count covers live siblings of this name only, so an index shifts down as soon as an
    // earlier namesake is marked for destruction. The walk cannot be stopped from inside, so
    // `done` mutes it after the indexed match.
    int n = 0;
    bool done = false;
    each([&](GameObject* g) {
        if (done || g->IsDestroyRequested() || g->name != seg.name) return;
        if (seg.index < 0) {
            fn(g);
        } else if (n++ == seg.index) {
            fn(g);
            done = true;
        }
    });
}

} // namespace

// Empty names are refused anywhere, so "/A", "A//B" and "A/" all fail. After a failure `out` may
// still hold the text and the segments read before the bad one; go by the return value.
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

// `depth` is the number of segments already matched, with `go` as the match for the last of them.
// Each match is followed separately: "A/B" with two roots "A" holding one "B" each yields two
// objects.
void UiPath::Collect(GameObject* go, std::size_t depth, std::vector<GameObject*>& out) const {
    if (depth == segments_.size()) {
        out.push_back(go);
        return;
    }
    auto children = [go](auto&& fn) {
        for (Transform* t : go->transform()->children())
            fn(t->gameObject());
    };
    ForEachMatch(children, segments_[depth], [&](GameObject* g) { Collect(g, depth + 1, out); });
}

void UiPath::FindAll(std::vector<GameObject*>& out) const {
    out.clear();
    // An unparsed path fits nothing, and the check protects the access to the first segment. Roots
    // use up that segment, so collecting starts at depth 1.
    if (segments_.empty()) return;
    ForEachMatch([](auto&& fn) { ForEachRoot(fn); }, segments_[0],
                 [&](GameObject* g) { Collect(g, 1, out); });
}

// Several matches are an error, not a pick of the first. The message lists each one through Of,
// giving paths that can be used to choose. `error` is left alone on success.
GameObject* UiPath::Find(std::string& error) const {
    std::vector<GameObject*> all;
    FindAll(all);
    if (all.size() == 1) return all.front();
    if (all.empty()) {
        error = "no object at '" + text_ + "'";
        return nullptr;
    }
    error = "'" + text_ + "' fits " + std::to_string(all.size()) + " objects:";
    for (std::size_t i = 0; i < all.size(); ++i)
        error += (i ? ", " : " ") + Of(all[i]);
    return nullptr;
}

std::string UiPath::Of(const GameObject* go) {
    std::string path;
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        const GameObject* g = t->gameObject();
        // `same` counts the live siblings of this name, `index` those before this object.
        int index = 0, same = 0;
        auto count = [&](const GameObject* s) {
            if (s->IsDestroyRequested() || s->name != g->name) return;
            if (s == g) index = same;
            ++same;
        };
        if (const Transform* p = t->parent()) {
            for (const Transform* s : p->children())
                count(s->gameObject());
        } else {
            // Roots are compared across all loaded scenes and the persistent one, because the
            // lookup numbers them as one list too.
            ForEachRoot(count);
        }
        std::string seg = g->name;
        // The first of several gets its index as well: two siblings become "Btn[0]" and "Btn[1]",
        // since a bare "Btn" would fit both. A name that occurs once stays bare.
        if (same > 1) seg += "[" + std::to_string(index) + "]";
        path = path.empty() ? seg : seg + "/" + path;
    }
    return path;
}

} // namespace engine::testing
