/*
 * Does sign-and-magnitude arithmetic on vectors of base 10^9 limbs. The public operations settle
 * the sign and leave the digit work to the magnitude helpers, which ignore it. Results that may
 * have gained leading zero limbs go through Trim, and zero is kept as an empty vector with no
 * negative flag. Comparison, equality and text output rely on that single form, so new code that
 * writes limbs_ must restore it.
 */
#include "framework/lib/BigInteger.h"

#include <algorithm>

namespace framework {

// 1234567890123 becomes the limbs 567890123 and 1234. Zero adds no limb.
BigInteger::BigInteger(std::int64_t value) {
    negative_ = value < 0;
    // Through the unsigned type so that the smallest int64 negates safely.
    std::uint64_t m = negative_ ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    while (m != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(m % kBase));
        m /= kBase;
    }
}

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    BigInteger r;
    // Cuts nine digits at a time from the end, so "12345678901" gives the limbs 345678901 and 12.
    for (std::size_t end = text.size(); end > 0;) {
        const std::size_t begin = end >= 9 ? end - 9 : 0;
        std::uint32_t limb = 0;
        for (std::size_t i = begin; i < end; ++i)
            limb = limb * 10 + static_cast<std::uint32_t>(text[i] - '0');
        r.limbs_.push_back(limb);
        end = begin;
    }
    // Leading zeros in the text can leave zero limbs on top; once they are trimmed, "-0" is plain
    // zero.
    r.Trim();
    r.negative_ = negative && !r.IsZero();
    return r;
}

// Squares b for each bit of the exponent and multiplies in the set bits: for 5 the result is b
// times b^4. An exponent of 0 or less gives 1.
BigInteger BigInteger::Pow(const BigInteger& base, int exponent) {
    BigInteger result = 1;
    BigInteger b = base;
    for (; exponent > 0; exponent >>= 1) {
        if (exponent & 1) result *= b;
        if (exponent > 1) b *= b;
    }
    return result;
}

std::string BigInteger::ToString() const {
    if (IsZero()) return "0";
    std::string s = negative_ ? "-" : "";
    s += std::to_string(limbs_.back());
    for (std::size_t i = limbs_.size() - 1; i-- > 0;) {
        const std::string part = std::to_string(limbs_[i]);
        // Lower limbs need their leading zeros: the limbs 5 and 1 print as "1000000005".
        s.append(9 - part.size(), '0');
        s += part;
    }
    return s;
}

BigInteger BigInteger::Abs() const {
    BigInteger r = *this;
    r.negative_ = false;
    return r;
}

int BigInteger::DigitCount() const {
    if (IsZero()) return 1;
    // Each limb below the top one stands for exactly nine digits.
    int n = static_cast<int>(limbs_.size() - 1) * 9;
    for (std::uint32_t top = limbs_.back(); top != 0; top /= 10)
        ++n;
    return n;
}

BigInteger BigInteger::DivideBy(std::uint32_t divisor, std::uint32_t* remainder) const {
    BigInteger q;
    q.limbs_.resize(limbs_.size());
    std::uint64_t rem = 0;
    for (std::size_t i = limbs_.size(); i-- > 0;) {
        // Long division from the top limb. rem is below the divisor, so cur fits in 64 bits and
        // each quotient digit stays below kBase.
        const std::uint64_t cur = rem * kBase + limbs_[i];
        q.limbs_[i] = static_cast<std::uint32_t>(cur / divisor);
        rem = cur % divisor;
    }
    q.Trim();
    q.negative_ = negative_ && !q.IsZero();
    // The remainder is that of the magnitude and carries no sign.
    if (remainder) *remainder = static_cast<std::uint32_t>(rem);
    return q;
}

BigInteger BigInteger::DividePow10(int digits) const {
    BigInteger r = *this;
    // Nine digits go per division by kBase: for 11 digits, one such pass and then a division by
    // 100.
    for (; digits >= 9 && !r.IsZero(); digits -= 9)
        r = r.DivideBy(kBase);
    if (digits > 0) {
        std::uint32_t d = 1;
        for (int i = 0; i < digits; ++i)
            d *= 10;
        r = r.DivideBy(d);
    }
    return r;
}

