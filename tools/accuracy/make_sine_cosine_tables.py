#!/usr/bin/env python3
"""Prints the tables of the calculator's sine and cosine from mpmath at 400
bits:

    tools/accuracy/make_sine_cosine_tables.py > core/extended_math/trigonometric_tables.h
    clang-format -i core/extended_math/trigonometric_tables.h

The Taylor coefficients of sin and cos at 0, and sin and cos at the points
k/32 of [0, 0.8125], each as a pair: the extended value nearest, then the
extended value nearest to the rest.
"""
import mpmath

from table_literals import end_header, pair, start_header

mpmath.mp.prec = 400
STEPS = 32
POINTS = 27  # k/32 up to 26/32, past the reduced argument's π/4


def series(name, count, first_power, comment):
    print(comment)
    print(f"inline constexpr std::array<ExtendedPair, {count}> {name} = {{{{")
    for k in range(1, count + 1):
        print(f"    {pair(mpmath.mpf(-1) ** k / mpmath.factorial(2 * k + first_power))},")
    print("}};\n")


start_header("make_sine_cosine_tables.py", [["<array>"], ['"core/extended_math/extended_pair.h"']])
series("kSineSeries", 17, 1, "// (-1)^k/(2k+1)! for k = 1, 2, …, 17.")
series("kCosineSeries", 18, 0, "// (-1)^k/(2k)! for k = 1, 2, …, 18.")
print("struct SineCosine {")
print("  ExtendedPair sine, cosine;")
print("};\n")
print(f"// sin(k/{STEPS}) and cos(k/{STEPS}) for k = 0, 1, …, {POINTS - 1}.")
print(f"inline constexpr int kSineCosineSteps = {STEPS};")
print(f"inline constexpr std::array<SineCosine, {POINTS}> kSineCosinePoints = {{{{")
for k in range(POINTS):
    c = mpmath.mpf(k) / STEPS
    print(f"    {{{pair(mpmath.sin(c))}, {pair(mpmath.cos(c))}}},")
print("}};\n")
end_header()
