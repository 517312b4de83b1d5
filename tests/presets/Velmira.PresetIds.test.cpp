/*
 * Pins how preset ids are formed from names, 32-bit hashes and values, and how they read and write
 * as text. A name goes through upper-casing and a hash, and the number ends up in the last bytes
 * of a fixed base id. Most expected ids are literals, so a change to the scheme shows here even if
 * every function still agrees with the others. Ids are stored in sessions, which is why their
 * exact value matters.
 */
#include "presets/Velmira.PresetIds.h"

#include "core/Core.Translation.Hash.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// QUuid gives a null id for text it can't parse, so a mistyped literal shows up as a failed
// comparison rather than an error here.
QUuid Id(const char* text) { return QUuid::fromString(QLatin1String(text)); }

// Sets the default locale for the scope of a case.
struct TDefaultLocale {
  // FPrevious is built before this body runs, and a default QLocale copies the current default, so
  // it holds the earlier locale for the destructor to restore.
  explicit TDefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
  ~TDefaultLocale() { QLocale::setDefault(FPrevious); }
  QLocale FPrevious;
};

} // namespace

TEST(PresetIds, NamesThatDifferOnlyInLetterCaseShareTheirId) {
  const QUuid expected = Id("{67B4E7EB-62A3-47F9-98C5-31B25A569811}");
  EXPECT_EQ(PresetIdFromName(QStringLiteral("abc")), expected);
  EXPECT_EQ(PresetIdFromName(QStringLiteral("ABC")), expected);
  EXPECT_EQ(PresetIdFromName(QStringLiteral("aBc")), expected);
  // The hash goes in low byte first: 0x1198565A becomes 5A 56 98 11, the tail of the expected id.
  EXPECT_EQ(PresetIdFromHash(0x1198565A), expected);
  EXPECT_NE(PresetIdFromName(QStringLiteral("abd")), expected);
}

// A locale's casing would give "i" the dotted capital under Turkish and move every id formed
// from a name with an i, with it the saved order and active items.
TEST(PresetIds, ANamesIdIsTheSameUnderEveryLocale) {
  const QString names[] = {QStringLiteral("Fine Brush"), QStringLiteral("iris"), QStringLiteral("abc")};
  // QString::toUpper ignores the default locale, so these ids can be compared with those formed
  // inside each scope.
  std::vector<QUuid> expected;
  for (const QString& name : names)
    expected.push_back(PresetIdFromHash(SuperFastHash(name.toUpper())));
  for (const QLocale& locale :
       {QLocale(QLocale::Turkish, QLocale::Turkey), QLocale(QLocale::Azerbaijani), QLocale(QLocale::Lithuanian)}) {
    TDefaultLocale scope(locale);
    for (size_t i = 0; i < std::size(names); ++i) {
      SCOPED_TRACE(locale.name().toStdString() + " " + names[i].toStdString());
      EXPECT_EQ(PresetIdFromName(names[i]), expected[i]);
    }
    EXPECT_EQ(PresetIdFromName(QStringLiteral("abc")), Id("{67B4E7EB-62A3-47F9-98C5-31B25A569811}"));
    EXPECT_EQ(PresetIdFromName(QStringLiteral("i")), PresetIdFromName(QStringLiteral("I")));
  }
}

TEST(PresetIds, AValueReplacesTheLastFourBytesLowByteFirst) {
  const QUuid base = Id("{67B4E7EB-62A3-47F9-98C5-31B2B34D6B4F}");
  const struct {
    uint32_t Value;
    const char* Expected;
  } cases[] = {
      {1, "{67B4E7EB-62A3-47F9-98C5-31B201000000}"},
      {0, "{67B4E7EB-62A3-47F9-98C5-31B200000000}"},
      {0x12345678, "{67B4E7EB-62A3-47F9-98C5-31B278563412}"},
      {0xFFFFFFFF, "{67B4E7EB-62A3-47F9-98C5-31B2FFFFFFFF}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Value);
    EXPECT_EQ(PresetIdWithValue(base, c.Value), Id(c.Expected));
    // Comparing the text as well catches a writer that would disagree with the byte order.
    EXPECT_EQ(PresetIdToText(PresetIdWithValue(base, c.Value)), QLatin1String(c.Expected));
  }
}

TEST(PresetIds, TheTextFormIsBracedUpperCaseAndNothingElseReads) {
  const QString valid = QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E81E2A8E5}");
  // The valid form has 38 characters, so mid(1, 36) below loses both braces and left(37) just the
  // closing one.
  EXPECT_EQ(PresetIdToText(PresetIdFromText(valid)), valid);
  EXPECT_EQ(PresetIdToText(QUuid()), QStringLiteral("{00000000-0000-0000-0000-000000000000}"));
  const struct {
    const char* Case;
    QString Text;
  } invalid[] = {
      {"empty", QString()},
      {"lower case", valid.toLower()},
      {"one lower-case digit", QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E81E2A8e5}")},
      {"without braces", valid.mid(1, 36)},
      {"without the closing brace", valid.left(37)},
      {"parentheses", QStringLiteral("(8A27FBBA-82D8-4DDD-8DE5-144E81E2A8E5)")},
      {"no hyphens", QStringLiteral("{8A27FBBA82D84DDD8DE5144E81E2A8E5}")},
      {"a hyphen moved", QStringLiteral("{8A27FBB-A82D8-4DDD-8DE5-144E81E2A8E5}")},
      {"a digit short", QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E81E2A8E}")},
      {"a digit too many", QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E81E2A8E55}")},
      {"not hexadecimal", QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E81E2A8G5}")},
      {"blanks around", QStringLiteral(" {8A27FBBA-82D8-4DDD-8DE5-144E81E2A8E5}")},
      {"a word", QStringLiteral("Bogus")},
  };
  // QUuid's own parser takes lower case and missing braces, so passing text straight to it would
  // let some of these through.
  for (const auto& c : invalid) {
    SCOPED_TRACE(c.Case);
    EXPECT_THROW(PresetIdFromText(c.Text), EPresetIdError);
  }
}
