#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"

#include <cstdint>
#include <random>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace framework {

// Children, build indices, instantiation and two list operations for scene code.
class SceneObjectUtils {
public:
    // Destroys every direct child of `parent` at the end of the frame.
    static void ClearAllChild(engine::Transform* parent);

    // The build index of the first scene whose file name (without folders or extension) is `sceneName`;
    // -1, with a warning, when there is none.
    static int GetSceneIndexByName(std::string_view sceneName);

    // Builds the template as a child of `parent`; returns the copy's T (GameObject for the object itself).
    template <class T = engine::GameObject>
    static T* CreateChild(engine::Transform* parent, std::string_view templateObject) {
        engine::GameObject* go = engine::Instantiate(templateObject, parent);
        if constexpr (std::is_same_v<T, engine::GameObject>)
            return go;
        else
            return go ? go->GetComponent<T>() : nullptr;
    }

    // Backward Fisher-Yates on this class's own generator (seeded from the clock), not the shared one.
    template <class List> static void Shuffle(List& list) {
        std::size_t n = list.size();
        while (n > 1) {
            const std::size_t k = std::uniform_int_distribution<std::size_t>(0, n - 1)(rng());
            --n;
            using std::swap;
            swap(list[k], list[n]);
        }
    }

    // Moves every element equal to `hexType` to the end, walking from the back: the others keep their
    // order, the moved ones end up reversed.
    template <class T> static void MoveHexTypeToEnd(std::vector<T>& list, const T& hexType) {
        for (std::size_t i = list.size(); i-- > 0;) {
            if (list[i] == hexType) {
                T moved = std::move(list[i]);
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                list.push_back(std::move(moved));
            }
        }
    }

private:
    static std::mt19937& rng();
};

// The name the modes use for it.
using GameObjectUtils = SceneObjectUtils;

} // namespace framework
