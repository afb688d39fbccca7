/*
 * Fixes how large amounts are shown and the arbitrary-size integer beneath them. The first two
 * tests cover the text: when a number is written out, when it is shortened, and which unit
 * follows. The other two cover BigInteger on values past 64 bits, where carries, signs and
 * conversion limits matter.
 */
#include "framework/lib/BigInteger.h"
#include "framework/lib/MathUtils.h"
#include "framework/lib/NumberConverter.h"

#include <gtest/gtest.h>

using framework::BigInteger;
using framework::MathUtils;
using framework::NumberConverter;
using framework::NumberLengthType;

namespace {

// Dereferences the parse result unchecked, so pass only valid digits; malformed text goes to Parse
// directly.
BigInteger Big(const char* digits) {
    return *BigInteger::Parse(digits);
}

struct N0Case {
    BigInteger n;
    NumberLengthType length;
    const char* text;
};

TEST(NumberConverter, ToStringN0Table) {
    // The length type sets how many digits are written out before a unit takes over: 3 for Short,
    // 6 for Medium, 9 for Long, 12 for VeryLong. So 123456 is "123,456" as Medium but "123.45 K"
    // as Short. The sign does not count as a digit, and trailing zeros after the point are
    // dropped.
    const N0Case cases[] = {
        {0, NumberLengthType::Short, "0"},
        {123, NumberLengthType::Short, "123"},
        {1000, NumberLengthType::Short, "1 K"},
        {1200, NumberLengthType::Short, "1.2 K"},
        {1234, NumberLengthType::Short, "1.23 K"},
        {12345, NumberLengthType::Short, "12.34 K"},
        // Cut, not rounded: 123.456 shows as 123.45.
        {123456, NumberLengthType::Short, "123.45 K"},
        {1234567, NumberLengthType::Short, "1.23 M"},
        {999999999, NumberLengthType::Short, "999.99 M"},
        {1234, NumberLengthType::Medium, "1,234"},
        {123456, NumberLengthType::Medium, "123,456"},
        {1234567, NumberLengthType::Medium, "1.23 M"},
        {123456789, NumberLengthType::Long, "123,456,789"},
        {1234567890, NumberLengthType::Long, "1.23 B"},
        {999999999999, NumberLengthType::VeryLong, "999,999,999,999"},
        {1234567890123, NumberLengthType::VeryLong, "1.23 T"},
        {MathUtils::PowBigInt(10, 15), NumberLengthType::Short, "1 AA"},
        {MathUtils::PowBigInt(10, 18), NumberLengthType::Short, "1 BB"},
        {MathUtils::PowBigInt(10, 90), NumberLengthType::Short, "1 ZZ"},
        {MathUtils::PowBigInt(10, 93), NumberLengthType::Short, "1 AAA"},
        {-1234, NumberLengthType::Short, "-1.23 K"},
        {-123456, NumberLengthType::Medium, "-123,456"},
    };
    for (const N0Case& c : cases)
        EXPECT_EQ(NumberConverter::ToStringN0(c.n, c.length), c.text) << c.n.ToString();
}

TEST(NumberConverter, UnitsRunThroughLettersAfterTrillions) {
    // The number is the power of 1000. From 5 on, each 26 units add a letter: 30 is 25 past AA,
    // hence ZZ, then 31 starts again at AAA and 57 at AAAA.
    const std::pair<int, const char*> units[] = {{1, "K"},  {2, "M"},   {3, "B"},    {4, "T"},    {5, "AA"},
                                                 {6, "BB"}, {30, "ZZ"}, {31, "AAA"}, {57, "AAAA"}};
    for (auto [k, unit] : units)
        EXPECT_EQ(NumberConverter::GetUnit(k), unit) << k;
}

TEST(BigInteger, ArithmeticMatchesKnownValues) {
    EXPECT_EQ(MathUtils::PowBigInt(2, 100).ToString(), "1267650600228229401496703205376");
    EXPECT_EQ(MathUtils::PowBigInt(7, 0), BigInteger(1));
    EXPECT_EQ(MathUtils::PowBigInt(7, -3), BigInteger(1));
    EXPECT_EQ(MathUtils::PowBigInt(-3, 3), BigInteger(-27));

    // A 1 with 21 zeros, too big for 64 bits; taking 1 away borrows through every digit and leaves
    // 21 nines.
    const BigInteger a = Big("1000000000000000000000");
    EXPECT_EQ((a - 1).ToString(), "999999999999999999999");
    EXPECT_EQ((BigInteger(5) - a).ToString(), "-999999999999999999995");
    EXPECT_EQ((a * Big("-123456789123")).ToString(), "-123456789123000000000000000000000");
    EXPECT_EQ(a.DividePow10(20), BigInteger(10));
    // Flooring would give -2.
    EXPECT_EQ(Big("-1999").DividePow10(3), BigInteger(-1)); // toward zero
    EXPECT_EQ(a.DigitCount(), 22);
    EXPECT_LT(Big("-5"), Big("3"));
    EXPECT_GT(a, Big("999999999999999999999"));
}

TEST(BigInteger, ParseAndInt64Bounds) {
    EXPECT_EQ(Big("-000123").ToString(), "-123");
    EXPECT_EQ(Big("-0").ToString(), "0");
    EXPECT_FALSE(BigInteger::Parse("12a").has_value());
    EXPECT_FALSE(BigInteger::Parse("-").has_value());
    // The magnitude of INT64_MIN is one more than INT64_MAX, so it cannot be negated as an int64.
    // The same magnitude with a plus sign, INT64_MAX + 1, must convert to nothing, which makes the
    // limit depend on the sign.
    EXPECT_EQ(BigInteger(INT64_MIN).ToString(), "-9223372036854775808");
    EXPECT_EQ(BigInteger(INT64_MIN).ToInt64(), INT64_MIN);
    EXPECT_EQ(BigInteger(INT64_MAX).ToInt64(), INT64_MAX);
    EXPECT_FALSE((BigInteger(INT64_MAX) + 1).ToInt64().has_value());
}

} // namespace
