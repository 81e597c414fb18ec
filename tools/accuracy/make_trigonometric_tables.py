#!/usr/bin/env python3
"""Prints the tables and constants of the calculator's arctangent and arcsine
from mpmath at 400 bits:

    tools/accuracy/make_trigonometric_tables.py > core/extended_math/inverse_trigonometric_tables.h
    clang-format -i core/extended_math/inverse_trigonometric_tables.h

For each table point c (k/64 for the arctangent, up to 1; k/128 for the
arcsine, up to 3/4, where the series' terms shrink more slowly): f(c) and
f'(c) as pairs (the extended value nearest, then the extended value nearest to
the rest), f'(c)'s extended value cut into halves of 32 bits, and the Taylor
coefficients f^(n)(c)/n! for n = 2 … 4 as extended values and n = 5 … 12 as
doubles, from exact recurrences for the series of the derivative:
1/(1 + (c + h)²) for the arctangent, (1 − (c + h)²)^(-1/2) for the arcsine.
Then, for the careful pass, atan at the points k/32 up to 1 and the Taylor
coefficients of atan at 0 as pairs, and π/2 and π as pairs.
"""
import mpmath

from table_literals import end_header, literal, pair, rounded, start_header

mpmath.mp.prec = 400
TERMS = 13  # f(c), f'(c) and 11 more coefficients


def power_series(w, alpha, count):
    """The first count coefficients of w(h)^alpha, w given by its coefficients."""
    g = [w[0] ** alpha]
    for n in range(1, count):
        total = sum(((alpha + 1) * k - n) * w[k] * g[n - k] for k in range(1, min(n, len(w) - 1) + 1))
        g.append(total / (n * w[0]))
    return g


def coefficients(value, derivative_base, c):
    """f(c) and the Taylor coefficients of f at c, f' = derivative_base^(-1 or -1/2)."""
    derivative = power_series(*derivative_base(c), TERMS - 1)
    return [value(c)] + [d / (n + 1) for n, d in enumerate(derivative)]


def arctangent(c):
    return coefficients(mpmath.atan, lambda c: ([1 + c * c, 2 * c, mpmath.mpf(1)], -1), c)


def arcsine(c):
    return coefficients(mpmath.asin, lambda c: ([1 - c * c, -2 * c, mpmath.mpf(-1)], mpmath.mpf(-0.5)), c)


def table(name, points, steps, function, comment):
    print(comment)
    print(f"inline constexpr TaylorPoint {name}[{points}] = {{")
    for k in range(points):
        a = function(mpmath.mpf(k) / steps)
        rest = ", ".join(literal(rounded(x)) for x in a[2:5])
        tail = ", ".join(float(x).hex() for x in a[5:])
        slope = rounded(a[1])
        m, e = mpmath.frexp(slope) if slope != 0 else (mpmath.mpf(0), 0)
        slope_high = mpmath.ldexp(mpmath.floor(mpmath.ldexp(m, 32)), e - 32) if slope != 0 else slope
        halves = f"{{{literal(slope_high)}, {literal(slope - slope_high)}}}"
        print(f"    {{{pair(a[0])}, {pair(a[1])}, {halves}, {{{rest}}}, {{{tail}}}}},")
    print("};\n")


# The series agree with mpmath's own derivatives.
for c in (mpmath.mpf(3) / 64, mpmath.mpf(31) / 64):
    for f, a in ((mpmath.atan, arctangent(c)), (mpmath.asin, arcsine(c))):
        for n in range(1, 5):
            assert abs(a[n] - mpmath.diff(f, c, n) / mpmath.factorial(n)) < mpmath.mpf(10) ** -40

start_header("make_trigonometric_tables.py", [["<array>"], ['"core/extended_math/extended_pair.h"']])
print("// f(c) + f'(c)·h + Σ rest[n - 2]·h^n for n = 2 … 4 + Σ tail[n - 5]·h^n for")
print("// n = 5 … 12: f near the point c. The tail's terms are under 2^-30 of f, so")
print("// doubles carry them closely enough.")
print("struct TaylorPoint {")
print("  ExtendedPair value;")
print("  ExtendedPair slope;")
print("  // The slope's extended value cut into halves of 32 bits, for exact products.")
print("  ExtendedPair slopeHalves;")
print("  std::array<Extended, 3> rest;")
print(f"  std::array<double, {TERMS - 5}> tail;")
print("};\n")
table("kArctangentPoints", 65, 64, arctangent, "// atan near c = k/64, k = 0 … 64.")
table("kArcsinePoints", 97, 128, arcsine, "// asin near c = k/128, k = 0 … 96.")
print("// atan(k/32) for k = 0, 1, …, 32.")
print("inline constexpr int kArctangentSteps = 32;")
print("inline constexpr std::array<ExtendedPair, 33> kArctangentAtSteps = {{")
print("\n".join(f"    {pair(mpmath.atan(mpmath.mpf(k) / 32))}," for k in range(33)))
print("}};\n")
print("// (-1)^k/(2k+1) for k = 1, 2, …, 12.")
print("inline constexpr std::array<ExtendedPair, 12> kArctangentSeries = {{")
print("\n".join(f"    {pair(mpmath.mpf(-1) ** k / (2 * k + 1))}," for k in range(1, 13)))
print("}};\n")
print("// π/2 and π.")
print(f"inline constexpr ExtendedPair kHalfPi = {pair(mpmath.pi / 2)};")
print(f"inline constexpr ExtendedPair kPi = {pair(mpmath.pi)};\n")
end_header()
