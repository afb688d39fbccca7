#pragma once
#include "framework/lib/BigInteger.h"

namespace framework {

struct MathUtils {
    // f to the power p; 1 for p of 0 or less.
    static BigInteger PowBigInt(int f, int p) { return p <= 0 ? BigInteger(1) : BigInteger::Pow(f, p); }
};

} // namespace framework
