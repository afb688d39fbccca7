/*
 * Gives the engine its shared maths vocabulary: glm types under engine names, axis constants,
 * scalar helpers, and small value types for colours, rays and rectangles. Short helpers are inline
 * here and the rest are defined in Math.cpp. Angles are in degrees throughout the interface.
 * Interpolation clamps t to 0..1 except in the variants named Unclamped.
 */
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

// Axes: +x right, +y up, +z forward. One Euler convention everywhere (saves included): degrees, yaw about y,
// pitch about x, roll about z, applied Z then X then Y; read back in [0, 360).
namespace Vec3 {
inline constexpr Vector3 zero{0, 0, 0};
inline constexpr Vector3 one{1, 1, 1};
inline constexpr Vector3 up{0, 1, 0};
inline constexpr Vector3 down{0, -1, 0};
inline constexpr Vector3 right{1, 0, 0};
inline constexpr Vector3 left{-1, 0, 0};
inline constexpr Vector3 forward{0, 0, 1};
inline constexpr Vector3 back{0, 0, -1};
} // namespace Vec3

namespace Quat {
// The w component comes first, so this is no rotation rather than a half turn about x.
inline const Quaternion identity{1, 0, 0, 0};
}

struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.f;
    static constexpr float Rad2Deg = 180.f / PI;
    // The smallest positive float, far too small to serve as a tolerance by itself; Approximately
    // does the scaling.
    static constexpr float Epsilon = 1.401298e-45f;
    static constexpr float Infinity = INFINITY;

    // NaN fails both comparisons and comes out unchanged.
    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Equal ends give 0 instead of a division by zero. Reversed ends work: from 10 to 0, the value
    // 2.5 gives 0.75.
    static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.f; }
    static float MoveTowards(float cur, float target, float maxDelta);
    // Flooring wraps negative input upwards, so -30 with length 360 gives 330 where fmod would
    // give -30. The length must be above zero. The clamp absorbs rounding, which means the result
    // can occasionally equal the length itself.
    static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.f, length); }
    static float PingPong(float t, float length);
    static float DeltaAngle(float current, float target);
    static float LerpAngle(float a, float b, float t);
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                            float maxSpeed = Infinity);
    // Zero counts as positive, so the result is never 0.
    static float Sign(float v) { return v >= 0.f ? 1.f : -1.f; }
    static bool Approximately(float a, float b);
    // Banker's rounding, as the platform's Round does.
    static float Round(float v) { return std::nearbyint(v); }
    // Halves go to the even neighbour in the default rounding mode: 0.5 gives 0, 1.5 and 2.5 both
    // give 2. As with the two conversions below, the value must fit an int.
    static int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
    // Differs from a plain cast for negative values: -1.5 gives -2, where the cast gives -1.
    static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
    static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
};

// Quaternion and vector helpers with the platform's semantics.
Quaternion Euler(float x, float y, float z);
inline Quaternion Euler(const Vector3& e) { return Euler(e.x, e.y, e.z); }
// The angles may differ from those passed to Euler while describing the same rotation: a pitch of
// -30 reads back as 330, and a pitch of 120 comes back as 60 with yaw and roll turned by 180.
Vector3 EulerAngles(const Quaternion& q); // each component in [0, 360)
Quaternion AngleAxis(float degrees, const Vector3& axis);
// The result turns +z onto `forward`, which may have any length; a near-zero one gives identity.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vec3::up);
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
// Stops at `to` when the remaining angle is smaller than maxDegrees.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
float Angle(const Quaternion& a, const Quaternion& b);
Quaternion Inverse(const Quaternion& q);

float Distance(const Vector3& a, const Vector3& b);
float Magnitude(const Vector3& v);
float SqrMagnitude(const Vector3& v);
Vector3 Normalized(const Vector3& v); // zero for tiny vectors
Vector3 ClampMagnitude(const Vector3& v, float maxLength);
Vector3 MoveTowards(const Vector3& cur, const Vector3& target, float maxDelta);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal);
Vector3 Project(const Vector3& v, const Vector3& onNormal);
float Angle(const Vector3& from, const Vector3& to);
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
// `velocity` is both input and output: pass the same variable on every step of one movement,
// normally starting from zero.
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float deltaTime, float maxSpeed = Mathf::Infinity);
Vector3 Scale(const Vector3& a, const Vector3& b);
float Distance(const Vector2& a, const Vector2& b);

struct Color {
    // Alpha defaults to 1, so a default colour is opaque black, unlike clear().
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static Color Lerp(const Color& a, const Color& b, float t);
    static Color FromHex(unsigned rgba);
    // Compares floats exactly, so a blended colour may differ from a constant in its last bits.
    bool operator==(const Color&) const = default;
};

// A half-line from `origin` along `direction` (normalised on construction).
struct Ray {
    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1};
    Ray() = default;
    // A unit direction makes GetPoint's argument a true distance: direction (0, 0, 5) is stored as
    // (0, 0, 1), and GetPoint(2) lies 2 units from the origin. A near-zero direction is stored as
    // zero, which leaves every point at the origin. Assigning the field directly skips this step.
    Ray(const Vector3& o, const Vector3& d) : origin(o), direction(Normalized(d)) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
    // The minimum edges are inside and the maximum edges outside, so rectangles that share an edge
    // never both claim a point on it. With a zero or negative size nothing is contained.
    bool Contains(const Vector2& p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

} // namespace engine
