/*
 * Tests the low-level reader for ABR brush files: unpacking, numbers, strings, tips and the
 * version check. Each case writes exact bytes to a temporary file and reads them back in sequence,
 * so the position after one read decides what the next one sees. Damaged input has to end in
 * EABRFileDamaged, while the version check and the raw data read report failure through their
 * results.
 */
#include "presets/Velmira.PresetsImporter.ABRFormat.ABRFile.h"

#include "tests/support/Velmira.ABRWriter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ABRFileTests {

struct TPackBitsCase {
  const char* What;
  std::vector<uint8_t> Input;
  // Given apart from the expected output, so that a case can offer less room than its runs ask
  // for.
  size_t OutputSize;
  std::vector<uint8_t> Output;
};

TEST(ABRFile, PackBitsCopiesRepeatsAndStopsAtEitherEnd) {
  // A control byte n from 0 up copies the next n + 1 bytes, and a negative one repeats the next
  // byte 1 - n times. In "runs in turn", 1 copies 1 and 2, -1 repeats 3 twice, -128 is passed over
  // and 0 copies 4. The -127 case asks for 128 bytes and gets the 3 that fit.
  const TPackBitsCase cases[] = {
      {"2 copies 3 bytes", {2, 7, 8, 9}, 8, {7, 8, 9}},
      {"-3 repeats 4 times", {uint8_t(-3), 5}, 8, {5, 5, 5, 5}},
      {"-128 does nothing", {uint8_t(-128), 0, 4}, 8, {4}},
      {"runs in turn", {1, 1, 2, uint8_t(-1), 3, uint8_t(-128), 0, 4}, 8, {1, 2, 3, 3, 4}},
      {"a repeat past the output is cut", {uint8_t(-127), 6}, 3, {6, 6, 6}},
      {"a copy past the output is cut", {3, 1, 2, 3, 4}, 2, {1, 2}},
      {"a copy past the input copies what is there", {5, 1, 2}, 8, {1, 2}},
      {"a repeat without its byte does nothing", {uint8_t(-2)}, 8, {}},
  };
  for (const TPackBitsCase& c : cases) {
    // Filled with a value that no case expects, so bytes that are counted as written but were not
    // would show.
    std::vector<uint8_t> output(c.OutputSize, 0xEE);
    const size_t written = DecodePackBits(c.Input.data(), c.Input.size(), output.data(), output.size());
    output.resize(written);
    EXPECT_EQ(output, c.Output) << c.What;
  }
}

class ABRFileRead : public ::testing::Test {
protected:
  QTemporaryDir FDir;
  TABRFile FFile;

  void Open(const QByteArray& bytes) {
    const QString name = FDir.filePath(QStringLiteral("f.abr"));
    ASSERT_TRUE(ABRWriter::Write(name, bytes));
    // The same object is opened again by several tests, and reading then starts at the beginning
    // of the new file.
    FFile.Open(name);
  }
};

TEST_F(ABRFileRead, NumbersAreBigEndianAndSignedAndNothingIsReadPastTheEnd) {
  // 2 + 4 + 4 + 2 makes 12 bytes. After the first four reads the position is 11 and one byte is
  // left.
  Open(ABRWriter::Int16(-2) + ABRWriter::Int32(0x12345678) + ABRWriter::Int32(-5) + QByteArray("\xAB\x01", 2));
  EXPECT_EQ(FFile.ReadInt16(), -2);
  EXPECT_EQ(FFile.ReadInt32(), 0x12345678);
  EXPECT_EQ(FFile.ReadInt32(), -5);
  EXPECT_EQ(FFile.ReadByte(), 0xAB);
  EXPECT_EQ(FFile.Position(), 11);
  // A failed read must not use up that last byte, because the skip of 1 below still has to
  // succeed.
  EXPECT_THROW(FFile.ReadInt16(), EABRFileDamaged);
  EXPECT_THROW(FFile.ReadSkip(2), EABRFileDamaged);
  EXPECT_THROW(FFile.ReadSkip(-1), EABRFileDamaged);
  EXPECT_EQ(FFile.ReadSkip(1), 1);
  uint8_t byte = 0;
  // At the end of the file the raw read returns 0 instead of raising, so its callers have to check
  // the count.
  EXPECT_EQ(FFile.ReadData(&byte, 4), 0);
  EXPECT_THROW(FFile.SetPosition(13), EABRFileDamaged);
}

