#!/usr/bin/env python3
"""Prints the constants of the calculator's reduction of an angle to quarter
turns from mpmath at 20000 bits:

    tools/accuracy/make_quarter_turn_tables.py > core/extended_math/quarter_turns_tables.h
    clang-format -i core/extended_math/quarter_turns_tables.h

2/π's bits after the point, far enough for the largest finite extended
value, and π/2 in three parts, the first two also cut into halves of 32 bits.
"""
import mpmath

from table_literals import end_header, literal, parts, rounded, start_header

mpmath.mp.prec = 20000
BITS = 17024  # 266 words of 64 bits
HALVES = 32


def halves(value):
    """A 64-bit value's first 32 bits and the rest, both exact, as literals."""
    sign = "-" if value < 0 else ""
    m, e = mpmath.frexp(abs(value))
    mantissa = int(mpmath.ldexp(m, 64))
    high, low = mantissa >> HALVES, mantissa & ((1 << HALVES) - 1)
    return f"{sign}0x{high:08x}p{e - HALVES}L", f"{sign}0x{low:08x}p{e - 64}L"


start_header("make_quarter_turn_tables.py", [["<cstdint>"], ['"core/extended_math/extended_pair.h"']])
print(f"// 2/π, {BITS} bits after the point, most significant first: enough for the")
print("// reduction's window at the exponent of the largest finite extended value;")
print(f"// floor(2/π·2^{BITS}) cut into 64-bit words.")
whole = int(mpmath.floor(2 / mpmath.pi * mpmath.mpf(2) ** BITS))
words = [(whole >> (BITS - 64 * (i + 1))) & (2**64 - 1) for i in range(BITS // 64)]
print("inline constexpr std::uint64_t kTwoOverPi[] = {")
for i in range(0, len(words), 4):
    print("    " + " ".join(f"0x{w:016x}," for w in words[i : i + 4]))
print("};\n")
half_pi = parts(mpmath.pi / 2, 3)
rest = int(mpmath.ceil(mpmath.log(abs(mpmath.pi / 2 - sum(half_pi)), 2)))
print(f"// π/2 = kHalfPi1 + kHalfPi2 + kHalfPi3 + a rest under 2^{rest}: each part is")
print("// the nearest extended value to what the parts before it leave. The first")
print("// two are also cut into halves of 32 bits, whose products with a whole")
print("// number of up to 32 bits are exact.")
for n, part in enumerate(half_pi, 1):
    print(f"inline constexpr Extended kHalfPi{n} = {literal(part)};")
    if n < 3:
        high, low = halves(part)
        print(f"inline constexpr Extended kHalfPi{n}High = {high};")
        print(f"inline constexpr Extended kHalfPi{n}Low = {low};")
print(f"inline constexpr Extended kTwoOverPiNearest = {literal(rounded(2 / mpmath.pi))};\n")
end_header()
