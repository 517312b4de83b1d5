/*
 * Turns release notes with bracket markup into light HTML and picks the part written in the user's
 * language. One group of tests feeds markup to the converter and its tag stripper, the other
 * covers the language sections, the mapping from Windows language ids to codes and the fallback on
 * English.
 */
#include "ui/dialogs/models/UpdateAvailableFormUnit.ChangelogParser.h"
#include "ui/dialogs/models/UpdateAvailableFormUnit.Changelog.h"

#include <gtest/gtest.h>

namespace ChangelogParserTests {

TEST(ChangelogParser, ConvertsTheMarkupToLightHtml) {
  // Angle brackets and ampersands of the text itself are escaped, while [b] and [i] become real
  // tags; escaping the finished result would turn those tags into text too. Entities are matched
  // by case, so "&AUML;" is unknown and has its ampersand escaped.
  const struct {
    const char* Input;
    const char* Expected;
  } cases[] = {
      {"FEATURE: New brush", "\u2714 New brush"},
      {"feature: MISC: BugFix: x", "\u2714 \u2795 \U0001F41E x"},
      {"[*]Item", "   \u2022 Item"},
      {"[li]Item[/LI]", "   \u2022 Item"},
      {"[b]x[/B] and [I]y[/i]", "<b>x</b> and <i>y</i>"},
      {"one[br]two", "one\r\ntwo"},
      {"a\r\n[list]\r\n[*]b\r\n[/list]\r\nc", "a\r\n   \u2022 b\r\nc"},
      {"[color=red]red[/color] [size=3]big[/size]", "red big"},
      {"&Auml;&auml;&Ouml;&ouml;&Uuml;&uuml;&szlig; &AUML;", "\u00C4\u00E4\u00D6\u00F6\u00DC\u00FC\u00DF &amp;AUML;"},
      {"<script>alert(1)</script> & co", "&lt;script&gt;alert(1)&lt;/script&gt; &amp; co"},
      {"[b onclick=x]bold[/b]", "bold</b>"},
      {"open [tag never closed", "open "},
      {"stray ] bracket", "stray  bracket"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ExportAsSimpleText(QString::fromUtf8(c.Input)), QString::fromUtf8(c.Expected)) << c.Input;
}

TEST(ChangelogParser, StripTagsCountsNesting) {
  // The first closing bracket only ends the inner level, so "d" is still inside and goes too.
  // Stopping there would leave "ad]e".
  EXPECT_EQ(StripTags(QStringLiteral("a[b[c]d]e")), QStringLiteral("ae"));
  EXPECT_EQ(StripTags(QStringLiteral("a[b]c")), QStringLiteral("ac"));
}

TEST(ChangelogParser, LongNotesAreCut) {
  EXPECT_EQ(ExportAsSimpleText(QString(MaximumChangelogLength + 100, u'x')).size(), MaximumChangelogLength);
}

TEST(Changelog, PicksTheUsersLanguageAndFallsBackOnEnglish) {
  const QString text = QStringLiteral("--content:EN\r\nFirst\r\n--content:de\r\nErste\r\n--content:en\r\nSecond\r\n");
  // Section names match in any case, and both English sections are joined with an empty line
  // between them.
  EXPECT_EQ(ExtractContent(text, QStringLiteral("en")), QStringLiteral("First\r\n\r\nSecond"));
  EXPECT_EQ(ExtractContent(text, QStringLiteral("DE")), QStringLiteral("Erste"));
  // These ids share the primary language 0x07 in their low ten bits, such as 1031 = 0x0407 and
  // 5127 = 0x1407; only the region differs.
  for (const int32_t lcid : {1031, 2055, 3079, 4103, 5127})
    EXPECT_EQ(GetLanguageCode(lcid), QStringLiteral("de")) << lcid;
  EXPECT_EQ(GetLanguageCode(1033), QStringLiteral("en"));
  EXPECT_EQ(GetLanguageCode(-1), QStringLiteral("en"));
  // A German user gets the English section when there is no German one. With neither, the result
  // is empty and not some other language.
  EXPECT_EQ(ReleaseNotesFor(QStringLiteral("--content:en\nOnly English"), 1031), QStringLiteral("Only English"));
  EXPECT_EQ(ReleaseNotesFor(QStringLiteral("--content:fr\nFrançais"), 1033), QString());
  EXPECT_EQ(ReleaseNotesFor(QString(), 1033), QString());
}

} // namespace ChangelogParserTests
