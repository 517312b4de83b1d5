// The document frame as IDocument over the real viewer: fitting, scale and angle limits, the
// select counters, title and close query, and the input it hands to the tools.

#include "ui/mainwindow/DocumentFrameUnit.h"

#include "view/ZTK.GridGuidesOverlay.h"
#include "view/ZTK.MarchingAnts.h"
#include "tests/engine/ZTK.RecordingLogger.h"
#include "tests/ui/mainwindow/DocumentFrameUnit.TestKit.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"

#include <gtest/gtest.h>

#include <QFocusEvent>
#include <QPointingDevice>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <stdexcept>

namespace {

constexpr uint16_t SpaceKey = 32;

// Asks the frame where a document point lies in the viewer, so tests need not know how the
// document is placed there. The result holds for the scale and scroll position of the moment, so
// call it after SetScale.
QPoint ViewPoint(TDocumentFrame& frame, TPoint documentPoint) {
  const TPoint p = frame.Convert(documentPoint, TDocumentConvertOption::DocumentToViewport);
  return {p.X, p.Y};
}

}  // namespace

TEST_F(DocumentFrameTest, FitScalesTheLongerSideIntoTheViewerLessTheScrollBar) {
  struct TCase {
    int32_t Width, Height;
    bool ZoomIn;
    float Scale;
  };
  // The room is 800 - 16 = 784 by 600 - 16 = 584, and the smaller ratio wins: 784 / 1000 = 0.784
  // for the wide document and 584 / 1000 = 0.584 for the tall one. The small document would fit at
  // 584 / 100 = 5.84 but stays at 1.0 unless zooming in is allowed.
  for (const TCase& c : {TCase{1000, 500, false, 0.784f}, TCase{100, 100, false, 1.0f}, TCase{100, 100, true, 5.84f},
                         TCase{500, 1000, false, 0.584f}}) {
    TDocumentFrame& frame = NewFrame(c.Width, c.Height);
    // The expected scales rest on this size, so the test stops here if the window came out
    // different.
    ASSERT_EQ(frame.DocumentViewer().size(), QSize(800, 600));
    frame.Fit(c.ZoomIn);
    EXPECT_FLOAT_EQ(frame.GetScale(), c.Scale) << c.Width << " x " << c.Height << " zoom in " << c.ZoomIn;
  }
}

TEST_F(DocumentFrameTest, ScaleIsClampedAndAngleTakesNegativeValuesFromTheFullTurn) {
  TDocumentFrame& frame = NewFrame(400, 300);
  frame.SetScale(100.0f);
  EXPECT_EQ(frame.GetScale(), 32.0f);
  frame.SetScale(0.01f);
  EXPECT_EQ(frame.GetScale(), 0.0625f);
  // NaN cannot be put in order by a clamp, since comparisons with it are false; it is ignored, and
  // the 0.0625 set just before remains.
  frame.SetScale(std::nanf(""));
  EXPECT_EQ(frame.GetScale(), 0.0625f);
  // A negative angle counts back from the full turn: 360 - 90 = 270.
  frame.SetAngle(-90);
  EXPECT_EQ(frame.GetAngle(), 270);
  frame.SetAngle(45);
  EXPECT_EQ(frame.GetAngle(), 45);
}

