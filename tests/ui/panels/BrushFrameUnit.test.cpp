/*
 * Drives the brush palette frame the way the program would, by choosing rows, sending messages on
 * the kit's messenger and triggering menu actions, then reads the frame's state. Panels are made
 * on demand, so asking Entry for one changes what HasEntry answers later, and the order of such
 * calls matters within a test. Preview requests go to a latched generator, which is opened before
 * a test waits for a render and before the frame is destroyed. Renders come back through the main
 * thread's queue, so a test has to serve that queue to see them.
 */
#include "ui/panels/BrushFrameUnit.h"

#include "core/contracts/Velmira.Interfaces.CustomPalettes.h"
#include "core/contracts/Velmira.Interfaces.Palettes.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "tests/ui/panels/BrushFrameUnit.TestKit.h"
#include "ui/controls/OVT.FMX.ComboBox.h"
#include "ui/controls/OVT.FMX.ListBox.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/panels/BrushFrameUnit.BrushPreview.h"
#include "ui/panels/GeneralBrushFrameUnit.h"
#include "ui/controls/OVT.FMX.TrackBarEdit.h"
#include "ui/panels/SpacingBrushFrameUnit.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class BrushFrame : public testing::Test {
protected:
  BrushFrame() { Frame = std::make_unique<TBrushFrame>(Kit.Services.Container); }
  ~BrushFrame() override {
    // The latch is opened first, so that no preview request is still held back when the frame
    // goes. Tests that opened it themselves simply open it again.
    Kit.Generator->Open();
    Frame.reset();
  }
  void Send(const TMessageBase& message) { Kit.Services.Messenger->SendMessage(this, message); }

  // Kit stands before Frame so that it is built first and destroyed last: the frame is made from
  // its container.
  TBrushPaletteServices Kit;
  std::unique_ptr<TBrushFrame> Frame;
};

TEST_F(BrushFrame, HoldsTheSixteenEntriesInOrderAndOpensOnGeneral) {
  // One list of names is held against three places: the list's texts, the combo box's texts and
  // the object names, where "Size" becomes "TSizeBrushFrame". The position in this list is the
  // index the other tests use.
  const QStringList expected{"General", "Size",  "Grain",   "Angle",      "Spacing",  "Stroke",   "Blending", "Color",
                             "Jitter",  "Clone", "Impasto", "Imagestamp", "Airbrush", "Bristles", "Colorize", "Water"};
  // A wrong count ends the test here, before the loop reads items that may not exist.
  ASSERT_EQ(Frame->EntryCount(), 16);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(Frame->NavigationListBox()->item(i)->text(), expected[i]);
    EXPECT_EQ(Frame->NavigationComboBox()->itemText(i), expected[i]);
    EXPECT_EQ(Frame->Entry(i)->objectName(), QStringLiteral("T%1BrushFrame").arg(expected[i]));
  }
  // The loop asked for all the panels, yet General is still the shown one: making a panel does not
  // show it.
  EXPECT_EQ(Frame->Active(), 0);
  EXPECT_NE(qobject_cast<TGeneralBrushFrame*>(Frame->ShownEntry()), nullptr);
  EXPECT_EQ(Frame->NavigationListBox()->currentRow(), 0);
  EXPECT_EQ(Frame->Ident(), QStringLiteral("brush"));
  EXPECT_EQ(Frame->GetTitle(), QStringLiteral("Brush"));
  EXPECT_EQ(Frame->MinSize(), QPointF(330, 390));
  EXPECT_EQ(Frame->MaxSize(), QPointF(500, 390));
  EXPECT_EQ(Frame->GetKind(), TPaletteKind::Default);
}

