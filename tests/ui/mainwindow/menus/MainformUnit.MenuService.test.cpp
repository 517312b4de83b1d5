// Shortcut texts with their key names translated by the table, in the table's order.

#include "tests/support/Velmira.StandIn.Localization.h"
#include "ui/mainwindow/menus/MainformUnit.MenuService.h"

#include <QCoreApplication>
#include <QKeySequence>

#include <gtest/gtest.h>

namespace {

// The lookup matches the whole text: a table with "Ctrl+" answers only a request for exactly
// "Ctrl+", and text without an entry comes back unchanged. The lambda keeps its own copy of the
// table, so it can be called after this function has returned.
std::shared_ptr<ILocalization> Translating(std::map<QString, QString> table) {
  return std::make_shared<TStandInLocalization>([table](const QString& text) {
    const auto found = table.find(text);
    return found == table.end() ? text : found->second;
  });
}

} // namespace

TEST(MenuService, TheTextsOfShortcutValuesRoundTrip) {
  struct TCase {
    TShortCut Value;
    const char* Text;
  };
  // The high bits hold the modifiers and the rest is the key: 0x604B is 0x4000 (Ctrl) + 0x2000
  // (Shift) + 0x4B (K). Shift is written before Ctrl and Ctrl before Alt, whatever the size of
  // their bits.
  const TCase cases[] = {{0x404E, "Ctrl+N"},   {0x604B, "Shift+Ctrl+K"}, {0xE041, "Shift+Ctrl+Alt+A"}, {0x5B, "Left Win"},
                         {0x90, "Num Lock"}, {0x2E, "Del"},            {0x40BB, "Ctrl+="},           {0x1070, "Cmd+F1"},
                         {0x6B, "Num +"},    {0x406B, "Ctrl+Num +"},   {0x2009, "Shift+Tab"}};
  for (const TCase& c : cases) {
    EXPECT_EQ(PlatformShortCutToText(c.Value), QString::fromLatin1(c.Text));
    EXPECT_EQ(PlatformTextToShortCut(QString::fromLatin1(c.Text)), c.Value) << c.Text;
  }
  // Without a key there is no text, even when a modifier bit is set as in 0x4000.
  EXPECT_EQ(PlatformShortCutToText(0), QString());
  EXPECT_EQ(PlatformShortCutToText(0x4000), QString());
  // The way back gives 0 for a missing or unknown key, not the bits of the modifier that was read.
  EXPECT_EQ(PlatformTextToShortCut(QStringLiteral("Ctrl+")), 0);
  EXPECT_EQ(PlatformTextToShortCut(QStringLiteral("Ctrl+Bogus")), 0);
}

TEST(MenuService, TranslatesKeyNamesInTableOrder) {
  TMenuService english([] { return std::make_shared<TStandInLocalization>(); });
  EXPECT_EQ(english.ShortCutToText(0x604B), QStringLiteral("Shift+Ctrl+K"));

  TMenuService german([] {
    return Translating({{QStringLiteral("Ctrl+"), QStringLiteral("Strg+")},
                        {QStringLiteral("Shift+"), QStringLiteral("Umschalt+")},
                        {QStringLiteral("Left"), QStringLiteral("Links")},
                        {QStringLiteral("Num Lock"), QStringLiteral("Zahlensperre")},
                        {QStringLiteral("Num"), QStringLiteral("Ziffernblock")},
                        {QStringLiteral("Del"), QStringLiteral("Entf")}});
  });
  EXPECT_EQ(german.ShortCutToText(0x604B), QStringLiteral("Umschalt+Strg+K"));
  // "Left" comes first: the longer name is translated piecewise.
  EXPECT_EQ(german.ShortCutToText(0x5B), QStringLiteral("Links Win"));
  EXPECT_EQ(german.ShortCutToText(0x90), QStringLiteral("Zahlensperre"));
  EXPECT_EQ(german.ShortCutToText(0x60), QStringLiteral("Ziffernblock 0"));
  EXPECT_EQ(german.ShortCutToText(0x402E), QStringLiteral("Strg+Entf"));
}

TEST(MenuService, TranslatesQtsOwnShortcutTextsWhileInstalled) {
  // Taken before the service is installed, so the last check holds whatever native text the
  // platform gives.
  const QString before = QKeySequence(Qt::CTRL | Qt::Key_Delete).toString(QKeySequence::NativeText);
  {
    TMenuServiceScope scope([] {
      return Translating({{QStringLiteral("Ctrl+"), QStringLiteral("Strg+")}, {QStringLiteral("Del"), QStringLiteral("Entf")}});
    });
    // Stops the test here on null, since the pointer is dereferenced below.
    ASSERT_NE(CurrentMenuService(), nullptr);
    EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::Key_Delete).toString(QKeySequence::NativeText), QStringLiteral("Strg+Entf"));
    EXPECT_EQ(CurrentMenuService()->translate("QPushButton", "Ctrl"), QString());
  }
  // Leaving the block destroyed the scope, which must take the service away and bring Qt's own
  // text back.
  EXPECT_EQ(CurrentMenuService(), nullptr);
  EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::Key_Delete).toString(QKeySequence::NativeText), before);
}
