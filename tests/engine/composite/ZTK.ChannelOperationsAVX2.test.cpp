/*
 * Compares the AVX2 channel operations, which work on sixteen 16-bit lanes at once, with the
 * scalar tables and templates. Small array functions load blocks of sixteen values, run one vector
 * primitive and store the lanes, so that the tests can be ordinary code around them. The
 * primitives for mixing, division and roots are tested first, then the operation of each mode in
 * its general form and its form for opaque destinations. Both fixtures check the processor before
 * any vector code runs.
 */
#include "engine/composite/ZTK.ChannelOperationsAVX2.h"

#include "engine/composite/ZTK.ChannelOperations8.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <utility>
#include <vector>

namespace {

using M = TZTKBlendMode;

// Sixteen channel values in 16-bit lanes; the arrays below have lengths that are multiples of 16.
[[gnu::target("avx2")]] __m256i Load16(const uint16_t* values) {
  // The unaligned load is needed because a vector of uint16_t does not promise 32-byte alignment.
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(values));
}

[[gnu::target("avx2")]] void Store16(uint16_t* values, __m256i v) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(values), v);
}

class ChannelOperationsAVX2 : public testing::Test {
protected:
  void SetUp() override {
    // Skipping in SetUp keeps the test body from running, which would otherwise stop on an illegal
    // instruction.
    if (!__builtin_cpu_supports("avx2")) GTEST_SKIP() << "no AVX2";
  }
};

// The three arrays must have equal lengths, a multiple of 16, because the loop has no tail: a
// length of 20 would read and write past the end in its second round.
[[gnu::target("avx2")]] std::vector<uint16_t> MixAll(const std::vector<uint16_t>& x, const std::vector<uint16_t>& y,
                                                    const std::vector<uint16_t>& t) {
  std::vector<uint16_t> out(x.size());
  for (std::size_t i = 0; i < x.size(); i += 16)
    Store16(&out[i], Mix16(Load16(&x[i]), Load16(&y[i]), MixWeight16(Load16(&t[i]))));
  return out;
}

TEST_F(ChannelOperationsAVX2, MixIsMix8ForEveryArgument) {
  std::vector<uint16_t> x(65536), y(65536), t(65536);
  for (uint32_t i = 0; i < 65536; ++i) {
    // The high byte of i becomes x and the low byte y, so i = 0x1234 gives 18 and 52 and all 65536
    // pairs occur once.
    x[i] = uint16_t(i >> 8);
    y[i] = uint16_t(i & 255);
  }
  // The counter is 16 bits wide because an 8-bit one would wrap to 0 after 255 and never end the
  // loop.
  for (uint16_t weight = 0; weight < 256; ++weight) {
    std::fill(t.begin(), t.end(), weight);
    const std::vector<uint16_t> mixed = MixAll(x, y, t);
    for (uint32_t i = 0; i < 65536; ++i) ASSERT_EQ(mixed[i], Mix<TChannel8>(x[i], y[i], weight)) << x[i] << " " << y[i] << " " << weight;
  }
}

[[gnu::target("avx2")]] std::vector<uint16_t> DividedBy255(const std::vector<uint16_t>& x) {
  std::vector<uint16_t> out(x.size());
  for (std::size_t i = 0; i < x.size(); i += 16) Store16(&out[i], DivideBy255x16(Load16(&x[i])));
  return out;
}

[[gnu::target("avx2")]] std::vector<uint16_t> Roots(const std::vector<uint16_t>& x) {
  std::vector<uint16_t> out(x.size());
  for (std::size_t i = 0; i < x.size(); i += 16) Store16(&out[i], Sqrt16(Load16(&x[i])));
  return out;
}

TEST_F(ChannelOperationsAVX2, DivisionBy255AndSquareRootAreTheTables) {
  // 65040 is the first multiple of 16 that holds all indices from 0 to 65025. The spare places at
  // the end repeat 65025, the last index of MulDiv255Table, so no lookup leaves the table.
  std::vector<uint16_t> x(65040);
  for (uint32_t i = 0; i < x.size(); ++i) x[i] = uint16_t(std::min<uint32_t>(i, 65025));
  const std::vector<uint16_t> divided = DividedBy255(x), roots = Roots(x);
  for (uint32_t i = 0; i < x.size(); ++i) {
    ASSERT_EQ(divided[i], MulDiv255Table[x[i]]) << x[i];
    ASSERT_EQ(roots[i], SqrtTable[x[i]]) << x[i];
  }
}

[[gnu::target("avx2")]] std::vector<uint16_t> Quotients(const std::vector<uint16_t>& n, const std::vector<uint16_t>& d) {
  std::vector<uint16_t> out(n.size());
  for (std::size_t i = 0; i < n.size(); i += 16) Store16(&out[i], DivideFloor16(Load16(&n[i]), Load16(&d[i])));
  return out;
}

// The numerators span the whole 16-bit range, which includes the scaled ones of the blend
// formulas, at most 255 * 256 = 65280. Divisors start at 1, so division by zero is not covered
// here.
TEST_F(ChannelOperationsAVX2, DivisionIsExactForEveryNumeratorAndDivisorUpTo256) {
  std::vector<uint16_t> n(65536), d(65536);
  for (uint32_t i = 0; i < 65536; ++i) n[i] = uint16_t(i);
  for (uint16_t divisor = 1; divisor <= 256; ++divisor) {
    std::fill(d.begin(), d.end(), divisor);
    const std::vector<uint16_t> q = Quotients(n, d);
    for (uint32_t i = 0; i < 65536; ++i) ASSERT_EQ(q[i], i / divisor) << i << " / " << divisor;
  }
}

// ==== The channel operations against the scalar ones ====

