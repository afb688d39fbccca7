#pragma once

namespace framework {

// Map helpers (the class name is spelled so). Work on std::map and std::unordered_map alike.
struct DictionaryExtenstions {
    // Adds the pair and returns true; a key already present leaves the map unchanged and returns false.
    template <class Map, class K, class V> static bool AddIfKeyNotPresent(Map& dict, K&& key, V&& value) {
        return dict.try_emplace(static_cast<K&&>(key), static_cast<V&&>(value)).second;
    }
    // Adds the pair, or overwrites the value of a present key.
    template <class Map, class K, class V> static void AddOrUpdate(Map& dict, K&& key, V&& value) {
        dict.insert_or_assign(static_cast<K&&>(key), static_cast<V&&>(value));
    }
    template <class Map, class K, class V> static bool TryAddKey(Map& dict, K&& key, V&& value) {
        return AddIfKeyNotPresent(dict, static_cast<K&&>(key), static_cast<V&&>(value));
    }
};

} // namespace framework
