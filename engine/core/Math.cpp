/*
 * Implements the scalar, rotation and vector helpers that are too long to sit inline or need glm
 * calls. Angles come in and go out in degrees and turn into radians only around glm and
 * trigonometric calls. Near-zero vectors mostly lead to a fixed fallback, such as identity or
 * zero, instead of a division by a tiny length. Nothing is stored between calls; SmoothDamp's
 * running velocity belongs to the caller.
 */
#include "engine/core/Math.h"

namespace engine {

float Mathf::MoveTowards(float cur, float target, float maxDelta) {
    // Landing exactly on the target prevents overshoot: with maxDelta 3, 8 towards 10 gives 10,
    // and 0 towards 10 gives 3. A negative maxDelta moves away from the target.
    if (std::fabs(target - cur) <= maxDelta) return target;
    return cur + Sign(target - cur) * maxDelta;
}

float Mathf::PingPong(float t, float length) {
    // Folds a sawtooth of twice the length into a triangle wave: t = 7 with length 5 stays 7 after
    // Repeat, then 5 - |7 - 5| = 3.
    t = Repeat(t, length * 2.f);
    return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    // Gives the shortest signed turn: 350 to 10 is -340, which wraps to 20, and 10 to 350 is 340,
    // which becomes -20. Exactly 180 stays positive.
    float d = Repeat(target - current, 360.f);
    if (d > 180.f) d -= 360.f;
    return d;
}

// The result is not wrapped: from 350 to 10 at t = 1 it is 370.
float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
    // The lower bound keeps the division below finite when smoothTime is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float original = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the remaining distance limits the speed; the target is then moved to match, and the
    // real one is kept in `original`.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True when the step reached or passed the real target, from either side. The value then stops
    // on it and the velocity becomes zero, so it does not swing back.
    if ((original - current > 0.f) == (output > original)) {
        output = original;
        velocity = deltaTime > 0 ? (output - original) / deltaTime : 0.f;
    }
    return output;
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance is a millionth of the larger magnitude, so 1000 and 1000.0005 match. The tiny
    // Epsilon term lets 0 equal 0, since the comparison is strict.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.f);
}

Quaternion Euler(float x, float y, float z) {
    const Quaternion qx = glm::angleAxis(x * Mathf::Deg2Rad, Vector3(1, 0, 0));
    const Quaternion qy = glm::angleAxis(y * Mathf::Deg2Rad, Vector3(0, 1, 0));
    const Quaternion qz = glm::angleAxis(z * Mathf::Deg2Rad, Vector3(0, 0, 1));
    // The rightmost factor acts first. EulerAngles undoes exactly this order, so the two must
    // change together.
    return qy * qx * qz;
}

static float Wrap360(float a) {
    float r = std::fmod(a, 360.f);
    if (r < 0.f) r += 360.f;
    // Rounding noise just below zero would otherwise read as almost 360 instead of 0.
    if (r >= 360.f - 1e-4f) r = 0.f;
    return r;
}

Vector3 EulerAngles(const Quaternion& qIn) {
    // Inverse of q = qy * qx * qz: the rotation matrix's third column gives yaw and pitch, roll from the rest.
    const Quaternion q = glm::normalize(qIn);
    const glm::mat3 m = glm::mat3_cast(q);
    // m[col][row]; forward = m[2], up = m[1], right = m[0]
    float sinPitch = -m[2][1];
    // Rounding can push the value slightly past 1, where asin returns NaN.
    sinPitch = std::clamp(sinPitch, -1.f, 1.f);
    float pitch = std::asin(sinPitch);
    float yaw, roll;
    // Beyond roughly 89.7 degrees of pitch, yaw and roll turn about nearly the same axis and
    // cannot be told apart.
    if (std::fabs(sinPitch) < 0.99999f) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put everything in yaw.
        yaw = std::atan2(-m[0][2], m[0][0]);
        roll = 0.f;
    }
    return {Wrap360(pitch * Mathf::Rad2Deg), Wrap360(yaw * Mathf::Rad2Deg), Wrap360(roll * Mathf::Rad2Deg)};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const float len = glm::length(axis);
    if (len < 1e-9f) return Quat::identity;
    return glm::angleAxis(degrees * Mathf::Deg2Rad, axis / len);
}

