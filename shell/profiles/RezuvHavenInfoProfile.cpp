/*
 * Converts a furniture record between its fields and one line of text. Parse cuts the line at its
 * commas, then the vectors at their colons, and gives a record only when every part reads
 * completely. Writing rounds to hundredths, so a record read back can differ slightly from the
 * transform it came from.
 */
#include "shell/profiles/RezuvHavenInfoProfile.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace shell {
namespace {

std::optional<float> ParseNumber(std::string_view text) {
    float v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // std::from_chars also reads "inf" and "nan", which must not reach a transform.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<engine::Vector3> ParseVector(std::string_view text) {
    float parts[3];
    for (int i = 0; i < 3; ++i) {
        const std::size_t colon = text.find(':');
        // The first two numbers need a colon after them and the third must have none: "1:2" fails
        // at the second number, "1:2:3:4" at the third.
        if ((i < 2) == (colon == std::string_view::npos)) return std::nullopt;
        const auto v = ParseNumber(text.substr(0, colon));
        if (!v) return std::nullopt;
        parts[i] = *v;
        if (i < 2) text.remove_prefix(colon + 1);
    }
    return engine::Vector3{parts[0], parts[1], parts[2]};
}

std::string FormatVector(const engine::Vector3& v) {
    return RezuvHavenInfoProfile::FormatComponent(v.x) + ':' + RezuvHavenInfoProfile::FormatComponent(v.y) +
           ':' + RezuvHavenInfoProfile::FormatComponent(v.z);
}

} // namespace

std::string RezuvHavenInfoProfile::FormatComponent(float value) {
    const float hundredths = std::nearbyint(value * 100.f); // the default rounding: ties to even
    // Divided in double so that 15 digits print cleanly: 0.125 becomes 12.5, then 12, then "0.12",
    // where a float quotient would print 0.119999997317791.
    double v = static_cast<double>(hundredths) / 100.0;
    if (v == 0) v = 0; // no "-0"
    return fmt::format("{:.15g}", v);
}

std::optional<RezuvHavenInfoProfile> RezuvHavenInfoProfile::Parse(std::string_view text) {
    std::string_view fields[5];
    for (int i = 0; i < 5; ++i) {
        const std::size_t comma = text.find(',');
        // The same rule as in ParseVector, with four commas for five fields.
        if ((i < 4) == (comma == std::string_view::npos)) return std::nullopt;
        fields[i] = text.substr(0, comma);
        if (i < 4) text.remove_prefix(comma + 1);
    }
    RezuvHavenInfoProfile r;
    const auto [end, ec] = std::from_chars(fields[0].data(), fields[0].data() + fields[0].size(), r.Key);
    if (ec != std::errc() || end != fields[0].data() + fields[0].size()) return std::nullopt;
    const auto type = ParseEnum<Interior>(fields[1]);
    const auto p = ParseVector(fields[2]), q = ParseVector(fields[3]), s = ParseVector(fields[4]);
    if (!type || !p || !q || !s) return std::nullopt;
    r.Type = *type;
    r.position = *p;
    r.rotation = *q;
    r.scale = *s;
    return r;
}

RezuvHavenInfoProfile::RezuvHavenInfoProfile(std::string_view text) {
    // On failure the member defaults stay: key 0, kind None, scale 1.
    if (auto r = Parse(text)) *this = *r;
}

std::string RezuvHavenInfoProfile::ToJon() const {
    return std::to_string(Key) + ',' + std::string(EnumName(Type)) + ',' + FormatVector(position) + ',' +
           FormatVector(rotation) + ',' + FormatVector(scale);
}

} // namespace shell
