#!/usr/bin/env python3
"""Prints the constants and tables of the calculator's exponential and
logarithm from mpmath at 400 bits:

    tools/accuracy/make_tables.py > core/extended_math/exponential_tables.h
    clang-format -i core/extended_math/exponential_tables.h

Each value is split into a head, the extended value nearest to it, and a tail,
the extended value nearest to the rest; some heads are cut shorter so that
their products with small whole numbers are exact.
"""
import mpmath

from table_literals import end_header, literal, pair, parts, rounded, start_header

mpmath.mp.prec = 400


def pair_rows(values):
    return "\n".join(f"    {pair(v)}," for v in values)


ln2 = mpmath.log(2)
start_header("make_tables.py", [['"core/extended_math/extended_pair.h"']])
print("// ln 2 / 256 in three parts; the first two have 40 bits, so that their")
print("// products with any reduction count below 2^24 are exact.")
c = parts(ln2 / 256, 3, 40, 40)
print(f"inline constexpr Extended kLn2By256[3] = {{{literal(c[0])}, {literal(c[1])}, {literal(c[2])}}};")
print(f"inline constexpr Extended k256ByLn2 = {literal(rounded(256 / ln2))};\n")
print("// ln 2 in three parts; the first has 48 bits, so that its product with any")
print("// binary exponent of an extended value is exact.")
c = parts(ln2, 3, 48)
print(f"inline constexpr Extended kLn2[3] = {{{literal(c[0])}, {literal(c[1])}, {literal(c[2])}}};")
c = parts(1 / ln2, 2)
print(f"inline constexpr ExtendedPair kInverseLn2 = {{{literal(c[0])}, {literal(c[1])}}};\n")
print("// 2^(j/256) for j = 0 … 255.")
print("inline constexpr ExtendedPair kTwoToJBy256[256] = {")
print(pair_rows([mpmath.power(2, mpmath.mpf(j) / 256) for j in range(256)]))
print("};\n")
print("// The same rounded to 32 bits, whose products with 32-bit values are exact.")
print("inline constexpr Extended kTwoToJBy256Head[256] = {")
print("\n".join(f"    {literal(rounded(mpmath.power(2, mpmath.mpf(j) / 256), 32))}," for j in range(256)))
print("};\n")
print("// ln(j/256) for j = 181 … 362, the points of [√½, √2] the logarithm reduces to.")
print("inline constexpr int kFirstLogPoint = 181;")
print("inline constexpr ExtendedPair kLnOfPoint[182] = {")
print(pair_rows([mpmath.log(mpmath.mpf(j) / 256) for j in range(181, 363)]))
print("};\n")
print("// 256/j rounded to 24 bits for the same j, whose products with 32-bit")
print("// values are exact, and −ln of each.")
inverses = [rounded(mpmath.mpf(256) / j, 24) for j in range(181, 363)]
print("inline constexpr Extended kInverseOfPoint[182] = {")
print("\n".join(f"    {literal(v)}," for v in inverses))
print("};\n")
print("inline constexpr ExtendedPair kLnOfPointFromInverse[182] = {")
print(pair_rows([-mpmath.log(v) for v in inverses]))
print("};\n")
print(f"inline constexpr Extended kInverseLn2Head = {literal(rounded(1 / ln2, 32))};\n")
print("// 1/n! for n = 0 … 13, the Taylor coefficients of the exponential.")
print("inline constexpr ExtendedPair kInverseFactorial[14] = {")
print(pair_rows([1 / mpmath.factorial(n) for n in range(14)]))
print("};\n")
print("// (-1)^(n+1)/n for n = 1 … 16, the coefficients of ln(1 + t).")
print("inline constexpr ExtendedPair kLogSeries[17] = {")
print("    {0.0L, 0.0L},")
print(pair_rows([mpmath.mpf((-1) ** (n + 1)) / n for n in range(1, 17)]))
print("};\n")
end_header()
