/*
 * Emptiness tests for sequences: a std::array is judged by N alone, and a raw pointer counts as
 * empty when null, whatever its length.
 */
#pragma once
#include <array>
#include <cstddef>
#include <span>

namespace framework {

struct ArrayAndListExtensions {
    template <class T> static bool IsNullOrEmpty(std::span<const T> array) { return array.empty(); }
    template <class T, std::size_t N> static bool IsNullOrEmpty(const std::array<T, N>&) { return N == 0; }
    template <class T> static bool IsNullOrEmpty(const T* array, std::size_t length) {
        return !array || length == 0;
    }
};

} // namespace framework
