// Whole-number division rounded to the nearest, halves to the even
// neighbour (12.5 gives 12, 13.5 gives 14): the rounding the fades' alphas
// and the info panel's point size are fixed with, one rule for both.
#pragma once

// numerator >= 0, denominator > 0.
constexpr int RoundHalfEven(int numerator, int denominator) {
    const int whole = numerator / denominator;
    const int twiceRest = 2 * (numerator % denominator);
    if (twiceRest > denominator || (twiceRest == denominator && whole % 2 != 0)) return whole + 1;
    return whole;
}
