// Writing the colour set as an ACO file: the header, the RGB entries and the count's limit.

#include "presets/Velmira.ColorSetLibrary.ACOWriter.h"

#include "core/Core.MemoryStream.h"
#include "presets/Velmira.ColorSetLibrary.ACOReader.h"
#include "presets/Velmira.ColorSetLibrary.DefaultSet.h"

#include <gtest/gtest.h>

namespace {

QByteArray WriteACO(const std::vector<TColorRGB8>& colors) {
  TMemoryStream stream;
  EXPECT_TRUE(TColorSetACOWriter(&stream).WriteFile(colors));
  return stream.Bytes();
}

}  // namespace

TEST(ACOWriter, TheBuiltInColoursWriteAsRGBEntriesAndReadBackEqual) {
  const std::vector<TColorRGB8> defaults = ColorSetDefaultSwatches();
  ASSERT_EQ(defaults.size(), 122u);
  const QByteArray bytes = WriteACO(defaults);
  // 4 header bytes and 122 entries of 10 bytes each.
  ASSERT_EQ(bytes.size(), 1224);
  // Version 1, the count 0x7a = 122, then space 0 with a full red field: the first colour is pure
  // red.
  EXPECT_EQ(bytes.left(14).toHex(' '), QByteArray("00 01 00 7a 00 00 ff ff 00 00 00 00 00 00"));
  // The last colour, 5B3714: each byte stands in both bytes of its field.
  EXPECT_EQ(bytes.right(10).toHex(' '), QByteArray("00 00 5b 5b 37 37 14 14 00 00"));
  TMemoryStream stream(bytes);
  TColorSetACOReader reader(&stream);
  ASSERT_TRUE(reader.ReadFile());
  // Equality holds without loss because a byte v is written as v × 257, which the reader divides
  // by 257 again.
  EXPECT_EQ(reader.Items(), defaults);
}

TEST(ACOWriter, TheCountFieldIsBigEndianAndStopsAt65535) {
  const struct {
    size_t Count;
    const char* CountBytes;
    // The size is 4 + 10 × count. For 70000 colours both the count field and the entries stop at
    // 65535, so the header still agrees with the body.
    qsizetype Size;
  } cases[] = {{0, "0000", 4}, {255, "00ff", 2554}, {256, "0100", 2564}, {65535, "ffff", 655354}, {70000, "ffff", 655354}};
  for (const auto& c : cases) {
    const QByteArray bytes = WriteACO(std::vector<TColorRGB8>(c.Count, TColorRGB8{1, 2, 3}));
    EXPECT_EQ(bytes.mid(2, 2).toHex(), QByteArray(c.CountBytes)) << c.Count;
    EXPECT_EQ(bytes.size(), c.Size) << c.Count;
  }
  // Without a stream the writer returns false.
  EXPECT_FALSE(TColorSetACOWriter(nullptr).WriteFile({}));
}