// The General panel (shown first) and the Size panel (which keeps the captured brushes in step
// with the variant) are made with the palette; another is made when first shown, and shows the
// active variant at once when the panels made before it have had their first refresh.
TEST_F(BrushFrame, APanelIsMadeWhenFirstShownAndShowsTheActiveVariantLikeThoseMadeBefore) {
  // The position of "Spacing" in the entry order, counted from 0: General, Size, Grain, Angle,
  // Spacing.
  constexpr int Spacing = 4;
  EXPECT_TRUE(Frame->HasEntry(0));
  EXPECT_TRUE(Frame->HasEntry(TBrushFrame::SizeEntry));
  for (int i = 2; i < 16; ++i)
    EXPECT_FALSE(Frame->HasEntry(i)) << i;
  // Before the session is restored a panel shows no values, as the General one does.
  auto* grain = qobject_cast<TBrushEntryFrame*>(Frame->Entry(2));
  // Entry made this panel just now, while HasEntry above merely looked. From here on entry 2
  // exists, although it was not shown.
  ASSERT_NE(grain, nullptr);
  EXPECT_FALSE(grain->Grid()->isEnabled());
  EXPECT_FALSE(qobject_cast<TBrushEntryFrame*>(Frame->Entry(0))->Grid()->isEnabled());

  // The end of the session's start enables the grids of panels that already exist, including the
  // one made a moment ago.
  Send(TStartupShutdownTaskExecutedMessage(TStartupShutdownTask::SessionInit));
  EXPECT_TRUE(grain->Grid()->isEnabled());
  // The value changes while the spacing panel does not exist, so no message can bring it there.
  // The 137 found further down must have been read from the variant when the panel was made.
  TPaintCoreBrushSettings settings = Kit.Variant->GetSettings();
  settings.Spacing_Spacing = 137;
  Kit.Variant->SetSettings(settings);
  EXPECT_FALSE(Frame->HasEntry(Spacing));
  Frame->NavigationListBox()->setCurrentRow(Spacing);
  auto* spacing = qobject_cast<TSpacingBrushFrame*>(Frame->ShownEntry());
  ASSERT_NE(spacing, nullptr);
  EXPECT_TRUE(Frame->HasEntry(Spacing));
  EXPECT_TRUE(spacing->Grid()->isEnabled());
  EXPECT_EQ(spacing->findChild<TOVTTrackBarEdit*>(QStringLiteral("BrushSpacingEdit"))->Value(), 137);
  // Made once; the panels never shown are still not made.
  Frame->SetActiveEntry(0);
  // Leaving the panel and coming back gives the same object, so its address can be compared with
  // the one kept above.
  Frame->SetActiveEntry(Spacing);
  EXPECT_EQ(Frame->ShownEntry(), spacing);
  EXPECT_EQ(Frame->findChildren<TSpacingBrushFrame*>().size(), 1);
  // Starts at 5 because 0 and 1 came with the frame, 2 was asked for and 4 was shown.
  for (int i = 5; i < 16; ++i)
    EXPECT_FALSE(Frame->HasEntry(i)) << i;
}

// Saving the session makes the panels never shown, so that each writes what it keeps; a panel
// made after a session was loaded reads it.
TEST_F(BrushFrame, SavingTheSessionWritesEveryPanelsValues) {
  // The session is loaded while most panels do not exist, so the panels made later by SaveSession
  // have to pick up these values on their own.
  TSessionValues loaded{{TBrushFrame::StyleKey, QStringLiteral("Compact")}};
  EXPECT_TRUE(Frame->LoadSession(&loaded));
  TSessionValues saved;
  EXPECT_TRUE(Frame->SaveSession(&saved));
  for (int i = 0; i < 16; ++i)
    EXPECT_TRUE(Frame->HasEntry(i)) << i;
  // The yardstick: a second frame whose panels are all made before the session is loaded. Equal
  // results show that a late panel writes the same values as one that was there for the load.
  TBrushFrame eager(Kit.Services.Container);
  for (int i = 0; i < 16; ++i)
    eager.Entry(i);
  EXPECT_TRUE(eager.LoadSession(&loaded));
  TSessionValues expected;
  EXPECT_TRUE(eager.SaveSession(&expected));
  EXPECT_EQ(saved, expected);
  // Equality alone would also hold if both frames had lost the style, so the loaded value is
  // checked by itself.
  EXPECT_EQ(saved.at(TBrushFrame::StyleKey), QStringLiteral("Compact"));
}

