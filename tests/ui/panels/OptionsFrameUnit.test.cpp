/*
 * Checks the property bar that shows the options frame of the active tool next to the tool's icon.
 * The bar takes its tool from the fake tool registry, follows later changes through messages, and
 * makes most tools' frames only when they are first needed. Further tests cover its fixed height,
 * the session calls, blocking with exceptions, the logging and display of tool errors, and the
 * reset menu behind the icon. Tests that depend on the starting tool fill the registry before they
 * construct the bar, because the bar reads it while being made.
 */
#include "ui/panels/OptionsFrameUnit.h"

#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "tests/support/Velmira.Commands.TestKit.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"
#include "ui/controls/OVT.FMX.ToolbarSeparator.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/panels/OptionsFrameUnit.ToolOptionsFrame.h"
#include "ui/panels/ZoomToolOptionsFrameUnit.h"
#include "core/Velmira.ToolNames.h"
#include "core/contracts/Velmira.Interfaces.ViewTools.h"

#include <QLayout>
#include <QTest>

#include <set>

#include <gtest/gtest.h>

namespace {

// Services stands before Frame because Frame's initialiser uses its container; in reverse, the bar
// is destroyed while the services still exist.
class OptionsFrame : public testing::Test {
protected:
  TPaletteServices Services;
  std::unique_ptr<TOptionsFrame> Frame = std::make_unique<TOptionsFrame>(Services.Container);
};

TEST_F(OptionsFrame, IsAPropertyBarOneRowHighCalledPropertyBar) {
  EXPECT_EQ(Frame->ID(), QStringLiteral("options"));
  EXPECT_EQ(Frame->objectName(), QStringLiteral("TOptionsFrame"));
  EXPECT_EQ(Frame->GetTitle(), QStringLiteral("Property Bar"));
  EXPECT_EQ(Frame->GetKind(), TPaletteKind::Default);
  EXPECT_EQ(Frame->Style(), TOVTDockFrameStyle::PropertyBar);
  EXPECT_EQ(Frame->size(), QSize(1000, 30));
  EXPECT_EQ(Frame->MinSize(), QPointF(1000, 30));
  // A greater height is refused: asked for 50, the bar stays at 30.
  Frame->resize(1000, 50);
  EXPECT_EQ(Frame->height(), 30);
  Frame->show();
  // Forces the layout to place its items now; otherwise the geometry below could still be that
  // from before the layout ran.
  Frame->layout()->activate();
  // The tool's icon, then the separator with its margins of 6 to the sides and 3 above and below.
  EXPECT_EQ(Frame->ToolImage()->geometry(), QRect(0, 5, 20, 20));
  // The numbers follow from the bar's height of 30: the icon of 20 sits at y = (30 - 20) / 2 = 5,
  // the separator starts at x = 20 + 6 = 26 and is 30 - 3 - 3 = 24 high.
  const QRect separator = Frame->Separator()->geometry();
  EXPECT_EQ(separator, QRect(26, 3, 1, 24));
}

// The bar keeps no values of its own, and only a missing table fails.
TEST_F(OptionsFrame, AnswersSessionCallsWithoutKeepingValues) {
  TSessionValues values{{QStringLiteral("Other.Key"), QStringLiteral("kept")}};
  EXPECT_TRUE(Frame->LoadSession(&values));
  EXPECT_TRUE(Frame->SaveSession(&values));
  // The extra parentheses keep the macro from splitting the braced list at its comma. The foreign
  // key has to survive both calls untouched.
  EXPECT_EQ(values, (TSessionValues{{QStringLiteral("Other.Key"), QStringLiteral("kept")}}));
  EXPECT_FALSE(Frame->LoadSession(nullptr));
  EXPECT_FALSE(Frame->SaveSession(nullptr));
}

// A tool that edits blocks the palettes but names the bar, so that its options stay usable.
TEST_F(OptionsFrame, ABlockThatNamesTheBarLeavesItUsable) {
  TOptionsFrameBlockablePalette blockable;
  struct TCase {
    TBlockExceptions Exceptions;
    bool Blocked;
  };
  // The name must match in full and in case. "palette.options" and the bar's own ID "options"
  // therefore leave it blocked, while further names beside the right one do no harm.
  const TCase cases[] = {{{}, true},
                         {{QStringLiteral("Palette.Options")}, false},
                         {{QStringLiteral("Palette.Layers"), QStringLiteral("Palette.Options")}, false},
                         {{QStringLiteral("palette.options")}, true},
                         {{QStringLiteral("options")}, true}};
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Exceptions.join(u',').toStdString());
    blockable.BlockPalette(test.Exceptions);
    EXPECT_EQ(Frame->IsBlocked(), test.Blocked);
    // Lifted within the loop, so that each case starts from an unblocked bar.
    blockable.UnblockPalette();
    EXPECT_FALSE(Frame->IsBlocked());
  }
  // With the bar gone, blocking and unblocking must still work, which requires that the destroyed
  // bar is no longer reached.
  Frame.reset();
  blockable.BlockPalette({});
  blockable.UnblockPalette();
}