TEST_F(DocumentFrameTest, NestedSelectPairsActAtTheOutermostAndAnExtraShowIsReported) {
  TDocumentFrame& frame = NewFrame(400, 300);
  TZTKMarchingAnts& ants = frame.DocumentViewer().MarchingAnts();
  // A new frame is inactive: its outline stands still until the first activation, which
  // balances without a warning, and so does every later one.
  EXPECT_FALSE(ants.MarchingAntsEnabled());
  {
    TLoggerCapture activations;
    // The second Activated must not count twice, or the single Deactivated would leave the outline
    // moving. The second round shows that the first one left the counters balanced.
    for (int round = 0; round < 2; ++round) {
      frame.Activated();
      frame.Activated();
      EXPECT_TRUE(ants.MarchingAntsEnabled());
      frame.Deactivated();
      EXPECT_FALSE(ants.MarchingAntsEnabled());
    }
    // The frame stays active from here on, so the Enable near the end can really start the outline
    // again.
    frame.Activated();
    for (const TLoggedLine& line : activations.Lines())
      EXPECT_NE(line.Severity, TZTKLoggerSeverity::Warning) << line.Msg.toStdString();
  }
  // Two hides need two shows: the count goes to 2, the first show brings it to 1 with the outline
  // still hidden, and the second brings it to 0.
  frame.Select(TDocumentSelectOption::Hide);
  frame.Select(TDocumentSelectOption::Hide);
  EXPECT_FALSE(ants.Visible());
  frame.Select(TDocumentSelectOption::Show);
  EXPECT_FALSE(ants.Visible());
  frame.Select(TDocumentSelectOption::Show);
  EXPECT_TRUE(ants.Visible());

  // Captured from here, so the last line belongs to the extra show below. That show finds the
  // count at 0 and leaves it there; a negative count would swallow the next hide.
  TLoggerCapture capture;
  frame.Select(TDocumentSelectOption::Show);
  EXPECT_EQ(frame.SelectHideCount(), 0);
  const QString warning = QStringLiteral("{TDocumentFrame} Invalid select update count (Document: %1)").arg(frame.ID());
  EXPECT_EQ(capture.Lines().back(), (TLoggedLine{TZTKLoggerSeverity::Warning, warning}));

  // Disable and Enable govern the movement of the outline, Hide and Show its visibility; the two
  // pairs are counted apart.
  frame.Select(TDocumentSelectOption::Disable);
  EXPECT_FALSE(ants.MarchingAntsEnabled());
  frame.Select(TDocumentSelectOption::Enable);
  EXPECT_TRUE(ants.MarchingAntsEnabled());
  EXPECT_THROW(frame.Select(TDocumentSelectOption(9)), ENotImplementedError);
}

TEST_F(DocumentFrameTest, UpdateOfAnEmptyAreaOnlyWarnsAndUnknownOptionsRaise) {
  TDocumentFrame& frame = NewFrame(400, 300);
  TLoggerCapture capture;
  // Left and right are both 5, so the area has no width although it has a height. Such an update
  // is logged and dropped without an exception, unlike an unknown option.
  frame.Update(TRect{5, 5, 5, 9}, TDocumentUpdateOption::Repaint);
  const QString warning = QStringLiteral("{TDocumentFrame} Invalid update option Repaint (Document: %1)").arg(frame.ID());
  EXPECT_EQ(capture.Lines().back(), (TLoggedLine{TZTKLoggerSeverity::Warning, warning}));
  frame.Update(WholeDocumentArea, TDocumentUpdateOption::Rebuild);
  frame.Update(TRect{0, 0, 10, 10}, TDocumentUpdateOption::Invalidate);
  frame.Update(WholeDocumentArea, TDocumentUpdateOption::Resize);
  try {
    // A try block instead of EXPECT_THROW, because the message has to be checked too; FAIL covers
    // the case that nothing is thrown.
    frame.Update(WholeDocumentArea, TDocumentUpdateOption(20));
    FAIL() << "no exception";
  } catch (const ENotImplementedError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Unsupported update option 20"));
  }
  EXPECT_THROW(frame.Convert({0, 0}, TDocumentConvertOption(7)), ENotImplementedError);
  EXPECT_THROW(frame.Scroll(1, 1, TDocumentScrollOption(5)), ENotImplementedError);
}