TEST_F(BrushFrame, EitherNavigationShowsTheChosenEntryInBoth) {
  // The list drives the combo box here, and the combo box drives the list three lines below. Each
  // step picks a new index, so a control that failed to follow would still show the old one.
  Frame->NavigationListBox()->setCurrentRow(3);
  EXPECT_EQ(Frame->ShownEntry(), Frame->Entry(3));
  EXPECT_EQ(Frame->NavigationComboBox()->currentIndex(), 3);
  Frame->NavigationComboBox()->setCurrentIndex(1);
  EXPECT_EQ(Frame->ShownEntry(), Frame->Entry(1));
  EXPECT_EQ(Frame->NavigationListBox()->currentRow(), 1);
  // Choosing the shown entry again keeps it.
  Frame->SetActiveEntry(1);
  EXPECT_EQ(Frame->ShownEntry(), Frame->Entry(1));
  // An index outside the entries shows none.
  Frame->SetActiveEntry(16);
  // 16 is one past the last index, 15. The frame hides what it showed instead of keeping the last
  // valid panel.
  EXPECT_EQ(Frame->ShownEntry(), nullptr);
}

// The stored text is matched without regard to case, and "Narrow", which names no style here,
// gives Compact. The style decides the least width, 230 or 330, and which navigation is visible,
// while the least height stays 390.
TEST_F(BrushFrame, TheSessionStyleChoosesTheNavigationInAnyCase) {
  const struct {
    const char* Stored;
    TBrushFrameStyle Style;
    double MinWidth;
  } cases[] = {
      {"cOMPACT", TBrushFrameStyle::Compact, 230},
      {"Default", TBrushFrameStyle::Default, 330},
      {"Compact", TBrushFrameStyle::Compact, 230},
      {"Narrow", TBrushFrameStyle::Compact, 230},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Stored);
    const TSessionValues values{{QStringLiteral("Brush.Style"), QString::fromLatin1(c.Stored)}};
    EXPECT_TRUE(Frame->LoadSession(&values));
    EXPECT_EQ(Frame->Style(), c.Style);
    EXPECT_EQ(Frame->MinSize().x(), c.MinWidth);
    EXPECT_EQ(Frame->MinSize().y(), 390);
    // The frame was not shown, so isVisible would be false for both controls. isVisibleTo tells
    // whether a control would appear if the frame did.
    EXPECT_EQ(Frame->NavigationComboBox()->parentWidget()->isVisibleTo(Frame.get()),
              c.Style == TBrushFrameStyle::Compact);
    EXPECT_EQ(Frame->NavigationListBox()->parentWidget()->isVisibleTo(Frame.get()),
              c.Style == TBrushFrameStyle::Default);
  }
  // The last text loaded was "Narrow", yet "Compact" is saved: the style in use is written, not
  // the text that was read.
  TSessionValues saved;
  ASSERT_TRUE(Frame->SaveSession(&saved));
  EXPECT_EQ(saved[QStringLiteral("Brush.Style")], QStringLiteral("Compact"));
  EXPECT_TRUE(saved.count(QStringLiteral("Brush.CategoryHistory")));
  // Without a place to write to or read from, both calls answer false.
  EXPECT_FALSE(Frame->SaveSession(nullptr));
  EXPECT_FALSE(Frame->LoadSession(nullptr));
}

TEST_F(BrushFrame, ThePopupHoldsNineItemsAndStaysShutWhileBlocked) {
  const QStringList expected{"Capture Brush...",      "Capture Imagestamp...",  "Save Variant...",
                             "Variant as Command...", "Set Default Variant...", "Restore Default Variant",
                             "Preset Manager..."};
  QStringList texts;
  int separators = 0;
  // Both arms of the conditional need the same type, and push_back gives void, so the count is
  // cast to void as well.
  for (QAction* action : Frame->PopupMenu()->actions())
    action->isSeparator() ? void(++separators) : texts.push_back(action->text());
  EXPECT_EQ(texts, expected);
  // Seven texts and three separators make the ten actions checked next.
  EXPECT_EQ(separators, 3);
  EXPECT_EQ(texts.size() + separators, 10);
  Frame->BlockPalette();
  // DoCanPopup is asked directly, so no menu has to open on the screen.
  EXPECT_FALSE(Frame->PopupMenu()->DoCanPopup());
  Frame->UnblockPalette();
  EXPECT_TRUE(Frame->PopupMenu()->DoCanPopup());
  // Nothing the items run is part of the program here.
  emit Frame->PopupMenu()->aboutToShow();
  // The enabled states are read after aboutToShow was emitted by hand, which is the signal Qt
  // sends before a menu opens. Separators are left out, since they may be enabled.
  for (QAction* action : Frame->PopupMenu()->actions())
    EXPECT_FALSE(action->isEnabled() && !action->isSeparator()) << action->text().toStdString();
}

