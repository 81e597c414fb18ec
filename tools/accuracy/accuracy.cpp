// The accuracy of the calculator's elementary functions against MPFR.
//
// Each function of the table below is evaluated on arguments drawn by its
// samplers (spread over the exponent range and crowded at the hard spots),
// and compared with MPFR's value at 256 bits: the worst error in units of
// the last place of the 80-bit result, the share of correctly rounded
// results, and the arguments whose guard flags (invalid operation, division
// by zero, overflow) differ from the C library's. The same figures are given
// for the C library's own function, as a yardstick.
//
// usage: undracalc-accuracy [--count N] [--seed S] [--only NAME] [--max-ulps U]
// Exits 1 when an error exceeds U (default 1) or a flag differs.
#include <mpfr.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/extended_math/extended_math.h"

namespace {

using Random = std::mt19937_64;
using Sampler = std::function<Extended(Random&)>;
using MpfrFunction = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

struct Row {
  std::string_view name;
  Extended (*ours)(Extended);
  Extended (*library)(Extended);
  MpfrFunction reference;
  std::vector<Sampler> samplers;
};

// A random 64-bit mantissa times 2^e for e in [min, max], of either sign
// when signed.
Sampler Spread(int min, int max, bool both_signs = true) {
  return [=](Random& random) {
    const std::uint64_t mantissa = random() | (std::uint64_t{1} << 63);
    const int e = std::uniform_int_distribution<int>(min, max)(random);
    const Extended x = std::ldexp(static_cast<Extended>(mantissa), e - 63);
    return both_signs && (random() & 1) ? -x : x;
  };
}

// Uniform in [low, high].
Sampler Uniform(Extended low, Extended high) {
  return [=](Random& random) {
    const auto fraction = static_cast<Extended>(random() >> 1) * 0x1p-63L;
    return low + (high - low) * fraction;
  };
}

// Within a relative distance 2^-bits of center, at a random scale below it.
Sampler Near(Extended center, int bits) {
  return [=](Random& random) {
    const int scale = std::uniform_int_distribution<int>(bits, 64)(random);
    const Extended offset = std::ldexp(static_cast<Extended>(random() >> 1) * 0x1p-63L, -scale);
    return center * (random() & 1 ? 1 + offset : 1 - offset);
  };
}

// Doubles, as the calculator's display holds them, spread like Spread.
Sampler Doubles(int min, int max) {
  return [=](Random& random) {
    return static_cast<Extended>(static_cast<double>(Spread(min, max)(random)));
  };
}

// Within a few units of the last place of n·π/2, for a whole n of up to
// `bits` bits, rounded to an extended value or, as the display holds them, a
// double: where the reduction of sin, cos and tan cancels most.
Sampler NearHalfPiMultiple(int bits, bool asDouble) {
  return [=](Random& random) {
    mpfr_t multiple;
    mpfr_init2(multiple, 256);
    mpfr_const_pi(multiple, MPFR_RNDN);
    const int used = std::uniform_int_distribution<int>(1, bits)(random);
    mpfr_mul_ui(multiple, multiple, (random() >> (64 - used)) | 1, MPFR_RNDN);
    mpfr_div_2ui(multiple, multiple, 1, MPFR_RNDN);
    Extended x = asDouble ? static_cast<Extended>(mpfr_get_d(multiple, MPFR_RNDN))
                          : mpfr_get_ld(multiple, MPFR_RNDN);
    mpfr_clear(multiple);
    const int steps = std::uniform_int_distribution<int>(-2, 2)(random);
    for (int i = 0; i < (steps < 0 ? -steps : steps); ++i) {
      x = std::nextafter(x, steps < 0 ? Extended{0} : std::numeric_limits<Extended>::infinity());
    }
    return random() & 1 ? -x : x;
  };
}

// 1 − d for 0 < d < 2^-bits at a random scale below it, of either sign: the
// ends of asin's and acos's domain.
Sampler InsideNearOne(int bits) {
  return [=](Random& random) {
    const int scale = std::uniform_int_distribution<int>(bits, 64)(random);
    const Extended offset = std::ldexp(static_cast<Extended>(random() >> 1) * 0x1p-63L, -scale);
    return random() & 1 ? offset - 1 : 1 - offset;
  };
}

constexpr Extended kExpOverflow = 11356.523406294143949491931077970765L;  // ln of the largest value
constexpr Extended kExpUnderflow = -11355.137111933024058873096613727849L;  // ln 2^-16382
constexpr Extended kCoshOverflow = 11357.216553474703894801348310092223L;   // that + ln 2

const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      {"exp",
       extended_math::Exp,
       [](Extended x) { return std::exp(x); },
       mpfr_exp,
       {Spread(-70, 13), Uniform(-200, 200), Near(kExpOverflow, 20), Near(kExpUnderflow, 20),
        Uniform(-11400, 11360), Doubles(-40, 13)}},
      {"ln",
       extended_math::Log,
       [](Extended x) { return std::log(x); },
       mpfr_log,
       {Spread(-16382, 16383, false), Near(1, 1), Near(1, 30), Spread(-16445, -16383, false),
        Doubles(-1074, 1023)}},
      {"log2",
       extended_math::Log2,
       [](Extended x) { return std::log2(x); },
       mpfr_log2,
       {Spread(-16382, 16383, false), Near(1, 1), Near(1, 30), Near(2, 10), Near(0.5L, 10),
        Doubles(-1074, 1023)}},
      {"sinh",
       extended_math::Sinh,
       [](Extended x) { return std::sinh(x); },
       mpfr_sinh,
       {Spread(-70, 13), Spread(-40, 0), Uniform(-50, 50), Near(kCoshOverflow, 20),
        Near(-kCoshOverflow, 20), Near(0.69L, 6), Near(45, 6), Doubles(-40, 13)}},
      {"cosh",
       extended_math::Cosh,
       [](Extended x) { return std::cosh(x); },
       mpfr_cosh,
       {Spread(-70, 13), Spread(-40, 0), Uniform(-50, 50), Near(kCoshOverflow, 20),
        Near(-kCoshOverflow, 20), Near(45, 6), Doubles(-40, 13)}},
      {"tanh",
       extended_math::Tanh,
       [](Extended x) { return std::tanh(x); },
       mpfr_tanh,
       {Spread(-70, 13), Spread(-40, 0), Uniform(-25, 25), Near(0.345L, 6), Near(-0.345L, 6),
        Near(45, 6), Doubles(-40, 5)}},
      {"sin",
       extended_math::Sin,
       [](Extended x) { return std::sin(x); },
       mpfr_sin,
       {Spread(-40, 16383), Spread(-70, 30), NearHalfPiMultiple(64, false),
        NearHalfPiMultiple(64, true), NearHalfPiMultiple(20, false), Doubles(-40, 1023)}},
      {"cos",
       extended_math::Cos,
       [](Extended x) { return std::cos(x); },
       mpfr_cos,
       {Spread(-40, 16383), Spread(-70, 30), NearHalfPiMultiple(64, false),
        NearHalfPiMultiple(64, true), NearHalfPiMultiple(20, false), Doubles(-40, 1023)}},
      {"tan",
       extended_math::Tan,
       [](Extended x) { return std::tan(x); },
       mpfr_tan,
       {Spread(-40, 16383), Spread(-70, 30), NearHalfPiMultiple(64, false),
        NearHalfPiMultiple(64, true), NearHalfPiMultiple(20, false), Doubles(-40, 1023)}},
      {"atan",
       extended_math::Atan,
       [](Extended x) { return std::atan(x); },
       mpfr_atan,
       {Spread(-70, 80), Uniform(-8, 8), Spread(-16445, 16383), Near(1, 1), Doubles(-40, 60)}},
      {"asin",
       extended_math::Asin,
       [](Extended x) { return std::asin(x); },
       mpfr_asin,
       {Spread(-70, -1), Uniform(-1, 1), InsideNearOne(1), InsideNearOne(20), Near(0.5L, 10),
        Doubles(-40, -1)}},
      {"acos",
       extended_math::Acos,
       [](Extended x) { return std::acos(x); },
       mpfr_acos,
       {Spread(-70, -1), Uniform(-1, 1), InsideNearOne(1), InsideNearOne(20), Near(0.5L, 10),
        Doubles(-40, -1)}},
  };
  return rows;
}