TEST_F(DocumentFrameTest, TitleShowsNameScaleDepthAndModification) {
  TDocumentFrame& frame = NewFrame(1000, 500);
  // Fitting gives 784 / 1000 = 0.784, a scale whose percentage needs a decimal place. The title
  // has the file name without its folder.
  frame.Fit(false);
  EXPECT_EQ(frame.Title(), QStringLiteral("photo.png @ 78.4% (8-bit)"));
  // The mark comes from the document's own flag, so the title changes with no call on the frame.
  frame.Data()->SetModified(true);
  EXPECT_EQ(frame.Title(), QStringLiteral("photo.png @ 78.4% (8-bit) *"));
  TDocumentFrame& deep = NewFrame(100, 100, TZTKColorMode::RGB16, QStringLiteral("deep.vmd"));
  EXPECT_EQ(deep.Title(), QStringLiteral("deep.vmd @ 100% (16-bit)"));
}

TEST_F(DocumentFrameTest, CloseQueryAsksToSaveModifiedDocuments) {
  struct TCase {
    const char* Name;
    bool ToolRefuses, Modified, Protected;
    int Answer;
    bool SaveSucceeds;
    bool CanClose;
    int Boxes, Saves;
  };
  // The tool case is also modified and answers yes, yet it gets one box and no save, so the tools
  // are asked before the save question. The failed save shows that after a yes the modified flag
  // decides, not the answer.
  const TCase cases[] = {
      {"unmodified", false, false, false, ModalResult::Yes, false, true, 0, 0},
      {"tool in use", true, true, false, ModalResult::Yes, false, false, 1, 0},
      {"cancel keeps the frame", false, true, false, ModalResult::Cancel, false, false, 1, 0},
      {"escape keeps the frame", false, true, false, ModalResult::None, false, false, 1, 0},
      {"no closes unsaved", false, true, false, ModalResult::No, false, true, 1, 0},
      {"yes saves and closes", false, true, false, ModalResult::Yes, true, true, 1, 1},
      {"yes but the save failed", false, true, false, ModalResult::Yes, false, false, 1, 1},
      {"protected events close silently", false, true, true, ModalResult::Cancel, false, true, 0, 0},
  };
  for (const TCase& c : cases) {
    TDocumentFrame& frame = NewFrame(50, 50);
    Dialogs->PlatformAnswer = c.Answer;
    // The dialogs collect boxes across all cases, so each case counts from the number it found.
    const size_t boxesBefore = Dialogs->Boxes().size();
    Save->Calls = 0;
    // Success means just that the modified flag is cleared, which is what the close query looks at
    // afterwards. The case is captured by value, and the frame by reference, as Frames keeps it
    // alive to the end of the test.
    Save->OnSave = [&frame, c] {
      if (c.SaveSucceeds)
        frame.Data()->SetModified(false);
    };
    ToolSet.Brush->RefuseClose = c.ToolRefuses;
    frame.Data()->SetModified(c.Modified);
    // With full protection a modified document closes without a question: no box, no save, and the
    // prepared cancel is never asked for.
    if (c.Protected)
      frame.Data()->Events().Protection().ProtectFull();
    EXPECT_EQ(frame.CloseQuery(), c.CanClose) << c.Name;
    const std::vector<TFakeDialogs::TBox> boxes = Dialogs->Boxes();
    EXPECT_EQ(boxes.size() - boxesBefore, size_t(c.Boxes)) << c.Name;
    EXPECT_EQ(Save->Calls, c.Saves) << c.Name;
    // Both kinds of refusal show one box, so the text and type tell them apart: an error for the
    // tool, a confirmation with three buttons for the save question.
    if (c.Boxes == 1 && c.ToolRefuses) {
      EXPECT_EQ(boxes.back().Message, QStringLiteral("Could not complete your request because a tool is still in use."));
      EXPECT_EQ(boxes.back().Type, TMsgDlgType::Error);
    } else if (c.Boxes == 1) {
      EXPECT_EQ(boxes.back().Message, QStringLiteral("Save changes to \"photo.png\" before closing?")) << c.Name;
      EXPECT_EQ(boxes.back().Type, TMsgDlgType::Confirmation);
      EXPECT_EQ(boxes.back().Buttons, (TMsgDlgButtons{TMsgDlgBtn::Yes, TMsgDlgBtn::No, TMsgDlgBtn::Cancel}));
    }
    // One brush serves every frame of the test, so its refusal must not outlast the case.
    ToolSet.Brush->RefuseClose = false;
  }
}

