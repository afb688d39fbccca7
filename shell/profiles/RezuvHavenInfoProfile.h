#pragma once
#include "shell/profiles/Interior.h"

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>

namespace shell {

// One placed piece of craft haven furniture. Its record text is the key, the kind's name, then position,
// rotation (Euler degrees) and scale, each as three numbers joined by ':' (rounded to two decimals, '.'
// as the decimal mark whatever the locale), the five parts joined by ',':
// "3,table_2,1.5:0:-2.25,0:90:0,1:1:1".
class RezuvHavenInfoProfile {
public:
    RezuvHavenInfoProfile() = default;
    // Reads a record text; an unreadable one leaves the record empty (see Parse).
    explicit RezuvHavenInfoProfile(std::string_view text);
    // The record of a text, or none when it does not have five well-formed fields.
    static std::optional<RezuvHavenInfoProfile> Parse(std::string_view text);

    std::string ToJon() const;
    // A component as the record writes it: x * 100 in single precision, rounded half to even, / 100.
    static std::string FormatComponent(float value);

    int Key = 0;
    Interior Type = Interior::None;
    engine::Vector3 position{0, 0, 0};
    engine::Vector3 rotation{0, 0, 0};
    engine::Vector3 scale{1, 1, 1};
};

} // namespace shell
