#include "files/vmd/Core.VMD.RLE.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
std::vector<uint8_t> Encode(uint32_t depth, const std::vector<uint8_t>& units) {
  const TRLEDecoder rle(depth);
  std::vector<uint8_t> out(units.size() * 2 + 8);
  uint32_t stored = 0;
  rle.Encode(units.data(), out.data(), uint32_t(units.size() / rle.UnitSize()), stored);
  out.resize(stored);
  return out;
}
}  // namespace

TEST(VMDRLE, EncodesRunsAndSingleUnits) {
  EXPECT_EQ(Encode(8, std::vector<uint8_t>(300, 7)), (std::vector<uint8_t>{0xFF, 7, 0xFF, 7, 0xAB, 7}));
  EXPECT_EQ(Encode(8, {'A', 'B', 'B', 'C'}), (std::vector<uint8_t>{0x00, 'A', 0x81, 'B', 0x00, 'C'}));
  EXPECT_EQ(Encode(8, std::vector<uint8_t>(128, 9)), (std::vector<uint8_t>{0xFF, 9}));
  EXPECT_EQ(Encode(8, std::vector<uint8_t>(129, 9)), (std::vector<uint8_t>{0xFF, 9, 0x00, 9}));
  EXPECT_TRUE(Encode(8, {}).empty());
  // No two equal neighbours: (u + 1) x count bytes.
  EXPECT_EQ(Encode(32, {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4}),
            (std::vector<uint8_t>{0, 1, 2, 3, 4, 0, 5, 6, 7, 8, 0, 1, 2, 3, 4}));
  EXPECT_EQ(Encode(24, {1, 2, 3, 1, 2, 3}), (std::vector<uint8_t>{0x81, 1, 2, 3}));
}

TEST(VMDRLE, DecodesEveryPacketShape) {
  const TRLEDecoder rle(8);
  std::vector<uint8_t> packed{0x7F};
  for (int i = 0; i < 128; ++i)
    packed.push_back(uint8_t(i));
  std::vector<uint8_t> out(128);
  const uint8_t* source = packed.data();
  ASSERT_TRUE(rle.Decode(source, out.data(), int32_t(packed.size()), 128, 128));
  EXPECT_EQ(source, packed.data() + packed.size());
  for (int i = 0; i < 128; ++i)
    EXPECT_EQ(out[size_t(i)], i);
}

TEST(VMDRLE, DecodeRoundTripsEncode) {
  for (uint32_t depth : {8u, 16u, 24u, 32u}) {
    const TRLEDecoder rle(depth);
    std::vector<uint8_t> units;
    for (int i = 0; i < 500; ++i)
      for (uint32_t k = 0; k < rle.UnitSize(); ++k)
        units.push_back(uint8_t(i / 7 + k));
    std::vector<uint8_t> packed(units.size() * 2);
    uint32_t stored = 0;
    rle.Encode(units.data(), packed.data(), 500, stored);
    std::vector<uint8_t> out(units.size());
    const uint8_t* source = packed.data();
    ASSERT_TRUE(rle.Decode(source, out.data(), int32_t(stored), 500, int32_t(out.size()))) << depth;
    EXPECT_EQ(out, units) << depth;
  }
}

TEST(VMDRLE, DecodeRefusesWhatDoesNotFit) {
  const TRLEDecoder rle(8);
  std::vector<uint8_t> out(4, 0xEE);
  // A run of 5 into 4 bytes writes nothing of that packet.
  const std::vector<uint8_t> run{0x84, 1};
  const uint8_t* source = run.data();
  EXPECT_FALSE(rle.Decode(source, out.data(), 2, 4, 4));
  EXPECT_EQ(out, std::vector<uint8_t>(4, 0xEE));
  // A literal whose bytes lie past the input.
  const std::vector<uint8_t> literal{0x03, 1, 2};
  source = literal.data();
  EXPECT_FALSE(rle.Decode(source, out.data(), 3, 4, 4));
  // Input that ends before the units are produced.
  const std::vector<uint8_t> shortRun{0x81, 1};
  source = shortRun.data();
  EXPECT_FALSE(rle.Decode(source, out.data(), 2, 4, 4));
  // A depth without a unit decodes nothing and says so.
  const TRLEDecoder odd(12);
  source = run.data();
  EXPECT_FALSE(odd.Decode(source, out.data(), 2, 1, 4));
}

// Decodes answers what Decode would, for codes that fit and for every way a code does not.
TEST(VMDRLE, DecodesAgreesWithDecode) {
  struct TCase {
    uint32_t depth;
    std::vector<uint8_t> packed;
    int32_t units, capacity;
  };
  const TCase cases[] = {
      {8, {0x84, 1}, 4, 4},                     // run past the room
      {8, {0x03, 1, 2}, 4, 4},                  // literal past the input
      {8, {0x81, 1}, 4, 4},                     // input ends first
      {8, {0x83, 1}, 4, 4},                     // exactly the row
      {8, {0x81, 1, 0x81, 2, 0x00}, 4, 4},      // full before the last header (stops there)
      {24, {0x81, 1, 2, 3, 0x00, 4, 5, 6}, 3, 9},
      {32, {0x80, 1, 2, 3, 4, 0x00, 5, 6, 7}, 2, 8},  // last unit cut
      {32, {0x81, 1, 2, 3, 4}, 2, 8},
      {16, {0x01, 1, 2, 3, 4}, 2, 4},
      {12, {0x80, 1}, 1, 4},                    // no unit for the depth
  };
  for (const TCase& c : cases) {
    const TRLEDecoder rle(c.depth);
    std::vector<uint8_t> out(size_t(c.capacity));
    const uint8_t* source = c.packed.data();
    const bool decoded = rle.Decode(source, out.data(), int32_t(c.packed.size()), c.units, c.capacity);
    EXPECT_EQ(rle.Decodes(c.packed.data(), int32_t(c.packed.size()), c.units, c.capacity), decoded)
        << c.depth << " " << c.packed.size();
  }
}