// Records what it was asked to add, and can fail as a dialog's failure would.
class TRecordingCustomPalettesHelper : public IManageCustomPalettesHelper {
public:
  bool NewPalette() override { return false; }
  bool RenamePalette(ICustomPalette&) override { return false; }
  bool DeletePalette(ICustomPalette&) override { return false; }
  bool AddCommand(ICustomPalette&) override { return false; }
  bool AddCommand(TCustomPaletteAction action) override {
    // The action is recorded before the throw, so a failed call counts as well. The test relies on
    // this to see that the helper was reached.
    Actions.push_back(action);
    if (Fail)
      throw std::runtime_error("no dialog");
    return true;
  }
  bool RemoveCommand(ICustomPalette&) override { return false; }

  std::vector<TCustomPaletteAction> Actions;
  bool Fail = false;
};

// With the custom palettes' helper registered, "Variant as Command..." is usable and asks it
// for a brush command; a failing helper leaves the frame working.
TEST(BrushFrameCustomPalettes, VariantAsCommandAsksTheHelperForABrushCommand) {
  // The helper enters through the kit's extra registrations, because it has to be in the container
  // before that is built. The test keeps its own pointer to read the calls and switch the failure
  // on.
  auto helper = std::make_shared<TRecordingCustomPalettesHelper>();
  TBrushPaletteServices kit(
      [helper](TContainer& container) { container.RegisterInstance<IManageCustomPalettesHelper>(helper); });
  auto frame = std::make_unique<TBrushFrame>(kit.Services.Container);
  // Found by object name, so the test does not depend on the text shown.
  QAction* item = frame->PopupMenu()->findChild<QAction*>(QStringLiteral("MenuVariantAsCommand"));
  ASSERT_NE(item, nullptr);
  emit frame->PopupMenu()->aboutToShow();
  EXPECT_TRUE(item->isEnabled());
  item->trigger();
  EXPECT_EQ(helper->Actions, std::vector<TCustomPaletteAction>{TCustomPaletteAction::SelectBrush});
  helper->Fail = true;
  // The helper throws inside this call. The error must be dealt with in the frame, for one that
  // came through would end the test before the third trigger.
  item->trigger();
  EXPECT_EQ(helper->Actions.size(), 2u);
  helper->Fail = false;
  item->trigger();
  EXPECT_EQ(helper->Actions.size(), 3u) << "a failure must not leave the item blocked";
  // This test has no fixture, so it repeats the fixture's order of closing down: latch first, then
  // the frame.
  kit.Generator->Open();
  frame.reset();
}

TEST_F(BrushFrame, ResizesRestartTheTimerOnlyOnceALayoutWasLoadedAndTheWidthChanged) {
  // Qt delivers a resize event at once only to a visible widget; to a hidden one it comes when the
  // widget is shown.
  Frame->show();
  Frame->resize(400, 390);
  EXPECT_FALSE(Frame->ResizeTimer()->isActive());
  Send(TPaletteLayoutLoadedMessage());
  EXPECT_TRUE(Frame->ResizeArmed());
  Frame->resize(420, 390);
  EXPECT_TRUE(Frame->ResizeTimer()->isActive());
  EXPECT_EQ(Frame->ResizeTimer()->interval(), 500);
  EXPECT_TRUE(Frame->ResizeTimer()->isSingleShot());
  // Stopped by hand, so that a running timer after the next resize could come only from that
  // resize. The width stays 420 and just the height grows.
  Frame->ResizeTimer()->stop();
  Frame->resize(420, 500);
  EXPECT_FALSE(Frame->ResizeTimer()->isActive()) << "a change of height alone";
}

