/*
 * Gives each tweenable type a tag and a pair of conversions to and from Vector4, so one four-float
 * form can carry them all. Pack() zeroes the channels a type lacks, and Unpack() reads back just
 * the channels that type uses. Tweens::To() picks the specialisation by the getter's decayed
 * return type.
 */
#pragma once
// Packing of the tweenable value types into the four floats a tween holds.
#include "engine/core/Math.h"
#include "engine/tween/TweenData.h"

#include <cmath>
#include <type_traits>

namespace engine::detail {

// Has no general definition, so a type without a specialisation stays incomplete; IsTweenable
// relies on that.
template <class T> struct TweenValueTraits;

template <> struct TweenValueTraits<float> {
    static constexpr TweenValueType type = TweenValueType::Float;
    static Vector4 Pack(float v) { return {v, 0, 0, 0}; }
    static float Unpack(const Vector4& v) { return v.x; }
};
template <> struct TweenValueTraits<int> {
    static constexpr TweenValueType type = TweenValueType::Int;
    static Vector4 Pack(int v) { return {static_cast<float>(v), 0, 0, 0}; }
    // Rounds before the cast because a cast alone drops the fraction: 2.9 would become 2 instead
    // of 3.
    static int Unpack(const Vector4& v) { return static_cast<int>(std::nearbyint(v.x)); } // half to even
};
template <> struct TweenValueTraits<Vector2> {
    static constexpr TweenValueType type = TweenValueType::Vector2;
    static Vector4 Pack(const Vector2& v) { return {v.x, v.y, 0, 0}; }
    static Vector2 Unpack(const Vector4& v) { return {v.x, v.y}; }
};
template <> struct TweenValueTraits<Vector3> {
    static constexpr TweenValueType type = TweenValueType::Vector3;
    static Vector4 Pack(const Vector3& v) { return {v.x, v.y, v.z, 0}; }
    static Vector3 Unpack(const Vector4& v) { return {v.x, v.y, v.z}; }
};
template <> struct TweenValueTraits<Vector4> {
    static constexpr TweenValueType type = TweenValueType::Vector4;
    static Vector4 Pack(const Vector4& v) { return v; }
    static Vector4 Unpack(const Vector4& v) { return v; }
};
template <> struct TweenValueTraits<Color> {
    static constexpr TweenValueType type = TweenValueType::Color;
    static Vector4 Pack(const Color& c) { return {c.r, c.g, c.b, c.a}; }
    static Color Unpack(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }
};
template <> struct TweenValueTraits<Quaternion> {
    static constexpr TweenValueType type = TweenValueType::Quaternion;
    static Vector4 Pack(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
    static Quaternion Unpack(const Vector4& v) {
        Quaternion q;
        q.x = v.x;
        q.y = v.y;
        q.z = v.z;
        q.w = v.w;
        return q;
    }
};

// Chosen when `TweenValueTraits<T>::type` cannot be named, since that substitution failure just
// discards the specialisation below. The match is on the exact type, so `const float` or `float&`
// gives false unless decayed first.
template <class T, class = void> struct IsTweenable : std::false_type {};
template <class T>
struct IsTweenable<T, std::void_t<decltype(TweenValueTraits<T>::type)>> : std::true_type {};

} // namespace engine::detail