TEST_F(DocumentFrameTest, HandlesAnswerAsADocumentWithoutDataOnceTheFrameIsGone) {
  TDocumentFrame& frame = NewFrame(300, 200);
  // The handle is an object apart from the frame and does not keep it alive: clearing Frames
  // destroys the frame although this pointer is still held.
  const std::shared_ptr<IDocument> handle = frame.Handle();
  const int32_t id = frame.ID();
  frame.SetScale(2.0f);
  EXPECT_EQ(handle->GetScale(), 2.0f);
  EXPECT_EQ(handle->Data(), frame.Data());
  // The service's own handle is let go first, so the one held by this test is what is examined
  // after the frame has gone.
  Documents->Active.reset();
  Frames.clear();
  // The ID is still known without the frame, so holders can tell which document it was. The rest
  // falls back to neutral values: scale 1, angle 0, an empty viewport and points returned
  // unconverted.
  EXPECT_EQ(handle->ID(), id);
  EXPECT_EQ(handle->Data(), nullptr);
  EXPECT_EQ(handle->GetScale(), 1.0f);
  EXPECT_EQ(handle->GetAngle(), 0);
  EXPECT_EQ(handle->Viewport(), TRect{});
  EXPECT_EQ(handle->Convert({3, 4}, TDocumentConvertOption::ViewportToDocument), (TPoint{3, 4}));
  // Calls that would change or redraw the view have to do nothing now; passing them on would touch
  // a destroyed frame.
  handle->Update(WholeDocumentArea, TDocumentUpdateOption::Repaint);
  handle->Select(TDocumentSelectOption::Hide);
  handle->SetScale(3.0f);
}

TEST_F(DocumentFrameTest, FramesHandOutConsecutiveIDs) {
  const int32_t first = NewFrame(10, 10).ID();
  // The counter may have been moved on by earlier tests in the same process, so the IDs are
  // compared with the first one and not with fixed numbers. They are positive and cannot meet
  // NoDocumentID.
  EXPECT_GT(first, 0);
  EXPECT_EQ(NewFrame(10, 10).ID(), first + 1);
  EXPECT_EQ(NewFrame(10, 10).ID(), first + 2);
  EXPECT_EQ(NoDocumentID, -1);
}

TEST_F(DocumentFrameTest, MouseInputReachesTheActiveToolInDocumentCoordinates) {
  TDocumentFrame& frame = NewFrame(400, 300);
  // At scale 2 viewer and document coordinates differ, so raw viewer positions handed to the tool
  // would fail the checks below. ViewPoint has to be called after this line.
  frame.SetScale(2.0f);
  QWidget* viewer = &frame.DocumentViewer();
  QTest::mousePress(viewer, Qt::LeftButton, {}, ViewPoint(frame, {10, 20}));
  QTest::mouseMove(viewer, ViewPoint(frame, {30, 40}));
  QTest::mouseRelease(viewer, Qt::LeftButton, {}, ViewPoint(frame, {30, 40}));
  const std::vector<TToolMouseEventData>& mouse = ToolSet.Brush->Mouse;
  ASSERT_EQ(mouse.size(), 3u);
  EXPECT_EQ(mouse[0].DocumentPos, (TPoint{10, 20}));
  EXPECT_EQ(mouse[1].DocumentPos, (TPoint{30, 40}));
  EXPECT_EQ(mouse[2].DocumentPos, (TPoint{30, 40}));
  for (const TToolMouseEventData& data : mouse)
    EXPECT_EQ(data.Source, TToolMouseEventSource::Mouse);
  EXPECT_TRUE(ToolSet.Brush->Calls.contains(QStringLiteral("MouseDown %1").arg(frame.ID())));
  // The info palette follows the pointer inside the document.
  ASSERT_FALSE(Navigator->Infos.empty());
  // The last refresh belongs to the pointer's last place, document x 30, and asks for the values
  // to be shown.
  EXPECT_TRUE(Navigator->Infos.back().Options.Contains(TFrameInfoUpdateOption::Show));
  EXPECT_EQ(Navigator->Infos.back().X, 30);
}

