#include "app/updates/Velmira.ProductUpdater.Index.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace UpdateIndexTests {

const QString Hash = QStringLiteral("00112233445566778899aabbccddeeff00112233445566778899AABBCCDDEEFF");

QJsonObject Entry() {
  return QJsonObject{{"version", "1.2.0.7"},
                     {"url", "https://updates.example.org/release/Velmira-1.2.0.7.zip"},
                     {"size", 48211003},
                     {"sha256", Hash},
                     {"changelog", "--content:EN\nFEATURE: New brush"}};
}

QByteArray Index(const QJsonObject& entry, const QJsonObject& root = {}) {
  QJsonObject index{{"format", 1},
                    {"issued", "2026-12-01T08:00:00Z"},
                    {"products", QJsonObject{{"linux-x86_64", entry}}}};
  for (auto it = root.begin(); it != root.end(); ++it)
    index[it.key()] = it.value();
  return QJsonDocument(index).toJson(QJsonDocument::Compact);
}

QByteArray WithField(const QString& name, const QJsonValue& value) {
  QJsonObject entry = Entry();
  if (value.isUndefined())
    entry.remove(name);
  else
    entry[name] = value;
  return Index(entry);
}

TEST(UpdateIndex, ReadsEveryFieldOfAProduct) {
  const TUpdateIndex index = ReadUpdateIndex(Index(Entry()));
  EXPECT_EQ(index.Issued, QDateTime(QDate(2026, 12, 1), QTime(8, 0), Qt::UTC));
  const TUpdateIndexEntry* entry = index.Find(QStringLiteral("linux-x86_64"));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->Version.Text(), QStringLiteral("1.2.0.7"));
  EXPECT_EQ(entry->Url.toString(), QStringLiteral("https://updates.example.org/release/Velmira-1.2.0.7.zip"));
  EXPECT_EQ(entry->Size, 48211003);
  EXPECT_EQ(entry->Sha256.toHex(), Hash.toLower().toLatin1());
  EXPECT_EQ(entry->Changelog, QStringLiteral("--content:EN\nFEATURE: New brush"));
  EXPECT_EQ(index.Find(QStringLiteral("wlcmsg")), nullptr);
}

TEST(UpdateIndex, ChangelogMayBeLeftOut) {
  EXPECT_TRUE(ReadUpdateIndex(WithField("changelog", QJsonValue::Undefined))
                  .Find(QStringLiteral("linux-x86_64"))
                  ->Changelog.isEmpty());
}

TEST(UpdateIndex, IssuedWithAnOffsetIsKeptInUtc) {
  const TUpdateIndex index = ReadUpdateIndex(Index(Entry(), QJsonObject{{"issued", "2026-12-01T09:30:00+01:00"}}));
  EXPECT_EQ(index.Issued, QDateTime(QDate(2026, 12, 1), QTime(8, 30), Qt::UTC));
}

TEST(UpdateIndex, RefusesFieldsOfTheWrongTypeOrRange) {
  const struct {
    const char* Name;
    QByteArray Bytes;
  } cases[] = {
      {"version of letters", WithField("version", "a.b.c.d")},
      {"version beyond 32 bits", WithField("version", "99999999999.0.0.0")},
      {"version of three parts", WithField("version", "1.2.3")},
      {"version with a sign", WithField("version", "1.-2.3.4")},
      {"version as number", WithField("version", 1.2)},
      {"missing version", WithField("version", QJsonValue::Undefined)},
      {"negative size", WithField("size", -1)},
      {"empty package", WithField("size", 0)},
      {"fractional size", WithField("size", 10.5)},
      {"size beyond the cap", WithField("size", 1e16)},
      {"size as text", WithField("size", "100")},
      {"non-hex hash", WithField("sha256", QString(Hash).replace(0, 1, u'g'))},
      {"short hash", WithField("sha256", Hash.left(62))},
      {"file address", WithField("url", "file:///etc/passwd")},
      {"ftp address", WithField("url", "ftp://updates.example.org/p.zip")},
      {"relative address", WithField("url", "Velmira.zip")},
      {"changelog as number", WithField("changelog", 3)},
      {"changelog too long", WithField("changelog", QString(TUpdateIndex::MaximumChangelogLength + 1, u'x'))},
      {"product not an object", Index(Entry(), QJsonObject{{"products", QJsonObject{{"wlcmsg", 4}}}})},
      {"products as array", Index(Entry(), QJsonObject{{"products", QJsonArray{}}})},
      {"other format", Index(Entry(), QJsonObject{{"format", 2}})},
      {"format as text", Index(Entry(), QJsonObject{{"format", "1"}})},
      {"issued not a date", Index(Entry(), QJsonObject{{"issued", "yesterday"}})},
      {"issued as number", Index(Entry(), QJsonObject{{"issued", 1767225600}})},
      {"empty", QByteArray()},
      {"not JSON", QByteArray("{\"format\": 1,")},
      {"array", QByteArray("[1, 2]")},
  };
  for (const auto& c : cases)
    EXPECT_THROW(ReadUpdateIndex(c.Bytes), EUpdateIndexError) << c.Name;
}

TEST(UpdateIndex, RefusesAnIndexOverItsCapBeforeParsing) {
  QByteArray big = Index(Entry());
  big.append(QByteArray(TUpdateIndex::MaximumBytes, ' '));
  EXPECT_THROW(ReadUpdateIndex(big), EUpdateIndexError);
  const QByteArray huge(100 * 1024 * 1024, ' ');
  EXPECT_THROW(ReadUpdateIndex(huge), EUpdateIndexError);
}

TEST(UpdateIndex, VersionsCompareNumberByNumber) {
  const auto v = [](const char* text) { return *TUpdateVersion::Parse(QString::fromLatin1(text)); };
  EXPECT_LT(v("1.2.0.9"), v("1.2.0.10"));
  EXPECT_LT(v("1.9.9.9"), v("2.0.0.0"));
  EXPECT_EQ(v("1.2.3.4"), v("1.2.3.4"));
  EXPECT_EQ(v("2147483647.0.0.0").Parts[0], 2147483647);
  EXPECT_FALSE(TUpdateVersion::Parse(QStringLiteral("2147483648.0.0.0")));
  EXPECT_FALSE(TUpdateVersion::Parse(QStringLiteral("1..2.3")));
  EXPECT_FALSE(TUpdateVersion::Parse(QStringLiteral(" 1.2.3.4")));
}

} // namespace UpdateIndexTests