constexpr int kGuardFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

int FlagsOf(Extended (*function)(Extended), Extended x, Extended& result) {
  std::feclearexcept(FE_ALL_EXCEPT);
  volatile Extended value = function(x);
  const int flags = std::fetestexcept(kGuardFlags);
  result = value;
  return flags;
}

struct Figures {
  long tested = 0;
  long correctlyRounded = 0;
  double worstUlps = 0;
  Extended worstArgument = 0;

  void Add(Extended x, Extended value, mpfr_srcptr exact, mpfr_ptr scratch) {
    ++tested;
    const Extended rounded = mpfr_get_ld(exact, MPFR_RNDN);
    if (value == rounded || (value != value && rounded != rounded)) ++correctlyRounded;
    double ulps = 0;
    if (std::isinf(value) || std::isinf(rounded)) {
      ulps = value == rounded ? 0 : std::numeric_limits<double>::infinity();
    } else if (value != value || rounded != rounded) {
      ulps = (value != value) == (rounded != rounded) ? 0 : std::numeric_limits<double>::infinity();
    } else if (!mpfr_zero_p(exact)) {
      // The unit in the last place of the exact value in the 80-bit format,
      // subnormals included.
      const long exponent = std::max<long>(mpfr_get_exp(exact), -16381);
      mpfr_set_ld(scratch, value, MPFR_RNDN);
      mpfr_sub(scratch, scratch, exact, MPFR_RNDN);
      mpfr_mul_2si(scratch, scratch, 64 - exponent, MPFR_RNDN);
      ulps = std::fabs(mpfr_get_d(scratch, MPFR_RNDN));
    } else if (value != 0) {
      ulps = std::numeric_limits<double>::infinity();
    }
    if (ulps > worstUlps) worstUlps = ulps, worstArgument = x;
  }
};

