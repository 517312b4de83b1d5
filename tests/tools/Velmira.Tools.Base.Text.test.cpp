/*
 * Checks how the tools turn numbers and placeholder texts into what the user reads. The number
 * tests fix the locale for their scope, because the decimal separator follows it, and the text
 * test puts a small translation function in place of the real one.
 */
#include "tools/Velmira.Tools.Base.Text.h"

#include "tests/support/Velmira.LocaleScope.h"
#include "tests/support/Velmira.StandIn.Localization.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

TEST(ToolsBaseText, NumbersHaveAtMostTwoDecimalsWithoutTrailingZeros) {
  const TLocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
  struct TCase {
    const char* name;
    double value;
    const char* expected;
  };
  // The float 0.666 times 100 is about 66.6000009 as a double, so this case also shows that
  // rounding to two decimals drops the noise and then the trailing zero.
  const TCase cases[] = {
      {"whole", 200, "200"},
      {"one decimal", double(0.666f) * 100, "66.6"},
      {"two decimals", 6.25, "6.25"},
      {"rounded", 33.3000004, "33.3"},
      {"no group separator", 3200, "3200"},
      {"zero", 0, "0"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ToolNumberText(c.value), QString::fromLatin1(c.expected));
  }
}

TEST(ToolsBaseText, NumbersUseTheLocalesDecimalSeparator) {
  const TLocaleScope german(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(ToolNumberText(66.6), QStringLiteral("66,6"));
  EXPECT_EQ(ToolNumberText(1200), QStringLiteral("1200"));
}

TEST(ToolsBaseText, PlaceholdersTakeTheArgumentsInOrder) {
  const TStandInLocalization localization([](const QString& text) {
    return text == QStringLiteral("W: %d %s") ? QStringLiteral("B: %d %s!") : text;
  });
  // The text is translated with its placeholders still in it and filled afterwards; filling first
  // would give a text the translation does not know.
  EXPECT_EQ(ToolText(localization, QStringLiteral("W: %d %s"), {QStringLiteral("12"), QStringLiteral("pixels")}),
            QStringLiteral("B: 12 pixels!"));
  // A placeholder without an argument stays as it is, and so does a lone percent sign.
  EXPECT_EQ(ToolText(localization, QStringLiteral("%s and %s"), {QStringLiteral("one")}), QStringLiteral("one and %s"));
  EXPECT_EQ(ToolText(localization, QStringLiteral("100 %"), {}), QStringLiteral("100 %"));
}

}  // namespace