TEST_F(DocumentFrameTest, APenPressHasTheTabletAsSourceUntilItsRelease) {
  TDocumentFrame& frame = NewFrame(400, 300);
  QWidget* viewer = &frame.DocumentViewer();
  // Set before the press, so the whole stroke of press, move and release is reported as coming
  // from the tablet.
  Pen->Active = true;
  QTest::mousePress(viewer, Qt::LeftButton, {}, QPoint(100, 100));
  QTest::mouseMove(viewer, QPoint(110, 100));
  QTest::mouseRelease(viewer, Qt::LeftButton, {}, QPoint(110, 100));
  // With the pen inactive the next move counts as the mouse again, so the tablet source does not
  // stick after the stroke.
  Pen->Active = false;
  QTest::mouseMove(viewer, QPoint(120, 100));
  const std::vector<TToolMouseEventData>& mouse = ToolSet.Brush->Mouse;
  ASSERT_EQ(mouse.size(), 4u);
  EXPECT_EQ(mouse[0].Source, TToolMouseEventSource::Tablet);
  EXPECT_EQ(mouse[1].Source, TToolMouseEventSource::Tablet);
  EXPECT_EQ(mouse[2].Source, TToolMouseEventSource::Tablet);
  EXPECT_EQ(mouse[3].Source, TToolMouseEventSource::Mouse);
}

TEST_F(DocumentFrameTest, HoldingTheSpaceBarLendsThePressToTheHand) {
  TDocumentFrame& frame = NewFrame(400, 300);
  QWidget* viewer = &frame.DocumentViewer();
  // The key goes straight to the event helper, with no key event to the widget. It is sent before
  // the press, since the press decides which tool gets the stroke, and no key up follows.
  Helper->SendKeyDownToActive(frame.ID(), TToolKeyboardEventData::Create(SpaceKey, u' ', {}));
  QTest::mousePress(viewer, Qt::LeftButton, {}, QPoint(100, 100));
  QTest::mouseMove(viewer, QPoint(150, 120));
  QTest::mouseRelease(viewer, Qt::LeftButton, {}, QPoint(150, 120));
  // None of the three events may reach the brush, not even the release, or it would see the end of
  // a stroke it never began.
  EXPECT_TRUE(ToolSet.Brush->Mouse.empty());
  ASSERT_EQ(ToolSet.Hand->Mouse.size(), 3u);
  // The held key travels with the mouse data, so the hand can tell a borrowed press from one of
  // its own.
  EXPECT_EQ(ToolSet.Hand->Mouse[0].KeyChar, u' ');
  EXPECT_EQ(ToolSet.Hand->Mouse[0].Key, SpaceKey);
}

// A brush that hands its press on to the eraser.
class TSwitchingTool : public TTestTool {
public:
  // The tool has to exist before the TTools that is built from it, so it takes a reference to the
  // caller's pointer, which is filled in later. The pointer has to be set before the first press
  // and has to outlive the tool's use.
  TSwitchingTool(const TToolServices& services, ITools*& tools) : TTestTool(TToolName::Brush, services), FTools(tools) {}
  void MouseDown(int32_t id, const TToolMouseEventData& data) override {
    // The base records the press first, so it counts for the brush although the eraser is active
    // by the time this method returns.
    TTestTool::MouseDown(id, data);
    FTools->SetActive(TToolName::Eraser);
  }

private:
  ITools*& FTools;
};

