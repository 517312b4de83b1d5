/*
 * Pins down the byte layout that the stream helper writes and checks that its readers undo it.
 * Layout cases compare the written bytes with hex text, round trips write a run of fields and read
 * them back in the same order, and the error cases feed cut input or texts too long for their
 * field. The helper works at the position of the memory stream it is given, so a test has to
 * rewind the stream between writing and reading.
 */
#include "core/Core.StreamHelper.h"

#include "core/Core.MemoryStream.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
// Gives each write a fresh stream, so the result holds the bytes of that one call and nothing
// else.
QByteArray Written(const std::function<void(TStreamHelper&)>& write) {
  TMemoryStream stream;
  TStreamHelper helper(stream);
  write(helper);
  return stream.Bytes();
}

QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

// The sixteen bytes all differ, so a swapped or misplaced byte changes the result.
const QUuid SampleGuid(QStringLiteral("{00112233-4455-6677-8899-AABBCCDDEEFF}"));
}  // namespace

TEST(TStreamHelper, FieldLayouts) {
  struct TCase {
    const char* name;
    std::function<void(TStreamHelper&)> write;
    const char* hex;
  };
  // Numbers are little-endian: 0x1234 becomes 34 12. In the GUID the first three groups are
  // swapped in the same way, while the last eight bytes keep their written order. Counted strings
  // start with a 16-bit count of characters, not bytes: "abc" is 03 00 and then six bytes. Fixed
  // strings have no count and are filled up with zeros. A fixed length of zero or less writes
  // nothing, even when there is a text.
  const TCase cases[] = {
      {"Byte", [](TStreamHelper& s) { s.WriteByte(0xAB); }, "ab"},
      {"Word", [](TStreamHelper& s) { s.WriteWord(0x1234); }, "3412"},
      {"Integer -2", [](TStreamHelper& s) { s.WriteInteger(-2); }, "feffffff"},
      {"Cardinal", [](TStreamHelper& s) { s.WriteCardinal(0xDEADBEEF); }, "efbeadde"},
      {"Int64", [](TStreamHelper& s) { s.WriteInt64(-0x0102030405060708LL); }, "f8f8f9fafbfcfdfe"},
      {"Single 1.0", [](TStreamHelper& s) { s.WriteSingle(1.0f); }, "0000803f"},
      {"GUID", [](TStreamHelper& s) { s.WriteGUID(SampleGuid); }, "33221100554477668899aabbccddeeff"},
      {"Empty string", [](TStreamHelper& s) { s.WriteUnicodeString(QString()); }, "0000"},
      {"String abc", [](TStreamHelper& s) { s.WriteUnicodeString(QStringLiteral("abc")); }, "0300610062006300"},
      {"Fixed ab of 8", [](TStreamHelper& s) { s.WriteFixedUnicodeString(QStringLiteral("ab"), 8); },
       "61006200000000000000000000000000"},
      {"Fixed of 0", [](TStreamHelper& s) { s.WriteFixedUnicodeString(QStringLiteral("ab"), 0); }, ""},
      {"Fixed of -3", [](TStreamHelper& s) { s.WriteFixedUnicodeString(QString(), -3); }, ""},
      {"Ansi", [](TStreamHelper& s) { s.WriteAnsiString("hi\xE9"); }, "03006869e9"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Both sides are turned into hex text so that a failure prints readable bytes.
    EXPECT_EQ(Written(c.write).toHex().toStdString(), Hex(c.hex).toHex().toStdString());
  }
}

TEST(TStreamHelper, FixedStringOfEightIsSixteenBytes) {
  EXPECT_EQ(Written([](TStreamHelper& s) { s.WriteFixedUnicodeString(QStringLiteral("ab"), 8); }).size(), 16);
}

// The values sit at the edges where a wrong type would show: 200 and 65535 turn negative when
// taken as signed, and 4000000000 does not fit a signed 32-bit integer. -0.15625 is -5/32, which a
// float holds exactly, so plain equality works.
TEST(TStreamHelper, ReadsBackWhatItWrote) {
  TMemoryStream stream;
  TStreamHelper helper(stream);
  helper.WriteByte(200);
  helper.WriteWord(65535);
  helper.WriteInteger(std::numeric_limits<int32_t>::min());
  helper.WriteCardinal(4000000000u);
  helper.WriteInt64(std::numeric_limits<int64_t>::max());
  helper.WriteSingle(-0.15625f);
  helper.WriteGUID(SampleGuid);
  // The emoji lies outside the 16-bit range and takes two UTF-16 units, so this text counts seven
  // units for six visible characters.
  helper.WriteUnicodeString(QStringLiteral("Grün \U0001F3A8"));
  helper.WriteFixedUnicodeString(QStringLiteral("ab"), 8);
  helper.WriteAnsiString("plain");
  helper.WriteUnicodeString(QString());
  // Writing left the position at the end; without the rewind the first read would raise.
  stream.SetPosition(0);
  EXPECT_EQ(helper.ReadByte(), 200);
  EXPECT_EQ(helper.ReadWord(), 65535);
  EXPECT_EQ(helper.ReadInteger(), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(helper.ReadCardinal(), 4000000000u);
  EXPECT_EQ(helper.ReadInt64(), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(helper.ReadSingle(), -0.15625f);
  EXPECT_EQ(helper.ReadGUID(), SampleGuid);
  EXPECT_EQ(helper.ReadUnicodeString(), QStringLiteral("Grün \U0001F3A8"));
  EXPECT_EQ(helper.ReadFixedUnicodeString(8), QStringLiteral("ab"));
  EXPECT_EQ(helper.ReadAnsiString(), QByteArray("plain"));
  EXPECT_EQ(helper.ReadUnicodeString(), QString());
  // Reaching the end exactly shows that each reader took as many bytes as its writer made, the
  // padding of the fixed string included.
  EXPECT_EQ(stream.Position(), stream.Size());
}

TEST(TStreamHelper, FixedStringReadDropsTrailingBlanksTabsAndZeros) {
  TMemoryStream stream;
  TStreamHelper helper(stream);
  // Eight characters in a field of ten, so two zeros follow. Reading cuts from the end back to the
  // b, which drops the \x01 as well; the leading blank and the one between a and b stay.
  helper.WriteFixedUnicodeString(QStringLiteral(" a b \t \x01"), 10);
  stream.SetPosition(0);
  EXPECT_EQ(helper.ReadFixedUnicodeString(10), QStringLiteral(" a b"));
  // The whole field is consumed, 10 characters of 2 bytes, however short the trimmed text is.
  EXPECT_EQ(stream.Position(), 20);
  // The stream is at its end, so these two calls must return without trying to read.
  EXPECT_EQ(helper.ReadFixedUnicodeString(0), QString());
  EXPECT_EQ(helper.ReadFixedUnicodeString(-5), QString());
}

TEST(TStreamHelper, TruncatedInputRaisesTheReadError) {
  struct TCase {
    const char* name;
    const char* hex;
    std::function<void(TStreamHelper&)> read;
  };
  // A counted string can fail at its count or in its content: 03 is half a count, and 0100ff
  // promises one character but brings one of its two bytes. The count 0x7FFFFFFF asks for
  // 4294967294 bytes, more than a 32-bit integer can hold when signed, and must still end in the
  // ordinary read error.
  const TCase cases[] = {
      {"Byte of nothing", "", [](TStreamHelper& s) { s.ReadByte(); }},
      {"Word of one byte", "01", [](TStreamHelper& s) { s.ReadWord(); }},
      {"Integer of three bytes", "010203", [](TStreamHelper& s) { s.ReadInteger(); }},
      {"Cardinal of two bytes", "0102", [](TStreamHelper& s) { s.ReadCardinal(); }},
      {"Int64 of seven bytes", "01020304050607", [](TStreamHelper& s) { s.ReadInt64(); }},
      {"Single of one byte", "00", [](TStreamHelper& s) { s.ReadSingle(); }},
      {"GUID of fifteen bytes", "33221100554477668899aabbccddee", [](TStreamHelper& s) { s.ReadGUID(); }},
      {"String count cut", "03", [](TStreamHelper& s) { s.ReadUnicodeString(); }},
      {"String content cut", "030061006200", [](TStreamHelper& s) { s.ReadUnicodeString(); }},
      {"String odd byte", "0100ff", [](TStreamHelper& s) { s.ReadUnicodeString(); }},
      {"Fixed string cut", "610062000000", [](TStreamHelper& s) { s.ReadFixedUnicodeString(8); }},
      {"Fixed string huge count", "6100", [](TStreamHelper& s) { s.ReadFixedUnicodeString(0x7FFFFFFF); }},
      {"Ansi content cut", "ffff4142", [](TStreamHelper& s) { s.ReadAnsiString(); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TMemoryStream stream(Hex(c.hex));
    TStreamHelper helper(stream);
    EXPECT_THROW(c.read(helper), EStreamReadError);
  }
}

TEST(TStreamHelper, TheReadErrorHasAClearMessage) {
  TMemoryStream stream;
  try {
    TStreamHelper(stream).ReadWord();
    FAIL() << "no error raised";
  } catch (const EVelmiraError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Stream read error"));
  }
}

TEST(TStreamHelper, RefusesTextsThatDoNotFitTheirField) {
  TMemoryStream stream;
  TStreamHelper helper(stream);
  // The 16-bit count ends at 65535, so 65536 is the first length refused. A fixed text that is too
  // long is refused as well, not cut to its field.
  EXPECT_THROW(helper.WriteUnicodeString(QString(65536, QLatin1Char('x'))), EStreamError);
  EXPECT_THROW(helper.WriteAnsiString(QByteArray(65536, 'x')), EStreamError);
  EXPECT_THROW(helper.WriteFixedUnicodeString(QStringLiteral("abc"), 2), EStreamError);
  EXPECT_EQ(stream.Size(), 0) << "a refused text writes nothing, not even its count";
}

TEST(TStreamHelper, LongestCountedStringRoundTrips) {
  const QString longest(65535, QLatin1Char('z'));
  TMemoryStream stream;
  TStreamHelper helper(stream);
  helper.WriteUnicodeString(longest);
  // 2 bytes of count and 131070 of text, 131072 together: the byte length no longer fits 16 bits
  // though the count does.
  EXPECT_EQ(stream.Size(), 2 + 2 * 65535);
  stream.SetPosition(0);
  EXPECT_EQ(helper.ReadUnicodeString(), longest);
}
