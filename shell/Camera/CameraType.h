/*
 * Defines the three camera views and their texts, listed in value order; FollowPlayer also uses
 * the values as array indices.
 */
#pragma once
#include "shell/datas/EnumNames.h"

#include <array>
#include <cstdint>

namespace shell {

enum class CameraType : std::uint8_t { ThirdView = 0, FirstView = 1, TopView = 2 };

template <> struct EnumText<CameraType> {
    static std::span<const std::string_view> Names() {
        static constexpr std::array<std::string_view, 3> names{"ThirdView", "FirstView", "TopView"};
        return names;
    }
};

} // namespace shell