TEST_F(ABRFileRead, WideStringsEndAtTheirFirstZeroAndMustFitTheFile) {
  // The length counts 16-bit units, here 4, including the zero and the "x" behind it. The reader
  // steps over all of them and one more byte, which gives position 4 + 8 + 1.
  QByteArray name = ABRWriter::Int32(4) + ABRWriter::Int16('A') + ABRWriter::Int16(0x00E9) + ABRWriter::Int16(0) +
                    ABRWriter::Int16('x') + QByteArray(1, '\1');
  Open(name + ABRWriter::Int32(1'000'000'000) + QByteArray(8, 'a'));
  EXPECT_EQ(FFile.ReadWideString(), QStringLiteral("A\u00E9"));
  EXPECT_EQ(FFile.Position(), 4 + 8 + 1);
  EXPECT_THROW(FFile.ReadWideString(), EABRFileDamaged);

  // Doubling this length to get bytes would overflow 32 bits, so it has to be refused before such
  // a sum is trusted.
  Open(ABRWriter::Int32(INT32_MIN) + QByteArray(8, 'a'));
  EXPECT_THROW(FFile.ReadWideString(), EABRFileDamaged);
}

TEST_F(ABRFileRead, TextsAreSteppedOverByTheirSevenBitLength) {
  // 130 = 0x82 0x01; then a length whose five bytes all ask for more.
  Open(QByteArray("\x82\x01", 2) + QByteArray(130, 'k') + QByteArray("\x80\x80\x80\x80\x80\x05", 6) +
       QByteArray("\x7F", 1));
  // Seven bits per byte, lowest first: 2 + (1 << 7) = 130. The text is skipped and not returned,
  // and the position is 2 + 130.
  EXPECT_EQ(FFile.ReadString(), QString());
  EXPECT_EQ(FFile.Position(), 132);
  EXPECT_EQ(FFile.ReadString(), QString());
  // The length ends after its fifth byte even though that one asks for more. Its value is 0, so no
  // text is skipped and the 5 is the next byte.
  EXPECT_EQ(FFile.Position(), 137);
  EXPECT_EQ(FFile.ReadByte(), 5);
  EXPECT_THROW(FFile.ReadString(), EABRFileDamaged);
}

TEST_F(ABRFileRead, TipsAreReadRawOrPackedAndRefusedWhenTheyCannotBe) {
  // A row of 130 is longer than the 128 bytes one PackBits run can cover, so the packed copy needs
  // several runs per row.
  const ABRWriter::TTip raw = ABRWriter::RawTip(130, 3, [](int x, int y) { return x * 7 + y; });
  Open(raw.Bytes() + ABRWriter::PackedTip(raw).Bytes());
  const TABRTip first = ReadABRTip(FFile);
  const TABRTip second = ReadABRTip(FFile);
  EXPECT_EQ(first.Width, 130);
  EXPECT_EQ(first.Height, 3);
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(first.Pixels.data()), qsizetype(first.Pixels.size())), raw.Data);
  EXPECT_EQ(second.Pixels, first.Pixels);

  // The 64 extra bytes keep a plain end of file from causing the refusal where the bounds should.
  // The raw 10 by 10 tip needs 100 bytes and still runs out.
  const auto refused = [this](const ABRWriter::TTip& tip, const char* what) {
    Open(tip.Bytes() + QByteArray(64, '\0'));
    EXPECT_THROW(ReadABRTip(FFile), EABRFileDamaged) << what;
  };
  refused({0, 0, 4, -1, {}, 0, {}}, "a negative width");
  refused({5, 0, 4, 1, {}, 0, {}}, "a negative height");
  refused({0, 0, 16385, 1, {}, 0, {}}, "a height over 16384");
  // The fields are top, left, bottom, right. This height is 2^32 - 1 and wraps to -1 in 32 bits.
  refused({INT32_MIN, 0, INT32_MAX, 1, {}, 0, {}}, "bounds of plus and minus 2 to the 31");
  refused({0, INT32_MIN, 1, INT32_MAX, {}, 0, {}}, "bounds of plus and minus 2 to the 31 across");
  refused({0, 0, 10, 10, {}, 0, {}}, "raw data beyond the file");
  refused({0, 0, 2, 2, QByteArray(4, '\0'), 1, {-2, 6}}, "a negative row count");
  refused({0, 0, 2, 2, QByteArray(4, '\0'), 1, {2, 32000}}, "packed rows beyond the file");
  refused({0, 0, 1, 16384, QByteArray(4, '\0'), 1, {4}}, "a block too short for its tip");

  // A run past the tip is cut at the tip's end.
  ABRWriter::TTip past{0, 0, 1, 2, QByteArray("\xF0\x09", 2), 1, {2}};
  Open(past.Bytes());
  EXPECT_EQ(ReadABRTip(FFile).Pixels, (std::vector<uint8_t>{9, 9}));
}

TEST(ABRFileValid, OnlyVersionsOneTwoAndSixAreValid) {
  QTemporaryDir dir;
  // 0x100 is version 1 with its bytes swapped, so a reader with the wrong byte order would accept
  // it.
  for (const auto& [version, valid] : std::vector<std::pair<int, bool>>{{1, true}, {2, true}, {6, true}, {0, false}, {3, false},
                                                                      {5, false}, {0x100, false}}) {
    const QString name = dir.filePath(QStringLiteral("v%1.abr").arg(version));
    ASSERT_TRUE(ABRWriter::Write(name, ABRWriter::Int16(version) + ABRWriter::Int16(0)));
    EXPECT_EQ(TABRFile::IsValid(name), valid) << version;
  }
  const QString shortFile = dir.filePath(QStringLiteral("short.abr"));
  ASSERT_TRUE(ABRWriter::Write(shortFile, QByteArray(1, '\0')));
  EXPECT_FALSE(TABRFile::IsValid(shortFile));
  EXPECT_FALSE(TABRFile::IsValid(dir.filePath(QStringLiteral("missing.abr"))));
  EXPECT_FALSE(TABRFile::IsValid(dir.path()));
}

}  // namespace ABRFileTests