TEST_F(DocumentFrameTest, AToolChangeInMouseDownSwitchesThePressedTool) {
  ITools* tools = nullptr;
  auto brush = std::make_shared<TSwitchingTool>(ToolSet.Services, tools);
  auto switching = std::make_shared<TTools>(ToolSet.Services.Messenger,
                                            std::vector<std::shared_ptr<ITool>>{brush, ToolSet.Eraser});
  switching->Initialize();
  tools = switching.get();
  // The tools, the tools helper and the event helper are all replaced, and before NewFrame hands
  // them to the frame. One left on the former tools would go by a different active tool.
  ToolSet.Tools = switching;
  ToolsHelper = std::make_shared<TStandInSpaceBarToolsHelper>(switching);
  Helper = std::make_shared<TToolsEventHelper>(switching, Errors, std::make_shared<TStandInCustomCursor>(), Documents);
  TDocumentFrame& frame = NewFrame(400, 300);
  QWidget* viewer = &frame.DocumentViewer();
  QTest::mousePress(viewer, Qt::LeftButton, {}, QPoint(100, 100));
  QTest::mouseMove(viewer, QPoint(110, 100));
  QTest::mouseRelease(viewer, Qt::LeftButton, {}, QPoint(110, 100));
  // The three events split at the switch: the brush gets the press, and the eraser gets the move
  // and the release, though it never saw a press.
  EXPECT_EQ(brush->Mouse.size(), 1u);
  EXPECT_EQ(ToolSet.Eraser->Mouse.size(), 2u);
}

TEST_F(DocumentFrameTest, TheWheelZoomsAboutThePointerUnlessSwitchedOff) {
  TDocumentFrame& frame = NewFrame(400, 300);
  QWidget* viewer = &frame.DocumentViewer();
  const auto wheel = [viewer](int delta) {
    // The event is built by hand to set the wheel delta; 120 is one notch of a usual wheel in Qt's
    // units.
    QWheelEvent event(QPointF(100, 100), viewer->mapToGlobal(QPointF(100, 100)), {}, {0, delta}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewer, &event);
    return event.isAccepted();
  };
  // A negative delta doubles the scale and a positive one halves it, so the pair goes 1.0, 2.0,
  // 1.0. With the preference inverted the same negative delta halves it to 0.5.
  EXPECT_TRUE(wheel(-120));
  EXPECT_EQ(frame.GetScale(), 2.0f);
  EXPECT_TRUE(wheel(120));
  EXPECT_EQ(frame.GetScale(), 1.0f);
  Preferences->SetValue(TPreferencesEntry::MouseWheelInvert, true);
  EXPECT_TRUE(wheel(-120));
  EXPECT_EQ(frame.GetScale(), 0.5f);
  // Nothing is allowed while busy, so the scale stays at 0.5. Whether the event counts as accepted
  // is left open here.
  ToolsHelper->Busy = true;
  wheel(-120);
  EXPECT_EQ(frame.GetScale(), 0.5f);
}

TEST_F(DocumentFrameTest, GridOverlayFollowsTheShownElementsAndColoursComeFromThePreferences) {
  // Both colours have to be set before the frame is made, since the frame brings them to its
  // document's grid.
  Preferences->SetValue(TPreferencesEntry::GridColor, QStringLiteral("102030"));
  Preferences->SetValue(TPreferencesEntry::GuidesColor, QStringLiteral("not hex"));
  TDocumentFrame& frame = NewFrame(100, 100);
  TGridAccess& grid = frame.Data()->Grid();
  // The text's last pair of digits lands in the first field and its first pair in the last, so
  // "102030" is read as 0x30, 0x20, 0x10. The unreadable guides colour falls back to its default
  // without an error.
  EXPECT_EQ(grid.GridColor(), (TColorRGB8{0x30, 0x20, 0x10}));
  EXPECT_EQ(grid.GuidesColor(), (TColorRGB8{0xFF, 0xFF, 0x4A}));
  TZTKOverlayCollection& overlays = frame.DocumentViewer().Overlays();
  grid.SetGridVisible(true);
  frame.Grid(TDocumentGridOption::Rebuild);
  EXPECT_NE(overlays.Get<TZTKGridGuidesOverlay>(), nullptr);
  // Both the grid and the other elements are switched off, for the overlay serves them all. With
  // nothing left to show, the rebuild removes it instead of keeping an empty one.
  grid.SetGridVisible(false);
  grid.SetElements({});
  frame.Grid(TDocumentGridOption::Rebuild);
  EXPECT_EQ(overlays.Get<TZTKGridGuidesOverlay>(), nullptr);

  TLoggerCapture capture;
  // Without a factory there is nothing to add, and the result is null.
  EXPECT_EQ(frame.Overlay(TDocumentOverlayOption::Add, nullptr), nullptr);
  // The returned pointer is the very overlay the collection holds, so the caller refers to it
  // without owning it.
  TZTKCustomOverlay* added = frame.Overlay(TDocumentOverlayOption::Add, &OverlayFactory<TZTKGridGuidesOverlay>);
  EXPECT_EQ(added, overlays.Get<TZTKGridGuidesOverlay>());
  const QString line = QStringLiteral("{TDocumentFrame} Adding overlay TZTKGridGuidesOverlay (Document: %1)").arg(frame.ID());
  EXPECT_EQ(capture.Lines().back(), (TLoggedLine{TZTKLoggerSeverity::Verbose, line}));
}

