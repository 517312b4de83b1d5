/*
 * Checks the descriptive header at the start of a language file by writing one with
 * WriteLanguageFile and reading it with ReadLanguageFileHeader. One test compares raw bytes at
 * fixed offsets, and the others damage, shorten or overfill the header to see what the reader
 * makes of it.
 */
#include "core/Core.Translation.Header.h"

#include "core/Core.Translation.Writer.h"
#include "core/Core.Translation.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace LanguageHeaderTests {

// No rows and no compression, as the header is all that matters here.
QByteArray File(const TLanguageFileHeader& header) { return WriteLanguageFile(1031, {}, false, header); }

TEST(LanguageFileHeader, FieldsLieAtTheirOffsets) {
  TLanguageFileHeader header;
  header.Author = QStringLiteral("Ab");
  header.Language = QStringLiteral("Deutsch");
  header.Comment = QStringLiteral("C");
  header.Created = QDate(2025, 12, 24);
  header.Version = {1, 2, 3, 4};
  header.Official = true;
  const QByteArray file = File(header);
  // The last field read below is the single byte at 934, so raw needs at least 935 bytes.
  ASSERT_GE(file.size(), 935);
  const auto* raw = reinterpret_cast<const uchar*>(file.constData());
  EXPECT_EQ(file.mid(0, 4), QByteArray("VLF\r"));
  EXPECT_EQ(qFromLittleEndian<int32_t>(raw + 8), 1031);
  // The length is given because the literal contains NULs, at which a plain QByteArray would stop.
  EXPECT_EQ(file.mid(12, 6), QByteArray("A\0b\0\0\0", 6));
  EXPECT_EQ(file.mid(212, 4), QByteArray("D\0e\0", 4));
  EXPECT_EQ(file.mid(412, 4), QByteArray("C\0\0\0", 4));
  EXPECT_EQ(raw[922], 24);
  EXPECT_EQ(raw[923], 12);
  EXPECT_EQ(qFromLittleEndian<int16_t>(raw + 924), 2025);
  EXPECT_EQ(qFromLittleEndian<uint16_t>(raw + 926), 1);
  EXPECT_EQ(qFromLittleEndian<uint16_t>(raw + 932), 4);
  EXPECT_EQ(raw[934], 1);
  const auto read = ReadLanguageFileHeader(file);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Author, header.Author);
  EXPECT_EQ(read->Language, header.Language);
  EXPECT_EQ(read->Comment, header.Comment);
  EXPECT_EQ(read->Created, header.Created);
  EXPECT_EQ(read->VersionText(), QStringLiteral("1.2.3.4"));
  EXPECT_TRUE(read->Official);
}

TEST(LanguageFileHeader, RefusesShortOrForeignBytesOnly) {
  const QByteArray file = File({});
  EXPECT_FALSE(ReadLanguageFileHeader(QByteArray()));
  // One byte short: the official flag at 934 is missing.
  EXPECT_FALSE(ReadLanguageFileHeader(file.left(934)));
  EXPECT_TRUE(ReadLanguageFileHeader(file.left(935)));
  QByteArray foreign = file;
  foreign[3] = '\n';
  EXPECT_FALSE(ReadLanguageFileHeader(foreign));
}

TEST(LanguageFileHeader, OddFieldsReadSafely) {
  QByteArray file = File({});
  // A comment filling its whole field without a closing NUL stops at the field's end.
  for (int i = 0; i < 255; ++i) {
    // The last pass writes bytes 920 and 921, right before the day at 922.
    file[412 + 2 * i] = 'x';
    file[413 + 2 * i] = 0;
  }
  // 31 February.
  file[922] = 31;
  file[923] = 2;
  qToLittleEndian<int16_t>(2023, file.data() + 924);
  for (int i = 0; i < 4; ++i)
    qToLittleEndian<uint16_t>(65535, file.data() + 926 + 2 * i);
  // Any bit counts: 0x80 reads as official although the writer puts 1 there.
  file[934] = char(0x80);
  const auto read = ReadLanguageFileHeader(file);
  // An impossible date empties Created but does not reject the header.
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Comment, QString(255, u'x'));
  EXPECT_TRUE(read->Created.isNull());
  EXPECT_EQ(read->VersionText(), QStringLiteral("65535.65535.65535.65535"));
  EXPECT_TRUE(read->Official);
}

TEST(LanguageFileHeader, LongTextsAreCutToTheirField) {
  TLanguageFileHeader header;
  header.Language = QString(300, u'L');
  const auto read = ReadLanguageFileHeader(File(header));
  ASSERT_TRUE(read);
  // The field runs from 212 to 412, room for 100 characters; 99 remain so that a closing NUL fits.
  EXPECT_EQ(read->Language, QString(99, u'L'));
  EXPECT_TRUE(read->Author.isEmpty());
}

} // namespace LanguageHeaderTests
