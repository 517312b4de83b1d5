/*
 * Checks the compact apply/cancel pair and the factory that attaches it to a host widget. The
 * factory puts a pair into the host, narrows the host to the pair's width and registers both
 * handlers; clicks then reach those handlers with the pair as sender. Colours come from the
 * process-wide style, which the pair reads again when the style preference is announced.
 */
#include "ui/panels/CompactApplyCancelFrameUnit.h"

#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"
#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/panels/ApplyCancelFrameUnit.Factory.h"

#include <QLayout>

#include <gtest/gtest.h>

namespace ApplyCancelFrameTests {

class ApplyCancelFrame : public testing::Test {
protected:
  TCompactApplyCancelFrame* Attached() const { return Layout->findChild<TCompactApplyCancelFrame*>(); }

  TPaletteServices Services;
  // Built from the messenger and images of Services, which therefore has to be declared before it.
  TApplyCancelFrameFactory Factory{Services.Messenger, Services.Images};
  // Starts far wider than the pair, so the drop from 276 to 70 can be seen; the height of 30 is
  // passed on to the pair.
  std::unique_ptr<QWidget> Layout = [] {
    auto layout = std::make_unique<QWidget>();
    layout->setObjectName(QStringLiteral("EditLayout"));
    layout->resize(276, 30);
    return layout;
  }();
};

TEST_F(ApplyCancelFrame, TheLayoutTakesThePairsWidthAndTheButtonsCallTheirHandlers) {
  QStringList calls;
  QObject* sender = nullptr;
  Factory.CreateAndAttachTo(
      Layout.get(),
      [&](QObject* from) {
        calls.append("apply");
        sender = from;
      },
      [&](QObject* from) {
        calls.append("cancel");
        sender = from;
      });
  TCompactApplyCancelFrame* pair = Attached();
  ASSERT_NE(pair, nullptr);
  EXPECT_EQ(Layout->width(), 70);
  EXPECT_EQ(pair->pos(), QPoint(0, 0));
  EXPECT_EQ(pair->GetSize(), QSizeF(70, 30));
  EXPECT_EQ(pair->Background()->size(), QSize(56, 26));
  EXPECT_EQ(pair->CancelBtn()->size(), QSize(23, 22));
  EXPECT_EQ(pair->CancelBtn()->property("imageIndex").toInt(), 38);
  EXPECT_EQ(pair->ApplyBtn()->property("imageIndex").toInt(), 37);
  // Cancel stands left of apply.
  QLayout* buttons = pair->Background()->layout();
  EXPECT_LT(buttons->indexOf(pair->CancelBtn()), buttons->indexOf(pair->ApplyBtn()));
  pair->ApplyBtn()->click();
  pair->CancelBtn()->click();
  pair->ApplyBtn()->click();
  EXPECT_EQ(calls, QStringList({"apply", "cancel", "apply"}));
  // Handlers receive the pair, not the button that was clicked.
  EXPECT_EQ(sender, pair);
  // A later registration replaces the earlier handler.
  int replaced = 0;
  pair->RegisterOnApply([&](QObject*) { ++replaced; });
  pair->ApplyBtn()->click();
  EXPECT_EQ(replaced, 1);
  // Still three entries: the replaced handler was not called alongside the new one.
  EXPECT_EQ(calls.size(), 3);
}

TEST_F(ApplyCancelFrame, AClickBeforeAHandlerDoesNothingAndNoParentMakesNoPair) {
  // This pair never had a handler registered, while the attached one below is given empty
  // functions; clicks on both must pass quietly.
  TCompactApplyCancelFrame pair(Services.Messenger, nullptr);
  pair.ApplyBtn()->click();
  pair.CancelBtn()->click();
  Factory.CreateAndAttachTo(Layout.get(), {}, {});
  Attached()->ApplyBtn()->click();
  // With no parent the call has to return without running a handler, and the earlier host keeps
  // its width.
  Factory.CreateAndAttachTo(nullptr, [](QObject*) { FAIL(); }, [](QObject*) { FAIL(); });
  EXPECT_EQ(Layout->width(), 70);
}

TEST_F(ApplyCancelFrame, AStyleSwitchRecoloursThePair) {
  // The style is shared by the whole process, so it is remembered here and put back at the end for
  // the tests that follow.
  const TOVTFMXStyleType before = GetStyleType();
  SetStyleType(TOVTFMXStyleType::Light);
  Factory.CreateAndAttachTo(Layout.get(), {}, {});
  TCompactApplyCancelFrame* pair = Attached();
  EXPECT_EQ(pair->OutlineColor(), ThemeColor(1));
  EXPECT_EQ(pair->FillColor(), ThemeColor(0));
  SetStyleType(TOVTFMXStyleType::Dark);
  // The two themes must differ in this colour, or the checks below could not tell a recoloured
  // pair from an untouched one.
  ASSERT_NE(ThemeColor(TOVTFMXStyleType::Dark, 0), ThemeColor(TOVTFMXStyleType::Light, 0));
  // Another preference leaves the colours; the style entry brings the new ones.
  Services.Messenger->SendMessage(nullptr, TPreferencesEntryChangedMessage(TPreferencesEntry::LanguageFile));
  EXPECT_EQ(pair->FillColor(), ThemeColor(TOVTFMXStyleType::Light, 0));
  Services.Messenger->SendMessage(nullptr, TPreferencesEntryChangedMessage(TPreferencesEntry::Style));
  EXPECT_EQ(pair->OutlineColor(), ThemeColor(TOVTFMXStyleType::Dark, 1));
  EXPECT_EQ(pair->FillColor(), ThemeColor(TOVTFMXStyleType::Dark, 0));
  SetStyleType(before);
}

} // namespace ApplyCancelFrameTests