struct TChannelArguments {
  // Parallel arrays: index i of all four belongs to one channel. They need equal lengths that are
  // a multiple of 16 and values from 0 to 255.
  std::vector<uint16_t> D, S, W, DA;
};

// The vector operation over the arguments; with OpaqueDest its form for destination alphas that
// are all 255 (a.DA must hold 255 throughout).
template <M Mode, bool OpaqueDest>
[[gnu::target("avx2")]] std::vector<uint16_t> Operated(const TChannelArguments& a) {
  // D and S go in as plain channels, while W and DA first pass through MixWeight16, the form the
  // vector operation takes its weights in.
  std::vector<uint16_t> out(a.D.size());
  for (std::size_t i = 0; i < a.D.size(); i += 16)
    Store16(&out[i], ChannelOperation8x16<Mode, OpaqueDest>(Load16(&a.D[i]), Load16(&a.S[i]),
                                                            MixWeight16(Load16(&a.W[i])), MixWeight16(Load16(&a.DA[i]))));
  return out;
}

using TOperated = std::vector<uint16_t> (*)(const TChannelArguments&);
using TScalar = uint8_t (*)(uint8_t, uint8_t, uint8_t, uint8_t);

struct TModeOperations {
  M Mode;
  // Both come from Operated. VectorOpaque may be compared with Scalar only where the alphas are
  // 255.
  TOperated Vector, VectorOpaque;
  TScalar Scalar;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the mode number instead
// of the bytes of the struct.
void PrintTo(const TModeOperations& op, std::ostream* os) { *os << "mode " << int(op.Mode); }

// One row for each mode from Multiply on. This only takes function addresses, so the list can be
// built on a processor without AVX2.
template <std::size_t... I>
std::vector<TModeOperations> SeparableModes(std::index_sequence<I...>) {
  constexpr std::size_t first = std::size_t(M::Multiply);
  return {{M(first + I), &Operated<M(first + I), false>, &Operated<M(first + I), true>, &ChannelOperation8<M(first + I)>}...};
}

class SeparableOperationAVX2 : public testing::TestWithParam<TModeOperations> {
protected:
  void SetUp() override {
    if (!__builtin_cpu_supports("avx2")) GTEST_SKIP() << "no AVX2";
  }

  // The full 16-bit lane is compared, so stray bits in its upper byte fail too. The fatal
  // assertion leaves only this helper, and a caller's loop goes on with its next weight.
  void ExpectMatches(const TChannelArguments& a, bool opaque = false) {
    const TModeOperations& op = GetParam();
    const std::vector<uint16_t> vector = opaque ? op.VectorOpaque(a) : op.Vector(a);
    for (std::size_t i = 0; i < a.D.size(); ++i)
      ASSERT_EQ(vector[i], op.Scalar(uint8_t(a.D[i]), uint8_t(a.S[i]), uint8_t(a.W[i]), uint8_t(a.DA[i])))
          << "mode " << int(op.Mode) << " D " << a.D[i] << " S " << a.S[i] << " W " << a.W[i] << " DA " << a.DA[i];
  }
};

// Every pair of channels under the weights and destination alphas the operations branch on.
TEST_P(SeparableOperationAVX2, MatchesTheScalarOperationForEveryChannelPair) {
  TChannelArguments a{std::vector<uint16_t>(65536), std::vector<uint16_t>(65536), std::vector<uint16_t>(65536),
                      std::vector<uint16_t>(65536)};
  for (uint32_t i = 0; i < 65536; ++i) {
    a.D[i] = uint16_t(i >> 8);
    a.S[i] = uint16_t(i & 255);
  }
  for (uint16_t w : {0, 1, 127, 128, 254, 255})
    for (uint16_t da : {0, 1, 100, 254, 255}) {
      // D and S keep their pairs from the loop above, and only the weight and alpha are refilled
      // for each of the 30 combinations.
      std::fill(a.W.begin(), a.W.end(), w);
      std::fill(a.DA.begin(), a.DA.end(), da);
      ExpectMatches(a);
    }
}

TEST_P(SeparableOperationAVX2, OpaqueFormMatchesTheScalarOperationForEveryChannelPair) {
  // DA is filled with 255 once and never changed, which the opaque form requires and which the
  // scalar side reads as well.
  TChannelArguments a{std::vector<uint16_t>(65536), std::vector<uint16_t>(65536), std::vector<uint16_t>(65536),
                      std::vector<uint16_t>(65536, 255)};
  for (uint32_t i = 0; i < 65536; ++i) {
    a.D[i] = uint16_t(i >> 8);
    a.S[i] = uint16_t(i & 255);
  }
  for (uint16_t w : {0, 1, 127, 128, 254, 255}) {
    std::fill(a.W.begin(), a.W.end(), w);
    ExpectMatches(a, true);
  }
}

TEST_P(SeparableOperationAVX2, MatchesTheScalarOperationForRandomArguments) {
  // Seeding with the mode number gives each mode its own arguments, the same ones on every run.
  std::mt19937 random(int(GetParam().Mode));
  TChannelArguments a;
  for (std::vector<uint16_t>* v : {&a.D, &a.S, &a.W, &a.DA}) {
    // 1048576 arguments, a multiple of 16 as the block loop demands.
    v->resize(1 << 20);
    for (uint16_t& x : *v) x = uint16_t(random() & 255);
  }
  ExpectMatches(a);
}

INSTANTIATE_TEST_SUITE_P(ChannelOperationsAVX2, SeparableOperationAVX2,
                         testing::ValuesIn(SeparableModes(std::make_index_sequence<26>())),
                         [](const testing::TestParamInfo<TModeOperations>& info) {
                           // Test names must be unique and alphanumeric, and the mode number
                           // ensures both.
                           return "Mode" + std::to_string(int(info.param.Mode));
                         });

}  // namespace