// Every tool but Unknown has its frame, of its class, and its icon.
TEST(OptionsFrameEntries, EachToolShowsItsFrameClassAndIcon) {
  TPaletteServices services;
  TOptionsFrame frame(services.Container);
  // By tool, from Hand to Stamp.
  const QStringList classes =
      QStringLiteral("THand TZoom TBrush TEventsPlayback TDropper TRotateView TMove TSelection TMagicWand TLasso TCrop "
                     "TPaintBucket TPerspectiveGrid TShape TGradient TText TTransform%Layer TTransform%Selection "
                     "TEraser TStamp")
          .split(u' ');
  // Entry i belongs to the tool with the value i + 1, so 15 is the image for Hand and 11 the one
  // for Stamp. The two transform tools share image 17 but have separate frames.
  const int images[] = {15, 14, 0, 18, 12, 16, 1, 2, 3, 4, 5, 13, 6, 9, 8, 7, 17, 17, 10, 11};
  ASSERT_EQ(classes.size(), std::ssize(images));
  EXPECT_EQ(frame.Active(), TToolName::Unknown);
  EXPECT_EQ(frame.AttachedFrame(), nullptr);
  EXPECT_EQ(frame.EntryFrame(TToolName::Unknown), nullptr);
  // A set, so that two tools sharing one frame would make it smaller than the number of tools.
  std::set<TToolOptionsFrame*> frames;
  for (int i = 0; i < std::ssize(images); ++i) {
    const auto tool = static_cast<TToolName>(i + 1);
    // Builds the class name from its short form. "%" marks where the common part goes, so
    // "TTransform%Layer" becomes "TTransformToolOptionsFrameLayer"; "TEventsPlayback" takes
    // "OptionsFrame" without "Tool"; the others, such as "THand", take "ToolOptionsFrame" at the
    // end.
    const QString frameClass = classes[i].contains(u'%') ? QString(classes[i]).replace(u'%', QStringLiteral("ToolOptionsFrame"))
                               : classes[i] == QStringLiteral("TEventsPlayback") ? classes[i] + QStringLiteral("OptionsFrame")
                                                                                 : classes[i] + QStringLiteral("ToolOptionsFrame");
    SCOPED_TRACE(frameClass.toStdString());
    // Asking for the entry makes the frame if the tool has not been shown yet. The activation
    // below then has to attach this same frame and not build another.
    TToolOptionsFrame* entry = frame.EntryFrame(tool);
    ASSERT_NE(entry, nullptr);
    frames.insert(entry);
    frame.ActivateTool(tool);
    EXPECT_EQ(frame.Active(), tool);
    EXPECT_EQ(frame.AttachedFrame(), entry);
    EXPECT_EQ(entry->objectName(), frameClass);
    EXPECT_EQ(frame.ToolImage()->property("imageIndex").toInt(), images[i]);
    // Kept in the bar, never a window of its own.
    EXPECT_FALSE(entry->isWindow());
  }
  EXPECT_EQ(std::ssize(frames), std::ssize(images));
  // A tool without an entry shows the empty page and keeps the last icon.
  frame.ActivateTool(TToolName::Unknown);
  EXPECT_EQ(frame.AttachedFrame(), nullptr);
  // Still the icon of Stamp, the last tool the loop activated.
  EXPECT_EQ(frame.ToolImage()->property("imageIndex").toInt(), 11);
}