TEST_F(DocumentFrameTest, OneFingerDrawsAndTwoFingersZoomTheView) {
  TDocumentFrame& frame = NewFrame(400, 300);
  QWidget* viewer = &frame.DocumentViewer();
  const std::unique_ptr<QPointingDevice> device(QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen));
  QPointingDevice* screen = device.get();
  // Each touchEvent statement sends one event when its temporary ends, so the changes chained in
  // one statement arrive together. A lone finger becomes press, move and release for the brush,
  // marked with the touch flag.
  QTest::touchEvent(viewer, screen).press(0, QPoint(100, 100));
  QTest::touchEvent(viewer, screen).move(0, QPoint(120, 100));
  QTest::touchEvent(viewer, screen).release(0, QPoint(120, 100));
  const std::vector<TToolMouseEventData>& mouse = ToolSet.Brush->Mouse;
  ASSERT_EQ(mouse.size(), 3u);
  EXPECT_TRUE(mouse[0].Shift.Contains(TShiftStateFlag::Touch));
  EXPECT_EQ(mouse[1].DocumentPos.X - mouse[0].DocumentPos.X, 20);

  QTest::touchEvent(viewer, screen).press(0, QPoint(100, 100));
  QTest::touchEvent(viewer, screen).move(0, QPoint(100, 100)).press(1, QPoint(200, 100));
  // Both fingers move by 50 in one event: the span goes from 100 to 200 and the centre stays at
  // 150, so it is a zoom and not a pan, and 1.0 * 200 / 100 gives 2.0.
  QTest::touchEvent(viewer, screen).move(0, QPoint(50, 100)).move(1, QPoint(250, 100));
  QTest::touchEvent(viewer, screen).release(0, QPoint(50, 100)).release(1, QPoint(250, 100));
  EXPECT_FLOAT_EQ(frame.GetScale(), 2.0f);
  // The first finger's press ended when the second came down.
  EXPECT_EQ(ToolSet.Brush->Calls.count(QStringLiteral("MouseUp %1").arg(frame.ID())), 2);

  // With gestures off the same spread, which would take the scale on from 2.0 to 4.0, leaves it
  // alone.
  Preferences->SetValue(TPreferencesEntry::TouchGestures, false);
  QTest::touchEvent(viewer, screen).press(0, QPoint(100, 100)).press(1, QPoint(200, 100));
  QTest::touchEvent(viewer, screen).move(0, QPoint(50, 100)).move(1, QPoint(250, 100));
  QTest::touchEvent(viewer, screen).release(0, QPoint(50, 100)).release(1, QPoint(250, 100));
  EXPECT_FLOAT_EQ(frame.GetScale(), 2.0f);
}