struct Options {
  long count = 20000;
  std::uint64_t seed = 1;
  std::string only;
  double maxUlps = 1;
};

Options ReadOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view name = argv[i];
    if (name == "--count")
      options.count = std::atol(argv[i + 1]);
    else if (name == "--seed")
      options.seed = std::strtoull(argv[i + 1], nullptr, 10);
    else if (name == "--only")
      options.only = argv[i + 1];
    else if (name == "--max-ulps")
      options.maxUlps = std::atof(argv[i + 1]);
    else {
      std::fprintf(stderr, "unknown option %s\n", argv[i]);
      std::exit(2);
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = ReadOptions(argc, argv);
  mpfr_t exact, scratch, argument;
  mpfr_inits2(256, exact, scratch, argument, static_cast<mpfr_ptr>(nullptr));
  bool failed = false;
  std::printf("%-6s %10s %12s %9s %12s %9s %s\n", "", "arguments", "worst ulps", "rounded",
              "libc ulps", "rounded", "flags differ");
  for (const Row& row : Rows()) {
    if (!options.only.empty() && options.only != row.name) continue;
    Random random(options.seed);
    Figures ours, library;
    long flagsDiffer = 0;
    Extended firstFlagArgument = 0;
    for (long n = 0; n < options.count; ++n) {
      const Extended x = row.samplers[n % row.samplers.size()](random);
      Extended value = 0, libraryValue = 0;
      const int ourFlags = FlagsOf(row.ours, x, value);
      const int libraryFlags = FlagsOf(row.library, x, libraryValue);
      if (ourFlags != libraryFlags && flagsDiffer++ == 0) firstFlagArgument = x;
      mpfr_set_ld(argument, x, MPFR_RNDN);
      row.reference(exact, argument, MPFR_RNDN);
      ours.Add(x, value, exact, scratch);
      library.Add(x, libraryValue, exact, scratch);
    }
    std::printf("%-6s %10ld %12.3f %8.4f%% %12.3f %8.4f%% %ld\n", std::string(row.name).c_str(),
                ours.tested, ours.worstUlps, 100.0 * ours.correctlyRounded / ours.tested,
                library.worstUlps, 100.0 * library.correctlyRounded / library.tested, flagsDiffer);
    if (ours.worstUlps > options.maxUlps) {
      std::printf("  worst at %.21Lg (%La)\n", ours.worstArgument, ours.worstArgument);
      failed = true;
    }
    if (flagsDiffer > 0) {
      std::printf("  flags differ first at %.21Lg (%La)\n", firstFlagArgument, firstFlagArgument);
      failed = true;
    }
  }
  mpfr_clears(exact, scratch, argument, static_cast<mpfr_ptr>(nullptr));
  return failed ? 1 : 0;
}