TEST(OptionsFrameEntries, FollowsTheActiveToolAndPlacesItsFrameBehindTheSeparator) {
  TPaletteServices services;
  // Set before the bar is made: the constructor has to pick up the active tool without any
  // message.
  services.Tools->ActiveName = TToolName::Brush;
  TOptionsFrame frame(services.Container);
  EXPECT_EQ(frame.Active(), TToolName::Brush);
  frame.show();
  frame.layout()->activate();
  TToolOptionsFrame* brush = frame.AttachedFrame();
  ASSERT_NE(brush, nullptr);
  const QRect separator = frame.Separator()->geometry();
  // The options frame sits inside a page of the bar, so its origin is translated to the bar's
  // coordinates. With the separator at 26 and 1 wide, the expected x is 26 + 1 + 6 = 33.
  EXPECT_EQ(brush->mapTo(&frame, QPoint(0, 0)), QPoint(separator.x() + separator.width() + 6, 0));

  // SetActive also lets the bar know of the change, unlike the plain assignments to ActiveName
  // further down, which need a message before the bar looks.
  services.Tools->SetActive(TToolName::Eraser);
  EXPECT_EQ(frame.AttachedFrame(), frame.EntryFrame(TToolName::Eraser));
  EXPECT_FALSE(brush->isVisible());
  EXPECT_EQ(frame.AttachedFrame()->mapTo(&frame, QPoint(0, 0)).x(), separator.x() + separator.width() + 6);

  // The tool already shown: neither frame nor icon changes, even when the icon was changed by hand.
  frame.ToolImage()->setProperty("imageIndex", 99);
  frame.ActivateTool(TToolName::Eraser);
  EXPECT_EQ(frame.ToolImage()->property("imageIndex").toInt(), 99);

  // The session's tool arrives with SessionInit, and the registry is asked again.
  services.Tools->ActiveName = TToolName::Text;
  services.Messenger->SendMessage(nullptr, TStartupShutdownTaskExecutedMessage(TStartupShutdownTask::SessionInit));
  EXPECT_EQ(frame.Active(), TToolName::Text);
  services.Tools->ActiveName = TToolName::Zoom;
  // The message names Hand as the new tool while the registry says Zoom. The bar must show Zoom,
  // so the message is only a prompt to ask the registry.
  services.Messenger->SendMessage(nullptr, TToolsActiveChangedMessage(TToolName::Text, TToolName::Hand));
  EXPECT_EQ(frame.Active(), TToolName::Zoom);
}

// The zoom tool with a direction a test sets before the tool is first shown.
class TDirectedZoomTool : public ITool, public IZoomTool {
public:
  TToolName Name() const override { return TToolName::Zoom; }
  void Initialize() override {}
  bool GetInUse() const override { return false; }
  TToolOptions GetOptions() const override { return {}; }
  TZoomToolDirection GetDirection() const override { return Direction; }
  void SetDirection(TZoomToolDirection value) override { Direction = value; }
  void ActualPixels() override {}
  void FitOnScreen() override {}
  void PrintSize() override {}
  void ZoomTo(float) override {}
  void ZoomIn(TPoint) override {}
  void ZoomOut(TPoint) override {}
  void ZoomIn() override {}
  void ZoomOut() override {}
  // Changing the direction notifies nobody, so a frame can show a new value only by asking the
  // tool.
  TZoomToolDirection Direction = TZoomToolDirection::ZoomIn;
};