TEST_F(DocumentFrameTest, FocusOnTheViewerOfAnInactiveFrameAsksToSelectIt) {
  TDocumentFrame& frame = NewFrame(100, 100);
  QWidget area;
  frame.setParent(&area);
  int requests = 0;
  QObject::connect(&frame, &TDocumentFrame::SelectRequested, [&](TDocumentFrame* sender) {
    EXPECT_EQ(sender, &frame);
    ++requests;
  });
  QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
  // NewFrame does not activate the frame, so focus on its viewer emits the request. Once Activated
  // has run, the same event asks for nothing, and the count stays at 1.
  QCoreApplication::sendEvent(&frame.DocumentViewer(), &focus);
  EXPECT_EQ(requests, 1);
  frame.Activated();
  QCoreApplication::sendEvent(&frame.DocumentViewer(), &focus);
  EXPECT_EQ(requests, 1);
  frame.Deactivated();
  EXPECT_FALSE(frame.DocumentViewer().MarchingAnts().MarchingAntsEnabled());
  // A widget deletes its children, but this frame belongs to Frames. It has to leave the area
  // before the area goes out of scope, or it would be deleted twice.
  frame.setParent(nullptr);
}

TEST_F(DocumentFrameTest, DrawsAgainWhatItsDocumentsPublishedChangesAsk) {
  TDocumentFrame& frame = NewFrame(100, 100);
  TDocumentData& data = *frame.Data();
  // The grid has to be visible, or the rebuild would find nothing to show and create no overlay.
  data.Grid().SetGridVisible(true);
  TDocumentChanges changes;
  changes.Include(TDocumentChange::Grid);
  changes.IncludeArea({0, 0, 10, 10});
  // Turns step names into the log lines expected of this frame. Update steps are logged as verbose
  // and the others as info, so the severity follows from how the step begins.
  const auto lines = [&frame](std::initializer_list<const char*> steps) {
    std::vector<TLoggedLine> expected;
    for (const char* step : steps)
      expected.push_back({QString::fromLatin1(step).startsWith(QLatin1String("Update")) ? TZTKLoggerSeverity::Verbose
                                                                                         : TZTKLoggerSeverity::Info,
                          QStringLiteral("{TDocumentFrame} %1 (Document: %2)").arg(QLatin1String(step)).arg(frame.ID())});
    return expected;
  };
  // Made before the capture starts, so lines logged while it is built are not mistaken for the
  // frame's.
  TDocumentData other(QString(), 10, 10, 72, TZTKColorMode::RGB8, false, QString());
  TLoggerCapture capture;
  ToolSet.Services.Messenger->SendMessage(nullptr, TDocumentChangedMessage(&data, changes));
  EXPECT_NE(frame.DocumentViewer().Overlays().Get<TZTKGridGuidesOverlay>(), nullptr);
  // The order counts: the grid overlay is rebuilt first, so the repaint at the end already draws
  // it.
  EXPECT_EQ(capture.Lines(), lines({"Grid: Rebuild", "Update: Rebuild", "Update: Repaint"}));

  // The changes are the same and just the document differs, so the frame has to go by the document
  // named in the message. The count stays at the three lines from before.
  ToolSet.Services.Messenger->SendMessage(nullptr, TDocumentChangedMessage(&other, changes));
  EXPECT_EQ(capture.Lines().size(), 3u) << "another document's changes leave the view alone";
}

TEST_F(DocumentFrameTest, AFrameThatIsGoneFollowsNoChange) {
  TDocumentData& data = *NewFrame(100, 100).Data();
  TDocumentChanges changes;
  changes.Include(TDocumentChange::Selection);
  const TDocumentData* gone = &data;
  Frames.clear();
  // The capture starts after the frame is destroyed, so lines from its closing do not count. A
  // line now would mean that the frame's subscription to the messenger had outlived it.
  TLoggerCapture capture;
  ToolSet.Services.Messenger->SendMessage(nullptr, TDocumentChangedMessage(gone, changes));
  EXPECT_TRUE(capture.Lines().empty());
}
