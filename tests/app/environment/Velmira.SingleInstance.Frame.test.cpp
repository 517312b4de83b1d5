/*
 * Exercises the byte format in which one start of the program passes arguments to another, and the
 * reader that rebuilds frames from whatever pieces arrive. Feed collects bytes and queues finished
 * frames, which TakeFrame hands out in order of arrival. Once the input breaks a rule, the reader
 * stays damaged and gives out nothing more.
 */
#include "app/environment/Velmira.SingleInstance.Frame.h"

#include <gtest/gtest.h>

namespace {

// Builds the five header bytes by hand, lowest length byte first, so that tests can form headers
// with bad kinds or lengths: length 3 becomes 03 00 00 00.
QByteArray Header(uint8_t kind, uint32_t length) {
  QByteArray bytes(1, char(kind));
  for (int i = 0; i < 4; ++i)
    bytes.append(char((length >> (8 * i)) & 0xFF));
  return bytes;
}

} // namespace

TEST(SingleInstanceFrame, EncodesKindLengthAndUtf16) {
  // The length counts bytes, not characters: "ab" gives 4. The literal is split because the letter
  // a would otherwise be read as part of the hex escape.
  EXPECT_EQ(EncodeSingleInstanceFrame(TSingleInstanceFrameKind::Argument, QStringLiteral("ab")),
            QByteArray("\x03\x04\x00\x00\x00" "a\0b\0", 9));
  EXPECT_EQ(EncodeSingleInstanceFrame(TSingleInstanceFrameKind::ToFront), QByteArray("\x02\0\0\0\0", 5));
}

TEST(SingleInstanceFrame, ReadsFramesFedOneByteAtATime) {
  // Covers a surrogate pair and a newline, which must not end the argument.
  const QString odd = QStringLiteral("/tmp/\u00e9\U0001F3A8\nline.png");
  const QByteArray stream = EncodeSingleInstanceFrame(TSingleInstanceFrameKind::Probe) +
                            EncodeSingleInstanceFrame(TSingleInstanceFrameKind::Argument, odd) +
                            EncodeSingleInstanceFrame(TSingleInstanceFrameKind::Argument, QString());
  TSingleInstanceFrameReader reader;
  for (char byte : stream)
    ASSERT_TRUE(reader.Feed(&byte, 1));
  EXPECT_FALSE(reader.Partial());
  ASSERT_TRUE(reader.HasFrame());
  EXPECT_EQ(reader.TakeFrame().Kind, TSingleInstanceFrameKind::Probe);
  const TSingleInstanceFrame argument = reader.TakeFrame();
  EXPECT_EQ(argument.Kind, TSingleInstanceFrameKind::Argument);
  EXPECT_EQ(argument.Text, odd);
  EXPECT_EQ(reader.TakeFrame().Text, QString());
  EXPECT_FALSE(reader.HasFrame());
}

TEST(SingleInstanceFrame, HalfAFrameWaitsForTheRest) {
  const QByteArray frame = EncodeSingleInstanceFrame(TSingleInstanceFrameKind::Argument, QStringLiteral("/tmp/x"));
  TSingleInstanceFrameReader reader;
  // Seven bytes are the header and the first character; the whole frame has 5 + 12 = 17.
  ASSERT_TRUE(reader.Feed(frame.left(7)));
  EXPECT_TRUE(reader.Partial());
  EXPECT_FALSE(reader.HasFrame());
  ASSERT_TRUE(reader.Feed(frame.mid(7)));
  EXPECT_TRUE(reader.HasFrame());
}

TEST(SingleInstanceFrame, TheLargestArgumentIsAccepted) {
  const QString text(qsizetype(SingleInstanceMaxTextBytes / 2), u'x');
  TSingleInstanceFrameReader reader;
  ASSERT_TRUE(reader.Feed(EncodeSingleInstanceFrame(TSingleInstanceFrameKind::Argument, text)));
  EXPECT_EQ(reader.TakeFrame().Text, text);
}

TEST(SingleInstanceFrame, DamageStopsTheReaderForGood) {
  const struct {
    const char* Name;
    QByteArray Bytes;
  } cases[] = {
      {"kind 0", Header(0, 0)},
      {"kind 4", Header(4, 0)},
      {"length 0xFFFFFFFF", Header(3, 0xFFFFFFFF)},
      {"one byte over the limit", Header(3, SingleInstanceMaxTextBytes + 2)},
      {"odd length", Header(3, 3) + "abc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TSingleInstanceFrameReader reader;
    // The header alone is enough for refusal; the reader doesn't wait for the announced text.
    EXPECT_FALSE(reader.Feed(c.Bytes));
    EXPECT_TRUE(reader.Damaged());
    EXPECT_FALSE(reader.HasFrame());
    EXPECT_FALSE(reader.Feed(EncodeSingleInstanceFrame(TSingleInstanceFrameKind::Probe)));
    EXPECT_FALSE(reader.HasFrame());
  }
}

TEST(SingleInstanceFrame, MoreArgumentsThanTheCapAreDamage) {
  const QByteArray one = EncodeSingleInstanceFrame(TSingleInstanceFrameKind::Argument, QStringLiteral("a"));
  TSingleInstanceFrameReader reader;
  for (int i = 0; i < SingleInstanceMaxArguments; ++i)
    ASSERT_TRUE(reader.Feed(one));
  // Exceeding the cap also discards the arguments already queued.
  EXPECT_FALSE(reader.Feed(one));
  EXPECT_TRUE(reader.Damaged());
  EXPECT_FALSE(reader.HasFrame());
}
