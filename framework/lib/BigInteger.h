#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

// A signed integer of any size: enough arithmetic for number texts and powers (add, subtract, multiply,
// divide by a small divisor, compare, decimal text). Magnitude in base 10^9 limbs, least significant first.
class BigInteger {
public:
    BigInteger() = default;
    BigInteger(std::int64_t value); // NOLINT: converts like the built-in integers

    // Decimal text with an optional leading '-' or '+'; none for anything else.
    static std::optional<BigInteger> Parse(std::string_view text);
    static BigInteger Pow(const BigInteger& base, int exponent);

    std::string ToString() const;
    bool IsZero() const { return limbs_.empty(); }
    bool IsNegative() const { return negative_; }
    int Sign() const { return IsZero() ? 0 : (negative_ ? -1 : 1); }
    BigInteger Abs() const;
    // Number of decimal digits of the magnitude (1 for zero).
    int DigitCount() const;

    // Truncates toward zero, like the built-in division. The divisor must not be 0.
    BigInteger DivideBy(std::uint32_t divisor, std::uint32_t* remainder = nullptr) const;
    // Truncates toward zero: the value without its last `digits` decimal digits.
    BigInteger DividePow10(int digits) const;
    // The value when it fits, else none.
    std::optional<std::int64_t> ToInt64() const;

    BigInteger operator-() const;
    BigInteger& operator+=(const BigInteger& o);
    BigInteger& operator-=(const BigInteger& o);
    BigInteger& operator*=(const BigInteger& o);
    friend BigInteger operator+(BigInteger a, const BigInteger& b) { return a += b; }
    friend BigInteger operator-(BigInteger a, const BigInteger& b) { return a -= b; }
    friend BigInteger operator*(BigInteger a, const BigInteger& b) { return a *= b; }

    friend bool operator==(const BigInteger&, const BigInteger&) = default;
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b);

private:
    static constexpr std::uint32_t kBase = 1000000000u;
    static int CompareMagnitude(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b);
    static void AddMagnitude(std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b);
    // a -= b where |a| >= |b|.
    static void SubtractMagnitude(std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b);
    void Trim();

    std::vector<std::uint32_t> limbs_;
    bool negative_ = false; // never set for zero
};

} // namespace framework
