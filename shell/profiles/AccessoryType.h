/*
 * Numbers the outfit slots and pairs them with their names; saves keep the number, so existing
 * values must not move.
 */
#pragma once
#include "shell/datas/EnumNames.h"

#include <array>
#include <cstdint>

namespace shell {

// The outfit slots. Unit 0 of `Premium` is the normal body.
enum class AccessoryType : std::uint8_t {
    Premium = 0,
    Hair = 1,
    Hat = 2,
    Face = 3,
    Bag = 4,
    Shirt = 5,
    Trousers = 6,
    Skin = 7,
};
// Sizes the name table below, so it goes up with each slot added.
inline constexpr int kAccessoryTypeCount = 8;

template <> struct EnumText<AccessoryType> {
    static std::span<const std::string_view> Names() {
        static constexpr std::array<std::string_view, kAccessoryTypeCount> names{
            "Premium", "Hair", "Hat", "Face", "Bag", "Shirt", "Trousers", "Skin"};
        return names;
    }
};

} // namespace shell
