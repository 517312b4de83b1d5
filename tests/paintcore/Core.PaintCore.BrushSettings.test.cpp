/*
 * Checks the brush settings record against its stored form of 98 bytes. Reading and writing carry
 * the bytes over unchanged, even values that make no sense, and bringing them into range is left
 * to a separate Sanitize call. The byte offsets used in the tests are part of the stored format,
 * so moving a field would misread settings already saved.
 */
#include "paintcore/Core.PaintCore.BrushSettings.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using TBytes = TPaintCoreBrushSettings::TBytes;

// The stored defaults, byte for byte.
constexpr TBytes DefaultBytes = {
    20, 0, 0, 1,   0, 0, 0, 0, 0, 100, 0,  50, 1,   0,   0, 0, 50, 0, 0, 0, 0, 0, 0, 50, 0,
    0,  0, 100, 0, 0, 1, 0, 0, 0, 0,   0,  0,  0,   1,   0, 0, 0,  0, 0, 0, 0, 0, 0, 0,  0,
    0,  0, 0,   0, 0, 0, 100, 0, 1, 0, 100, 0, 0,   1,   2, 0, 0,  0, 1, 0xB8, 0x0B, 50, 0, 0,
    0,  0, 100, 50, 0, 0, 0, 1, 0x68, 0x01, 1, 0, 50, 0, 0, 50, 0, 0, 25, 0, 0, 0, 0, 1};

// The memory is filled with 0xAA first so that a byte WriteTo skipped would show, above all where
// the default is 0.
TEST(BrushSettingsRecord, DefaultWritesEveryByte) {
  TBytes memory;
  memory.fill(0xAA);
  TPaintCoreBrushSettings::Default().WriteTo(memory);
  EXPECT_EQ(memory, DefaultBytes);
  EXPECT_EQ(memory[0], 20);
  EXPECT_EQ(memory[41], 0);
  EXPECT_EQ(memory[97], 1);
}

// Three 4-byte fields start at 41, 45 and 49, lowest byte first, so -2 is stored as FE FF FF FF.
// The attribute takes one byte, and 359 is 0x0167, stored as 67 01.
TEST(BrushSettingsRecord, FieldsLieAtTheirOffsetsLittleEndian) {
  TPaintCoreBrushSettings settings = TPaintCoreBrushSettings::Default();
  settings.General_BrushType = 0x04030201;
  settings.General_BrushMethod = -2;
  settings.General_BrushCategory = 7;
  settings.Well_Dryout = 0x1234;
  settings.Stroke_Attribute = TPaintCoreStrokeAttribute::Overlay;
  settings.Angle_Range = 359;
  const TBytes bytes = settings.ToBytes();
  EXPECT_EQ((std::vector<uint8_t>(bytes.begin() + 41, bytes.begin() + 53)),
            (std::vector<uint8_t>{1, 2, 3, 4, 0xFE, 0xFF, 0xFF, 0xFF, 7, 0, 0, 0}));
  EXPECT_EQ(bytes[69], 0x34);
  EXPECT_EQ(bytes[70], 0x12);
  EXPECT_EQ(bytes[75], 13);
  EXPECT_EQ(bytes[82], 0x67);
  EXPECT_EQ(bytes[83], 0x01);
}

TEST(BrushSettingsRecord, StoredBytesRoundTripExactlyWhateverTheyHold) {
  TBytes stored;
  // As 37 is odd, the 98 bytes all differ, so two swapped fields would show. Many are out of
  // range: byte 63, a boolean, becomes 38 and must come back as 38, not 1.
  for (std::size_t i = 0; i < stored.size(); ++i) stored[i] = static_cast<uint8_t>(i * 37 + 11);
  const TPaintCoreBrushSettings settings = TPaintCoreBrushSettings::FromBytes(stored);
  EXPECT_EQ(settings.ToBytes(), stored);
  TPaintCoreBrushSettings copy;
  copy.Assign(settings);
  EXPECT_EQ(copy.ToBytes(), stored);
}

// Bytes missing at the end keep their defaults, so an empty array gives the defaults whole. Bytes
// past the record's end are ignored.
TEST(BrushSettingsRecord, ShortArrayOverlaysTheDefaults) {
  const std::vector<uint8_t> stored = {0x2C, 0x01, 50};  // size 300, minimum size 50
  const TPaintCoreBrushSettings settings = TPaintCoreBrushSettings::FromBytes(stored);
  EXPECT_EQ(settings.Size_Size, 300);
  EXPECT_EQ(settings.Size_MinSize, 50);
  TBytes expected = DefaultBytes;
  expected[0] = 0x2C;
  expected[1] = 0x01;
  expected[2] = 50;
  EXPECT_EQ(settings.ToBytes(), expected);
  EXPECT_EQ(TPaintCoreBrushSettings::FromBytes({}).ToBytes(), DefaultBytes);
  std::vector<uint8_t> longer(DefaultBytes.begin(), DefaultBytes.end());
  longer.push_back(0xFF);
  EXPECT_EQ(TPaintCoreBrushSettings::FromBytes(longer).ToBytes(), DefaultBytes);
}

TEST(BrushSettingsRecord, SanitizeBringsAStrokesCopyIntoRange) {
  TPaintCoreBrushSettings settings = TPaintCoreBrushSettings::Default();
  EXPECT_FALSE(settings.Sanitize());
  TBytes stored = DefaultBytes;
  stored[0] = 0;      // size 0
  stored[1] = 0;
  stored[3] = 200;    // unknown controller: kept, the stroke's start refuses it
  stored[56] = 250;   // opacity 250 %
  stored[63] = 7;     // a boolean byte of 7
  stored[75] = 14;    // attribute past the list
  stored[89] = 0;     // water rate below its range
  // Reading keeps the bad values, which gives Sanitize something to correct.
  settings = TPaintCoreBrushSettings::FromBytes(stored);
  EXPECT_TRUE(settings.Sanitize());
  EXPECT_EQ(settings.Size_Size, 1);
  EXPECT_EQ(static_cast<int>(settings.Size_Controller), 200);
  EXPECT_EQ(settings.Opacity_Opacity, 100);
  EXPECT_EQ(settings.General_AntiAlias, 1);
  EXPECT_EQ(settings.Stroke_Attribute, TPaintCoreStrokeAttribute::None);
  EXPECT_EQ(settings.Water_Rate, 1);
  // A second call finds nothing to change, so one pass is enough. The unknown controller does not
  // count as a change.
  EXPECT_FALSE(settings.Sanitize());

  // The names of what changed, in stored order.
  settings = TPaintCoreBrushSettings::FromBytes(stored);
  std::vector<const char*> changed;
  EXPECT_TRUE(settings.Sanitize(&changed));
  // Copied into strings so that the text is compared and not the pointers.
  const std::vector<std::string> names(changed.begin(), changed.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Size_Size", "Opacity_Opacity", "General_AntiAlias", "Stroke_Attribute",
                                             "Water_Rate"}));
}

}  // namespace