Quaternion LookRotation(const Vector3& forwardIn, const Vector3& upIn) {
    const float len = glm::length(forwardIn);
    if (len < 1e-9f) return Quat::identity;
    const Vector3 f = forwardIn / len;
    Vector3 r = glm::cross(upIn, f);
    // Also catches a zero up vector.
    if (glm::length(r) < 1e-6f) {
        // Forward parallel to up: pick any perpendicular right.
        r = glm::cross(std::fabs(f.y) < 0.99f ? Vector3(0, 1, 0) : Vector3(1, 0, 0), f);
    }
    r = glm::normalize(r);
    // Recomputed so the three axes are perpendicular; upIn only settles the roll about forward.
    const Vector3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = Normalized(from), b = Normalized(to);
    // Normalized returns zero for tiny vectors, which have no direction to rotate from or to.
    if (glm::length(a) < 1e-9f || glm::length(b) < 1e-9f) return Quat::identity;
    return glm::rotation(a, b);
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) { return glm::slerp(a, b, Mathf::Clamp01(t)); }

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    // q and -q are the same rotation; flipping the sign makes the blend take the shorter way.
    Quaternion bb = glm::dot(a, b) < 0.f ? -b : b;
    return glm::normalize(Quaternion(a.w + (bb.w - a.w) * t, a.x + (bb.x - a.x) * t, a.y + (bb.y - a.y) * t,
                                     a.z + (bb.z - a.z) * t));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // The dot product is the cosine of half the angle, hence the doubling: a quarter turn gives
    // 0.7071, then 45, then 90 degrees. Differences below about 0.16 degrees are reported as 0.
    float d = std::min(std::fabs(glm::dot(a, b)), 1.f);
    return d > 1.f - 1e-6f ? 0.f : std::acos(d) * 2.f * Mathf::Rad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    // Avoids dividing by zero and finishes the turn exactly on `to`. Otherwise 30 of 90 degrees
    // becomes a slerp fraction of 1/3.
    if (angle == 0.f) return to;
    return glm::slerp(from, to, std::min(1.f, maxDegrees / angle));
}

Quaternion Inverse(const Quaternion& q) { return glm::inverse(q); }

float Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }
float Distance(const Vector2& a, const Vector2& b) { return glm::length(a - b); }
float Magnitude(const Vector3& v) { return glm::length(v); }
float SqrMagnitude(const Vector3& v) { return glm::dot(v, v); }
Vector3 Normalized(const Vector3& v) {
    const float l = glm::length(v);
    return l > 1e-5f ? v / l : Vector3(0);
}
Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    const float l = glm::length(v);
    return l > maxLength && l > 0.f ? v * (maxLength / l) : v;
}
Vector3 MoveTowards(const Vector3& cur, const Vector3& target, float maxDelta) {
    const Vector3 d = target - cur;
    const float l = glm::length(d);
    if (l <= maxDelta || l == 0.f) return target;
    return cur + d / l * maxDelta;
}
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
// The normal may have any length, as dividing by dot(n, n) cancels it. For a near-zero normal this
// returns v and Project returns zero, so the two parts still add up to v.
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& n) {
    const float s = glm::dot(n, n);
    return s < 1e-12f ? v : v - n * (glm::dot(v, n) / s);
}
Vector3 Project(const Vector3& v, const Vector3& n) {
    const float s = glm::dot(n, n);
    return s < 1e-12f ? Vector3(0) : n * (glm::dot(v, n) / s);
}
float Angle(const Vector3& from, const Vector3& to) {
    const float d = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (d < 1e-15f) return 0.f;
    return std::acos(std::clamp(glm::dot(from, to) / d, -1.f, 1.f)) * Mathf::Rad2Deg;
}
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float a = Angle(from, to);
    // About +y, forward to right is +90 and right to forward is -90. Opposite vectors have no
    // cross product to give a sign and stay at +180.
    return glm::dot(axis, glm::cross(from, to)) < 0.f ? -a : a;
}
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float deltaTime, float maxSpeed) {
    // Each axis is eased on its own, so maxSpeed bounds the components and not the length of the
    // combined velocity.
    return {Mathf::SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime, maxSpeed),
            Mathf::SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime, maxSpeed),
            Mathf::SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime, maxSpeed)};
}
Vector3 Scale(const Vector3& a, const Vector3& b) { return a * b; }

Color Color::Lerp(const Color& a, const Color& b, float t) {
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Color::FromHex(unsigned rgba) {
    // Red is the top byte and alpha the lowest: 0xFF8000FF gives (1, 0.502, 0, 1).
    return {((rgba >> 24) & 0xff) / 255.f, ((rgba >> 16) & 0xff) / 255.f, ((rgba >> 8) & 0xff) / 255.f,
            (rgba & 0xff) / 255.f};
}

} // namespace engine