TEST_F(BrushFrame, SettingsAndPresetsRefreshThePreviewAndInputDoesNot) {
  // The latch is opened at the start, since the waits below would not end while requests are held
  // back.
  Kit.Generator->Open();
  const struct {
    TBrushVariantChangedContent Content;
    bool Renders;
  } cases[] = {
      {TBrushVariantChangedContent::Settings, true},
      {TBrushVariantChangedContent::Presets, true},
      {TBrushVariantChangedContent::Input, false},
      {TBrushVariantChangedContent::Name, false},
  };
  for (const auto& c : cases) {
    const size_t before = Kit.Generator->Requests().size();
    Send(TBrushVariantChangedMessage(BrushPaletteVariantID, int32_t(c.Content)));
    // Read after sending and before the queue is served: the render arrives as a main-thread call,
    // and the wait looks for a count above this one.
    const int renders = Frame->Preview()->RenderCount();
    if (c.Renders)
      ServeMainThreadUntil([&] { return Frame->Preview()->RenderCount() > renders; });
    // A refresh makes two requests, one for the tip and one for the stroke. For the other kinds of
    // change the number must stay as it was.
    EXPECT_EQ(Kit.Generator->Requests().size(), before + (c.Renders ? 2 : 0)) << int(c.Content);
  }
}

TEST_F(BrushFrame, ThePreviewColoursFollowTheStyle) {
  const struct {
    TOVTFMXStyleType Style;
    uint32_t Fg, Bg;
  } cases[] = {
      {TOVTFMXStyleType::Dark, 0xFF000000u, 0xFFDBDBDBu},
      {TOVTFMXStyleType::DarkLight, 0xFF000000u, 0xFFDBDBDBu},
      {TOVTFMXStyleType::Light, 0xFF000000u, 0xFFFCFCFCu},
  };
  // The style belongs to the whole process, so it is kept here and put back at the end for the
  // tests that follow. The checks in the loop do not stop the test, so the last line is reached
  // after a mismatch too.
  const TOVTFMXStyleType before = GetStyleType();
  for (const auto& c : cases) {
    SetStyleType(c.Style);
    const auto [fg, bg] = TBrushFrame::PreviewColors();
    // The alpha bits are set on the result before comparing, so just the colour itself is checked.
    EXPECT_EQ(fg | 0xFF000000u, c.Fg) << int(c.Style);
    EXPECT_EQ(bg | 0xFF000000u, c.Bg) << int(c.Style);
  }
  SetStyleType(before);
}

// The preview's requests: the tip 68 × 68, the stroke as wide as the palette
// less 84.
TEST_F(BrushFrame, ThePreviewAsksForTheImagesSizes) {
  Kit.Generator->Open();
  Frame->resize(330, 390);
  Frame->show();
  // The layout is worked out at once, so that the sizes are settled before a preview is asked for.
  Frame->layout()->activate();
  for (int width : {330, 450}) {
    Frame->resize(width, 390);
    Frame->layout()->activate();
    const int renders = Frame->Preview()->RenderCount();
    Send(TStartupShutdownTaskExecutedMessage(TStartupShutdownTask::SessionInit));
    ServeMainThreadUntil([&] { return Frame->Preview()->RenderCount() > renders; });
    const auto requests = Kit.Generator->Requests();
    // Guards the index below: with fewer than two requests, the unsigned subtraction would wrap
    // round.
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests[requests.size() - 2].Settings.Size, QSize(68, 68));
    // The tip is asked for first and the stroke last. A palette 330 wide wants a stroke of 246 ×
    // 68, and one 450 wide a stroke of 366 × 68.
    EXPECT_EQ(requests.back().Settings.Size, QSize(width - 84, 68));
    EXPECT_TRUE(requests.back().Settings.Flags.Contains(TPreviewFlag::Stroke));
  }
}

} // namespace