// Only the frames needed are made with the bar: the active tool's and those with work to do
// whichever tool is shown. Another tool's frame is made when the tool is first shown,
// once, and then shows the tool's settings as they are by then.
TEST(OptionsFrameEntries, AToolsFrameIsMadeWhenTheToolIsFirstShownAndShowsItsSettings) {
  TPaletteServices services;
  auto zoom = std::make_shared<TDirectedZoomTool>();
  services.Tools->Kept[TToolName::Zoom] = zoom;
  services.Tools->ActiveName = TToolName::Eraser;
  TOptionsFrame frame(services.Container);
  for (int i = int(TToolName::Hand); i <= int(TToolName::Stamp); ++i) {
    const auto tool = static_cast<TToolName>(i);
    SCOPED_TRACE(ToolNameToString(tool).toStdString());
    // The eraser is here because it is the active tool; the other four are made whichever tool is
    // active.
    const bool early = tool == TToolName::Eraser || tool == TToolName::Brush || tool == TToolName::Hand ||
                       tool == TToolName::RotateView || tool == TToolName::Playback;
    // HasEntryFrame only looks. EntryFrame would not do here, since asking it makes the frame
    // whose absence is being checked.
    EXPECT_EQ(frame.HasEntryFrame(tool), early);
  }
  // Searches the whole tree below the bar, so a frame made too early would be found wherever it
  // was placed. Five matches the tools marked early above.
  EXPECT_EQ(frame.findChildren<TToolOptionsFrame*>().size(), 5);
  EXPECT_EQ(frame.AttachedFrame()->objectName(), QStringLiteral("TEraserToolOptionsFrame"));

  // Changed after the bar was built but before the zoom frame exists. The checked zoom-out button
  // below proves that the frame reads the tool when it is made.
  zoom->Direction = TZoomToolDirection::ZoomOut;
  services.Tools->SetActive(TToolName::Zoom);
  ASSERT_TRUE(frame.HasEntryFrame(TToolName::Zoom));
  auto* zoomFrame = qobject_cast<TZoomToolOptionsFrame*>(frame.AttachedFrame());
  ASSERT_NE(zoomFrame, nullptr);
  EXPECT_EQ(zoomFrame->parentWidget(), frame.findChild<QWidget*>(QStringLiteral("OptionFrames")));
  EXPECT_TRUE(zoomFrame->ZoomOutBtn()->isChecked());
  EXPECT_EQ(frame.ToolImage()->property("imageIndex").toInt(), 14);

  // Shown again later: the same frame, not a second one.
  services.Tools->SetActive(TToolName::Eraser);
  services.Tools->SetActive(TToolName::Zoom);
  EXPECT_EQ(frame.AttachedFrame(), zoomFrame);
  EXPECT_EQ(frame.findChildren<TZoomToolOptionsFrame*>().size(), 1);
  // The five from the start and the zoom frame; switching back and forth added no other.
  EXPECT_EQ(frame.findChildren<TToolOptionsFrame*>().size(), 6);
}

TEST(OptionsFrameEntries, ToolErrorsAreLoggedAndTheOnesToActOnShown) {
  auto dialogs = std::make_shared<TFakeDialogs>();
  // The fake dialogs are registered while the services are set up, before the bar can ask the
  // container for dialogs.
  TPaletteServices services([&](TContainer& container) { container.RegisterInstance<IDialogs>(dialogs); });
  TOptionsFrame frame(services.Container);
  // An empty Box means that the error is logged but no dialog may appear.
  struct TCase {
    TToolError Error;
    QString Log;
    QString Box;
  };
  const TCase cases[] = {
      {TToolError::NotEnoughMemory, QStringLiteral("{TOptionsFrame} Brush tool error: NotEnoughMemory"),
       QStringLiteral("Could not complete your request because there is not enough memory available.")},
      {TToolError::SizeUnsupported, QStringLiteral("{TOptionsFrame} Brush tool error: SizeUnsupported"),
       QStringLiteral("Could not complete your request because the document size is not supported.")},
      {TToolError::None, QStringLiteral("{TOptionsFrame} Brush tool error: None"), QString()},
      {static_cast<TToolError>(7), QStringLiteral("{TOptionsFrame} Brush tool error: 7"), QString()}};
  // An error value without a name, here 7, must still be logged, with its number in place of the
  // name.
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Log.toStdString());
    // Made anew for each case, so its lines belong to this message alone.
    TLogRecorder log;
    // The recorded boxes pile up over the cases, so each case compares with the count taken just
    // before its message.
    const size_t before = dialogs->Boxes().size();
    services.Messenger->SendMessage(nullptr, TToolsShowErrorMessage(TToolName::Brush, test.Error));
    EXPECT_EQ(log.Lines(), QStringList{test.Log});
    const std::vector<TFakeDialogs::TBox> boxes = dialogs->Boxes();
    if (test.Box.isEmpty()) {
      EXPECT_EQ(boxes.size(), before);
      continue;
    }
    ASSERT_EQ(boxes.size(), before + 1);
    EXPECT_EQ(boxes.back().Message, test.Box);
    EXPECT_EQ(boxes.back().Type, TMsgDlgType::Error);
    EXPECT_EQ(boxes.back().Buttons, TMsgDlgButtons{TMsgDlgBtn::OK});
  }
}

// A tool that can be reset, and be in use.
class TResettableTool : public TFakeTool, public IToolReset {
public:
  using TFakeTool::TFakeTool;
  // Tests set this directly to play a tool in the middle of a stroke or edit; Resets counts how
  // often the bar reset the tool.
  bool InUse = false;
  int Resets = 0;
  bool GetInUse() const override { return InUse; }
  void Reset() override { ++Resets; }
};

