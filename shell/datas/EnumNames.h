#pragma once
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace shell {

// The names of an enumeration's values, in value order from 0, as the game writes them (saves, analytics,
// asset keys). Each enumeration specialises EnumText with a static Names().
template <class E> struct EnumText;

// The value's name; empty for a value outside the table.
template <class E> std::string_view EnumName(E value) {
    const std::span<const std::string_view> names = EnumText<E>::Names();
    const auto i = static_cast<std::size_t>(value);
    return i < names.size() ? names[i] : std::string_view();
}

// The value with exactly this name, if any.
template <class E> std::optional<E> ParseEnum(std::string_view name) {
    const std::span<const std::string_view> names = EnumText<E>::Names();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

// Whether a stored number names a value of the enumeration.
template <class E> bool EnumInRange(long long number) {
    return number >= 0 && static_cast<std::size_t>(number) < EnumText<E>::Names().size();
}

} // namespace shell
