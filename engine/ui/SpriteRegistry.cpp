#include "engine/ui/SpriteRegistry.h"

#include "engine/core/Log.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
namespace {

using Table = std::map<std::string, std::unique_ptr<Sprite>, std::less<>>;

Sprite Builtin(std::string name, SpriteShape shape, float w, float h, Vector4 border = {}, float radius = 0) {
    Sprite s;
    s.name = std::move(name);
    s.shape = shape;
    s.width = w;
    s.height = h;
    s.border = border;
    s.cornerRadius = radius;
    return s;
}

Table& Sprites() {
    static Table table = [] {
        Table t;
        for (Sprite s : {Builtin("UISprite", SpriteShape::RoundedRect, 32, 32, {10, 10, 10, 10}, 8),
                         Builtin("Background", SpriteShape::RoundedRect, 32, 32, {10, 10, 10, 10}, 8),
                         Builtin("Knob", SpriteShape::Circle, 16, 16), Builtin("Checkmark", SpriteShape::Check, 64, 64),
                         Builtin("UIMask", SpriteShape::RoundedRect, 32, 32, {10, 10, 10, 10}, 8),
                         Builtin("White", SpriteShape::Rect, 4, 4)}) {
            std::string key = s.name;
            t.emplace(std::move(key), std::make_unique<Sprite>(std::move(s)));
        }
        return t;
    }();
    return table;
}

} // namespace

const Sprite* SpriteRegistry::Register(Sprite sprite) {
    if (sprite.name.empty()) {
        Debug::LogError("A sprite needs a name");
        return nullptr;
    }
    Table& t = Sprites();
    if (auto it = t.find(sprite.name); it != t.end()) {
        *it->second = std::move(sprite);
        return it->second.get();
    }
    std::string key = sprite.name;
    return t.emplace(std::move(key), std::make_unique<Sprite>(std::move(sprite))).first->second.get();
}

const Sprite* SpriteRegistry::Find(std::string_view name) {
    const Table& t = Sprites();
    auto it = t.find(name);
    return it == t.end() ? nullptr : it->second.get();
}

const Sprite* SpriteRegistry::Get(std::string_view name) {
    const Sprite* s = Find(name);
    if (!s) Debug::LogWarning("Sprite '{0}' not found", name);
    return s;
}

std::vector<const Sprite*> SpriteRegistry::All() {
    std::vector<const Sprite*> out;
    for (const auto& [name, s] : Sprites()) out.push_back(s.get());
    return out;
}

} // namespace engine
