/*
 * Turns a big integer into a short text, either grouped digits or a value with a unit. ToStringN0
 * picks the form by digit count; the helpers then work on the absolute value and the sign is put
 * back in front.
 */
#include "framework/lib/NumberConverter.h"

namespace framework {

std::string NumberConverter::ToStringN0(const BigInteger& n, NumberLengthType lengthType) {
    // The sign is kept out of the digit count and the grouping ("-1,234", not "-,1234").
    const std::string digits = n.Abs().ToString();
    const std::string sign = n.IsNegative() ? "-" : "";
    // With Short, 999 stays in full and 1000 becomes "1 K".
    if (static_cast<int>(digits.size()) <= GetMaxLength(lengthType))
        return sign + FormatBigNumberWithComma(digits);
    return sign + FormatBigNumberToWord(n.Abs());
}

int NumberConverter::GetMaxLength(NumberLengthType lengthType) {
    switch (lengthType) {
    case NumberLengthType::Short:
        return 3;
    case NumberLengthType::Medium:
        return 6;
    case NumberLengthType::Long:
        return 9;
    case NumberLengthType::VeryLong:
        return 12;
    }
    return 3;
}

std::string NumberConverter::FormatBigNumberWithComma(const std::string& digits) {
    if (digits.size() <= 3) return digits;
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    // The first group takes the remainder, or three digits when there is none, so no comma leads:
    // 7 digits start with 1, 6 digits with 3.
    const std::size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out.append(digits, 0, lead);
    for (std::size_t i = lead; i < digits.size(); i += 3) {
        out += ',';
        out.append(digits, i, 3);
    }
    return out;
}

std::string NumberConverter::FormatBigNumberToWord(const BigInteger& n) {
    const int length = n.DigitCount();
    int k = length / 3;
    // Lengths divisible by three belong to the unit below: 6 digits give k = 2, lowered to 1, so
    // 123456 reads in K, not M.
    if (length % 3 == 0 && length > 5) --k;
    // Divided as an integer first, so the shown hundredths are cut, not rounded ("123.45 K" for 123456).
    const BigInteger a = n.DividePow10(3 * k - 2);
    const std::int64_t hundredths = a.ToInt64().value_or(0); // at most five digits
    std::string text = FormatBigNumberWithComma(std::to_string(hundredths / 100));
    if (const std::int64_t frac = hundredths % 100; frac != 0) {
        text += '.';
        text += static_cast<char>('0' + frac / 10);
        // A trailing zero is dropped: 1200 gives "1.2 K", while 1050 gives "1.05 K".
        if (frac % 10 != 0) text += static_cast<char>('0' + frac % 10);
    }
    return text + " " + GetUnit(k);
}

std::string NumberConverter::GetUnit(int k) {
    switch (k) {
    case 1:
        return "K";
    case 2:
        return "M";
    case 3:
        return "B";
    case 4:
        return "T";
    default:
        break;
    }
    if (k < 1) return "";
    // The letter is repeated once more after each 26 units: k = 30 gives m = 25, two Z; k = 31
    // gives m = 26, three A.
    const int m = k - 5;
    return std::string(static_cast<std::size_t>(m / baseCount + 2),
                       static_cast<char>(offset + m % baseCount));
}

} // namespace framework
