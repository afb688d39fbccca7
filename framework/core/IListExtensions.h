#pragma once
#include "engine/core/Random.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace framework {

// List helpers on the engine's shared random source (Random::Range excludes its max).
struct IListExtensions {
    template <class T> static bool IsNullOrEmpty(const std::vector<T>* list) {
        return !list || list->empty();
    }
    template <class T> static bool IsNullOrEmpty(const std::vector<T>& list) { return list.empty(); }

    // Forward Fisher-Yates: element i swaps with one drawn from i..n-1.
    template <class List> static void Shuffle(List& ts) {
        const int n = static_cast<int>(ts.size());
        for (int i = 0; i + 1 < n; ++i) {
            const int j = engine::Random::Range(i, n);
            using std::swap;
            swap(ts[static_cast<std::size_t>(i)], ts[static_cast<std::size_t>(j)]);
        }
    }

    // Picks until one passes or `randomCountMax` picks were made (at least one), and returns the last
    // pick, which may fail the condition. An empty list gives T's default.
    template <class T, class Condition>
    static T GetRandomItemInList(const std::vector<T>& itemList, int randomCountMax,
                                 Condition&& selectCondition) {
        if (itemList.empty()) return T{};
        const int count = static_cast<int>(itemList.size());
        const T* picked = nullptr;
        int picks = 0;
        do {
            picked = &itemList[static_cast<std::size_t>(engine::Random::Range(0, count))];
            ++picks;
        } while (!selectCondition(*picked) && picks < randomCountMax);
        return *picked;
    }

    // Appends every element, duplicates included (the name promises more than it does).
    template <class T>
    static void AddRangeNoDuplicate(std::vector<T>& itemList, const std::vector<T>& addedList) {
        itemList.insert(itemList.end(), addedList.begin(), addedList.end());
    }

    // Appends each element not already in the list at that moment (a repeat in `addedList` goes in once).
    template <class T>
    static void AddRangeNoDuplicate2(std::vector<T>& itemList, const std::vector<T>& addedList) {
        for (const T& item : addedList) {
            bool present = false;
            for (const T& existing : itemList)
                if (existing == item) {
                    present = true;
                    break;
                }
            if (!present) itemList.push_back(item);
        }
    }

    // Keeps the last `maximumListCount` values: drops the oldest one when full, then appends.
    static void AddValueToList(std::vector<int>& itemList, int maximumListCount, bool isAddList, int value) {
        if (!isAddList) return;
        if (static_cast<int>(itemList.size()) >= maximumListCount && !itemList.empty())
            itemList.erase(itemList.begin());
        itemList.push_back(value);
    }
};

} // namespace framework