class OptionsFrameResetMenu : public testing::Test {
protected:
  OptionsFrameResetMenu() {
    // Both tools and the active name are in place before the bar is made. Hand is left out on
    // purpose of the tests that need a tool without a reset.
    Services.Tools->Kept = {{TToolName::Brush, Brush}, {TToolName::Eraser, Eraser}};
    Services.Tools->ActiveName = TToolName::Brush;
    Frame = std::make_unique<TOptionsFrame>(Services.Container);
    Frame->show();
  }
  // Closes a menu that a test left open before the bar that owns it goes away.
  ~OptionsFrameResetMenu() override { Frame->ResetPopupMenu()->close(); }

  // Clicks the icon with the button and tells whether the menu opened.
  bool ClickIcon(Qt::MouseButton button) {
    // Closed first, so that a menu still open from an earlier click is not taken for the result of
    // this one.
    Frame->ResetPopupMenu()->close();
    QTest::mouseClick(Frame->ToolImage(), button, Qt::NoModifier, QPoint(10, 10));
    return Frame->ResetPopupMenu()->isVisible();
  }

  TPaletteServices Services;
  std::shared_ptr<TResettableTool> Brush = std::make_shared<TResettableTool>(TToolName::Brush);
  std::shared_ptr<TResettableTool> Eraser = std::make_shared<TResettableTool>(TToolName::Eraser);
  std::unique_ptr<TOptionsFrame> Frame;
};

TEST_F(OptionsFrameResetMenu, OpensOnALeftClickOnTheIconOnlyWhileUnblockedAndTheToolIdle) {
  EXPECT_EQ(Frame->MenuResetTool()->text(), QStringLiteral("Reset Tool"));
  EXPECT_EQ(Frame->MenuResetAllTools()->text(), QStringLiteral("Reset all Tools"));
  EXPECT_FALSE(ClickIcon(Qt::RightButton));
  EXPECT_TRUE(ClickIcon(Qt::LeftButton));
  const QPoint centre = Frame->ToolImage()->mapToGlobal(QPoint(10, 10));
  // The icon is 20 by 20 and the click goes to (10, 10), so the menu has to open at the pointer's
  // position on the screen.
  EXPECT_EQ(Frame->ResetPopupMenu()->pos(), centre);

  Brush->InUse = true;
  EXPECT_FALSE(ClickIcon(Qt::LeftButton));
  Brush->InUse = false;

  TOptionsFrameBlockablePalette blockable;
  blockable.BlockPalette({});
  // Asks the menu itself whether it may open, without a click, while the block names no exception.
  EXPECT_FALSE(Frame->ResetPopupMenu()->DoCanPopup());
  blockable.UnblockPalette();
  // The same block with the bar named as an exception lets the click through again.
  blockable.BlockPalette({QStringLiteral("Palette.Options")});
  EXPECT_TRUE(ClickIcon(Qt::LeftButton));
  blockable.UnblockPalette();
}

TEST_F(OptionsFrameResetMenu, ResetToolIsOfferedOnlyForToolsThatCanBeReset) {
  ASSERT_TRUE(ClickIcon(Qt::LeftButton));
  EXPECT_TRUE(Frame->MenuResetTool()->isEnabled());
  Frame->MenuResetTool()->trigger();
  EXPECT_EQ(Brush->Resets, 1);
  EXPECT_EQ(Eraser->Resets, 0);
  // The reset runs through the command factory as one action, besides reaching only the active
  // tool.
  EXPECT_EQ(Services.Commands->Actions, 1);

  // Hand is not among the kept tools that can be reset. The menu still opens, as the other entry
  // remains of use, but this entry is disabled.
  Services.Tools->SetActive(TToolName::Hand);
  ASSERT_TRUE(ClickIcon(Qt::LeftButton));
  EXPECT_FALSE(Frame->MenuResetTool()->isEnabled());
}

TEST_F(OptionsFrameResetMenu, ResetAllToolsResetsEveryToolThatCanBeResetInOneAction) {
  Frame->MenuResetAllTools()->trigger();
  EXPECT_EQ(Brush->Resets, 1);
  EXPECT_EQ(Eraser->Resets, 1);
  // Two tools were reset, yet only one action is counted, so the loop over the tools has to lie
  // inside the action.
  EXPECT_EQ(Services.Commands->Actions, 1);
  // Refused while interaction is blocked, as the factory does.
  Services.Commands->Blocked = true;
  Frame->MenuResetAllTools()->trigger();
  // The count stays at 1: the blocked factory must keep the reset from running at all.
  EXPECT_EQ(Brush->Resets, 1);
}

} // namespace
