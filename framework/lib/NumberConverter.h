#pragma once
#include "framework/lib/BigInteger.h"
#include "framework/lib/NumberLengthType.h"

#include <string>

namespace framework {

// Number texts for big amounts: "1,234" while the number fits the length, else "1.23 M", "123.45 K",
// then letter units "AA".."ZZ", "AAA"...
class NumberConverter {
public:
    static constexpr int baseCount = 26;
    static constexpr int offset = 65;

    static std::string ToStringN0(const BigInteger& n, NumberLengthType lengthType);

    // Digits written in full for the length: 3, 6, 9 or 12.
    static int GetMaxLength(NumberLengthType lengthType);
    // "1234567" -> "1,234,567"; three characters or fewer come back unchanged.
    static std::string FormatBigNumberWithComma(const std::string& digits);
    static std::string FormatBigNumberToWord(const BigInteger& n);
    // 1 "K", 2 "M", 3 "B", 4 "T", 5 "AA" ... 30 "ZZ", 31 "AAA".
    static std::string GetUnit(int k);
};

} // namespace framework
