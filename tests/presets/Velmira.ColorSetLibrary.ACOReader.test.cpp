// Reading ACO colour swatch files: the entry conversions, the colour spaces kept, and damaged
// files.

#include "presets/Velmira.ColorSetLibrary.ACOReader.h"

#include "core/Core.MemoryStream.h"
#include "tests/Velmira.TestPaths.h"
#include "tests/presets/ColorSetTestFiles.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// Reads the bytes through a reader on a memory stream and hands back its colours. The check inside
// holds for each test that calls it: ReadFile returns true exactly when at least one colour was
// kept.
std::vector<TColorRGB8> ReadACO(const QByteArray& bytes, bool* read = nullptr) {
  TMemoryStream stream(bytes);
  TColorSetACOReader reader(&stream);
  const bool result = reader.ReadFile();
  if (read) *read = result;
  EXPECT_EQ(result, reader.Count() > 0);
  return reader.Items();
}

// The size check does not stop the test, so an empty result falls back to a zero colour instead of
// being indexed.
TColorRGB8 ReadOne(const TTestACOEntry& entry) {
  const std::vector<TColorRGB8> colors = ReadACO(TestACOFile({entry}));
  EXPECT_EQ(colors.size(), 1u);
  return colors.empty() ? TColorRGB8{} : colors[0];
}

}  // namespace

TEST(ACOReader, RGBChannelsAreTheSixteenBitValueOver257Rounded) {
  // 0x8000 / 257 is 127.502 and rounds to 128. 128 / 257 is 0.498 and gives 0, while 129 / 257 is
  // 0.502 and gives 1; the cases around 257 × 77 repeat that edge higher up.
  const struct {
    uint16_t Value;
    uint8_t Channel;
  } cases[] = {{0x8000, 128}, {0xFFFF, 255}, {0, 0}, {128, 0}, {129, 1}, {257 * 77, 77}, {257 * 77 + 128, 77},
               {257 * 77 + 129, 78}};
  for (const auto& c : cases) {
    // An entry lists red, green and blue after the space, but TColorRGB8 starts with blue, so the
    // channel moves to the mirrored place.
    EXPECT_EQ(ReadOne({0, c.Value, 0, 0, 0}), (TColorRGB8{0, 0, c.Channel})) << c.Value;
    EXPECT_EQ(ReadOne({0, 0, c.Value, 0, 0}), (TColorRGB8{0, c.Channel, 0})) << c.Value;
    EXPECT_EQ(ReadOne({0, 0, 0, c.Value, 0}), (TColorRGB8{c.Channel, 0, 0})) << c.Value;
  }
}

TEST(ACOReader, HSBEntriesGoThroughWholeDegreesAndTheTopHueWrapsToRed) {
  const struct {
    TTestACOEntry Entry;
    // Truncating shows in the colour: hue 59 gives green 255 × 59 / 60 = 250.75, kept as 250. The
    // grey gives 127 here, where the same 0x8000 rounds to 128 in an RGB entry.
    TColorRGB8 Color;
  } cases[] = {
      {{1, 0xFFFF, 0xFFFF, 0xFFFF, 0}, {0, 0, 255}},     // 360 degrees becomes 0
      {{1, 0, 0xFFFF, 0xFFFF, 0}, {0, 0, 255}},
      {{1, 21845, 0xFFFF, 0xFFFF, 0}, {0, 255, 0}},      // 120.0003 degrees
      {{1, 10922, 0xFFFF, 0xFFFF, 0}, {0, 250, 255}},    // 59.99 degrees truncate to 59
      {{1, 0, 0, 0x8000, 0}, {127, 127, 127}},           // grey: value × 255 truncated
      {{0x0101, 0, 0, 0x8000, 0}, {127, 127, 127}},      // only the low byte names the space
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReadOne(c.Entry), c.Color) << c.Entry.W << " " << c.Entry.X << " " << c.Entry.Y;
}

TEST(ACOReader, SkipsOtherColourSpacesAndFalseWithoutAColour) {
  bool read = true;
  EXPECT_TRUE(ReadACO(TestACOFile({{2, 1, 2, 3, 4}, {8, 5000, 0, 0, 0}}), &read).empty());
  EXPECT_FALSE(read);
  // A skipped entry does not end the reading: the red between two skipped ones is still found.
  const std::vector<TColorRGB8> mixed = ReadACO(TestACOFile({{2, 1, 2, 3, 4}, {0, 0xFFFF, 0, 0, 0}, {8, 9, 9, 9, 9}}));
  EXPECT_EQ(mixed, (std::vector<TColorRGB8>{{0, 0, 255}}));
}

TEST(ACOReader, RefusesShortFilesAndOtherVersions) {
  const QByteArray cases[] = {
      QByteArray(),
      TestACOFile(1, 0, {}),                     // exactly 4 bytes
      TestACOFile(2, 1, {{0, 0xFFFF, 0, 0, 0}}), // a names section alone
      TestACOFile(0, 1, {{0, 0xFFFF, 0, 0, 0}}),
  };
  for (const QByteArray& bytes : cases) {
    // Starts as true, so the false checked below has to come from the reader.
    bool read = true;
    EXPECT_TRUE(ReadACO(bytes, &read).empty()) << bytes.toHex().constData();
    EXPECT_FALSE(read);
  }
  TColorSetACOReader none(nullptr);
  EXPECT_FALSE(none.ReadFile());
}

TEST(ACOReader, ReadsOnlyTheEntriesTheHeaderCountsAndIgnoresWhatFollows) {
  // The header counts one entry though two follow, so neither the green nor the second section may
  // appear.
  QByteArray bytes = TestACOFile(1, 1, {{0, 0xFFFF, 0, 0, 0}, {0, 0, 0xFFFF, 0, 0}});
  bytes += TestACOFile(2, 1, {{0, 0, 0, 0xFFFF, 0}});
  EXPECT_EQ(ReadACO(bytes), (std::vector<TColorRGB8>{{0, 0, 255}}));
}

TEST(ACOBrokenFiles, KeepTheCompleteEntriesBeforeTheDamage) {
  for (const TBrokenACOFile& file : BrokenACOFiles()) {
    SCOPED_TRACE(file.Name);
    EXPECT_EQ(int(ReadACO(file.Bytes).size()), file.Listed);
  }
  const QDir corpus(QStringLiteral(VELMIRA_TEST_DATA "/fuzz/Velmira.ColorSetLibrary.ACOReader"));
  // The stored files must match the generated ones byte for byte, so a change to BrokenACOFiles
  // needs the corpus files changed with it.
  for (const TBrokenACOFile& file : BrokenACOFiles())
    EXPECT_EQ(ReadTestFile(corpus.filePath(QStringLiteral("broken-%1.aco").arg(QLatin1String(file.Name)))), file.Bytes)
        << file.Name;
}