std::optional<std::int64_t> BigInteger::ToInt64() const {
    static const BigInteger kMin = BigInteger(INT64_MIN);
    static const BigInteger kMax = BigInteger(INT64_MAX);
    if (*this < kMin || *this > kMax) return std::nullopt;
    // Answered apart, because the magnitude of INT64_MIN is one more than an int64 can hold.
    if (*this == kMin) return INT64_MIN;
    std::int64_t m = 0;
    for (std::size_t i = limbs_.size(); i-- > 0;)
        m = m * kBase + limbs_[i];
    return negative_ ? -m : m;
}

BigInteger BigInteger::operator-() const {
    BigInteger r = *this;
    r.negative_ = !negative_ && !IsZero();
    return r;
}

// With unlike signs the smaller magnitude is taken from the larger, whose sign wins: 5 + -8
// computes 8 - 5 and gives -3.
BigInteger& BigInteger::operator+=(const BigInteger& o) {
    if (negative_ == o.negative_) {
        AddMagnitude(limbs_, o.limbs_);
    } else if (CompareMagnitude(limbs_, o.limbs_) >= 0) {
        SubtractMagnitude(limbs_, o.limbs_);
    } else {
        std::vector<std::uint32_t> m = o.limbs_;
        SubtractMagnitude(m, limbs_);
        limbs_ = std::move(m);
        negative_ = o.negative_;
    }
    Trim();
    if (IsZero()) negative_ = false;
    return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& o) {
    return *this += -o;
}

BigInteger& BigInteger::operator*=(const BigInteger& o) {
    if (IsZero() || o.IsZero()) return *this = BigInteger();
    // Products gather in a separate buffer, so squaring with b *= b still reads unchanged limbs.
    std::vector<std::uint64_t> acc(limbs_.size() + o.limbs_.size() + 1, 0);
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < o.limbs_.size(); ++j) {
            const std::uint64_t cur =
                acc[i + j] + static_cast<std::uint64_t>(limbs_[i]) * o.limbs_[j] + carry;
            acc[i + j] = cur % kBase;
            carry = cur / kBase;
        }
        for (std::size_t k = i + o.limbs_.size(); carry != 0; ++k) {
            const std::uint64_t cur = acc[k] + carry;
            acc[k] = cur % kBase;
            carry = cur / kBase;
        }
    }
    limbs_.assign(acc.begin(), acc.end());
    negative_ = negative_ != o.negative_;
    Trim();
    return *this;
}

std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
    if (a.negative_ != b.negative_)
        return a.negative_ ? std::strong_ordering::less : std::strong_ordering::greater;
    // With equal signs the magnitudes decide, reversed for negatives: -5 is less than -3 though 5
    // is greater.
    const int c = BigInteger::CompareMagnitude(a.limbs_, b.limbs_);
    const int signedC = a.negative_ ? -c : c;
    return signedC < 0 ? std::strong_ordering::less
                       : (signedC > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
}

int BigInteger::CompareMagnitude(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    // More limbs means a larger number only because top limbs are never zero.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

void BigInteger::AddMagnitude(std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    if (a.size() < b.size()) a.resize(b.size(), 0);
    std::uint32_t carry = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // At most 1999999999, which fits in 32 bits, so the carry is 0 or 1.
        std::uint32_t sum = a[i] + carry + (i < b.size() ? b[i] : 0);
        carry = sum >= kBase ? 1 : 0;
        a[i] = carry ? sum - kBase : sum;
        // With b used up and no carry, the higher limbs of a stay as they are.
        if (!carry && i >= b.size()) break;
    }
    if (carry) a.push_back(carry);
}

void BigInteger::SubtractMagnitude(std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::int64_t cur = static_cast<std::int64_t>(a[i]) - borrow - (i < b.size() ? b[i] : 0);
        // For 10^9 - 1 the low limb becomes 999999999 and the borrow empties the upper limb, which
        // the caller trims.
        borrow = cur < 0 ? 1 : 0;
        a[i] = static_cast<std::uint32_t>(cur < 0 ? cur + kBase : cur);
        if (!borrow && i >= b.size()) break;
    }
}

// Leaves negative_ alone, so callers clear it when the result is zero.
void BigInteger::Trim() {
    while (!limbs_.empty() && limbs_.back() == 0)
        limbs_.pop_back();
}

} // namespace framework
