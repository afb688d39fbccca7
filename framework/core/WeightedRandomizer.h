#pragma once
#include "engine/core/Random.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace framework {

template <class T> struct WeightedChance {
    WeightedChance(T value, int weight) : Value(std::move(value)), Weight(weight) {}
    T Value;
    int Weight;
    float AdjustedWeight = 0; // cumulative weight up to and including this entry
};

// Draws values with probability weight / total weight, on the engine's shared random source.
template <class T> class WeightedRandomizer {
public:
    // A non-zero seed reseeds the shared generator, which changes the draws of the whole program.
    WeightedRandomizer(int maxValue, int seed) {
        elementList.reserve(static_cast<std::size_t>(maxValue > 0 ? maxValue : 0));
        if (seed != 0) engine::Random::InitState(static_cast<std::uint32_t>(seed));
    }

    void SetSeed(int /*seed*/) {}
    // totalWeight keeps its value until the next AddOrUpdateValue.
    void ClearElementList() { elementList.clear(); }

    void AddOrUpdateValue(const T& value, int weight) {
        if (WeightedChance<T>* entry = TryGetValue(value))
            entry->Weight = weight;
        else
            elementList.emplace_back(value, weight);
        AdjustWeight();
    }

    int GetWeight(const T& value) const {
        const WeightedChance<T>* entry = const_cast<WeightedRandomizer*>(this)->TryGetValue(value);
        return entry ? entry->Weight : 0;
    }

    // The first entry whose cumulative weight exceeds a draw from 0 to totalWeight - 1; T's default if none.
    T GetRandom() const {
        const int r = engine::Random::Range(0, totalWeight);
        for (const auto& entry : elementList)
            if (entry.AdjustedWeight > static_cast<float>(r)) return entry.Value;
        return T{};
    }

    const std::vector<WeightedChance<T>>& ElementList() const { return elementList; }
    int TotalWeight() const { return totalWeight; }

private:
    WeightedChance<T>* TryGetValue(const T& value) {
        for (auto& entry : elementList)
            if (entry.Value == value) return &entry;
        return nullptr;
    }
    void AdjustWeight() {
        totalWeight = 0;
        for (auto& entry : elementList) {
            totalWeight += entry.Weight;
            entry.AdjustedWeight = static_cast<float>(totalWeight);
        }
    }

    std::vector<WeightedChance<T>> elementList;
    int totalWeight = 0;
};

} // namespace framework
