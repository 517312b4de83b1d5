/*
 * Drives a navigator palette built from test services and checks what reaches the tools, the
 * document and the preview viewer. The fixture adds a document to the shared list and then sends
 * the active-changed message, which is how the frame learns of it. Tests of the bars, the wheel
 * and dragging do without a canvas and set scale and angle on the document itself, then call the
 * frame's handlers directly. Rendering runs as jobs, so a test that looks at the preview has to
 * drain them first.
 */
#include "ui/palettes/NavigatorFrameUnit.h"

#include "core/Core.MainThread.h"
#include "core/contracts/Velmira.Interfaces.ViewTools.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.BitmapLayer.h"
#include "engine/ZTK.BitmapHelper.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/engine/ZTK.RecordingLogger.h"
#include "tests/support/Velmira.StandIn.Preferences.h"
#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"
#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.RadioButton.h"
#include "ui/palettes/NavigatorFrameOptionsUnit.h"
#include "ui/palettes/NavigatorFrameUnit.Geometry.h"
#include "ui/palettes/Velmira.Palettes.Shortcuts.h"
#include "view/ZTK.ImageViewer.h"

#include <QAction>
#include <QApplication>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <chrono>

namespace NavigatorFrameTests {

using namespace std::chrono_literals;

// A document window with a view scale and angle that records its scrolls.
class TViewDocument : public TRecordingDocument {
public:
  using TRecordingDocument::TRecordingDocument;
  // A factor, while the zoom bar counts in percent: 2.0 here shows as 200 there.
  float GetScale() const override { return Scale; }
  int32_t GetAngle() const override { return Angle; }
  // Nothing moves; the call is only written down as "dx,dy:option", so a step of 200 across with
  // an option of value 0 reads "200,0:0".
  void Scroll(int32_t dx, int32_t dy, TDocumentScrollOption option) override {
    Scrolls.append(QStringLiteral("%1,%2:%3").arg(dx).arg(dy).arg(int(option)));
  }
  float Scale = 1.0f;
  int32_t Angle = 0;
  QStringList Scrolls;
};

class NavigatorFrame : public TEngineTest {
protected:
  // Preferences and tools are in place before the frame is built from the container. Showing the
  // frame and running the event loop once lets the layout give the viewer its size, which the drag
  // and preview tests compute with.
  void SetUp() override {
    TEngineTest::SetUp();
    Services = std::make_unique<TPaletteServices>(
        [this](TContainer& container) { container.RegisterInstance<IPreferences>(Preferences); });
    Services->Tools->Kept[TToolName::Zoom] = Zoom;
    Services->Tools->Kept[TToolName::RotateView] = Rotate;
    Frame = std::make_unique<TNavigatorFrame>(Services->Container, nullptr, 200ms);
    Frame->resize(230, 200);
    Frame->show();
    QApplication::processEvents();
  }
  // The order matters: the frame was built from the services' container and the canvas shows data
  // of a document the services keep, so both go before the services.
  void TearDown() override {
    Frame.reset();
    Canvas.reset();
    Services.reset();
    TEngineTest::TearDown();
  }
  TSize ViewerSize() const { return {Frame->DocumentViewer()->width(), Frame->DocumentViewer()->height()}; }
  // An RGB8 document of the size, all of the colour, shown by a canvas of 400 x 300 when asked.
  std::shared_ptr<TViewDocument> Open(int32_t id, int32_t width, int32_t height, bool canvas = true,
                                      TColorRGB8 color = {0, 0, 255}) {
    auto data = std::make_unique<TDocumentData>(QString(), width, height, 72, TZTKColorMode::RGB8, false, QString());
    data->Layer().NewBackground(QStringLiteral("Background"), color, TLayerColor::Default());
    if (canvas) {
      Canvas = std::make_unique<TZTKCustomImageViewer>();
      Canvas->resize(400, 300);
      // The address is taken before the data moves into the document. Moving the unique_ptr hands
      // over ownership but leaves the object where it is, so the canvas keeps pointing at the
      // right data.
      Canvas->SetDocument(&data->Data());
    }
    // The list has to hold the document before the message goes out, because whoever receives the
    // message gets just the ID and must look the document up. The -1 stands for no document active
    // before.
    auto document = std::make_shared<TViewDocument>(id, std::move(data));
    Services->Documents->Add(document);
    Services->Messenger->SendMessage(nullptr, TDocumentsActiveChangedMessage(-1, id));
    return document;
  }
  // Until every job has run, painting the viewer meanwhile as the event loop would.
  void Drain() {
    // A bound on a wait, not a speed goal: a loaded machine under the sanitizers is slow.
    const auto until = std::chrono::steady_clock::now() + 60s;
    // Both queues need pumping: the Qt events and the calls that wait for the main thread. Waiting
    // on Idle alone would block the very thread that has to run them. When the time is up the loop
    // ends without an error, and the expectations that follow in the test report the failure.
    while (!Frame->Preview().Idle() && std::chrono::steady_clock::now() < until) {
      QApplication::processEvents();
      TMainThread::CheckSynchronize();
    }
    // One more pass for events posted by the last job, after the loop has already seen Idle.
    QApplication::processEvents();
  }
  // Null when no document is active, so tests check it before they read from it.
  TZTKDocument* Shown() const { return Frame->DocumentViewer()->Document(); }

  // Held by the fixture as well as by the services, so a test can change a preference or read the
  // recorded calls while the frame is already running.
  std::shared_ptr<TStandInPreferences> Preferences = std::make_shared<TStandInPreferences>();
  std::shared_ptr<TRecordingViewTools> Zoom = std::make_shared<TRecordingViewTools>(TToolName::Zoom);
  std::shared_ptr<TRecordingViewTools> Rotate = std::make_shared<TRecordingViewTools>(TToolName::RotateView);
  std::unique_ptr<TPaletteServices> Services;
  std::unique_ptr<TZTKCustomImageViewer> Canvas;
  std::unique_ptr<TNavigatorFrame> Frame;
};

TEST_F(NavigatorFrame, WithoutADocumentTheBarsRestAndTheControlsAreOff) {
  EXPECT_EQ(Frame->ID(), QStringLiteral("navigator"));
  EXPECT_EQ(Frame->GetTitle(), QStringLiteral("Navigator"));
  EXPECT_EQ(Frame->minimumSize(), QSize(230, 130));
  EXPECT_FALSE(Frame->BottomLayout()->isEnabled());
  EXPECT_EQ(Frame->ZoomBar()->Value(), 100);
  EXPECT_EQ(Frame->AngleBar()->Value(), 0);
  // In percent, so the bar spans scales from 0.06 to 32.
  EXPECT_EQ(Frame->ZoomBar()->Minimum(), 6);
  EXPECT_EQ(Frame->ZoomBar()->Maximum(), 3200);
  EXPECT_EQ(Frame->AngleBar()->Maximum(), 360);
}

TEST_F(NavigatorFrame, TheBarsFollowTheCanvasWithoutZoomingItBackAndDriveTheTools) {
  const auto document = Open(1, 400, 300, false);
  // Changed after the document was opened, so the bars can't know these values until UpdateViewBox
  // reads them: 2.0 becomes 200 percent and 30 stays 30 degrees.
  document->Scale = 2.0f;
  document->Angle = 30;
  Frame->UpdateViewBox(1);
  EXPECT_TRUE(Frame->BottomLayout()->isEnabled());
  EXPECT_EQ(Frame->ZoomBar()->Value(), 200);
  EXPECT_EQ(Frame->AngleBar()->Value(), 30);
  // Setting a bar from the document must not count as the user moving it. Otherwise the palette
  // would send the value it has just read back to the tools.
  EXPECT_TRUE(Zoom->Calls.isEmpty());
  EXPECT_TRUE(Rotate->Calls.isEmpty());

  // The way back divides by 100: 50 percent becomes a scale of 0.5.
  Frame->ZoomBar()->SetValue(50);
  EXPECT_EQ(Zoom->Calls, QStringList{QStringLiteral("ZoomTo:0.5")});
  // Rotating clockwise from 357 comes round to 2, and back.
  Frame->AngleBar()->SetValue(357);
  // The step is 5 degrees: 357 + 5 = 362, which wraps to 2. In the other direction 2 - 5 = -3
  // wraps to 357.
  Frame->ProcessShortcut(CustomShortcutId(QStringLiteral("ViewRotateCW")));
  EXPECT_EQ(Frame->AngleBar()->Value(), 2);
  Frame->ProcessShortcut(CustomShortcutId(QStringLiteral("ViewRotateCCW")));
  EXPECT_EQ(Frame->AngleBar()->Value(), 357);
  // This shortcut sets the angle instead of adding to it: from 357 a turn by 90 would end at 87,
  // but the tool is asked for 90.
  Frame->ProcessShortcut(CustomShortcutId(QStringLiteral("ViewRotate90Deg")));
  EXPECT_EQ(Rotate->Calls, (QStringList{QStringLiteral("RotateTo:357"), QStringLiteral("RotateTo:2"),
                                        QStringLiteral("RotateTo:357"), QStringLiteral("RotateTo:90")}));
  // A refused action changes nothing.
  Services->Commands->Blocked = true;
  Frame->ZoomBar()->SetValue(80);
  // Still the single call made by setting 50 above; the 80 never got to the tool.
  EXPECT_EQ(Zoom->Calls.size(), 1);
}

TEST_F(NavigatorFrame, ADragScrollsTheCanvasByThePreviewsScaleAndTheZoom) {
  const TSize viewer = ViewerSize();
  // A viewer without a size would make the document below empty and the preview scale meaningless,
  // so the test stops here.
  ASSERT_GT(viewer.cx, 0);
  ASSERT_GT(viewer.cy, 0);
  // Ten times the viewer: a preview scale of 0.1; the canvas at 200 %.
  const auto document = Open(1, viewer.cx * 10, viewer.cy * 10, false);
  document->Scale = 2.0f;
  // Neither a move before any press nor a drag with the right button may scroll.
  Frame->DocumentViewerMouseMove(50, 50);
  Frame->DocumentViewerMouseDown(Qt::RightButton, 10, 10);
  Frame->DocumentViewerMouseMove(20, 10);
  EXPECT_TRUE(document->Scrolls.isEmpty());
  Frame->DocumentViewerMouseDown(Qt::LeftButton, 10, 10);
  EXPECT_TRUE(document->Scrolls.isEmpty());
  // The distance is divided by the preview scale and multiplied by the zoom: 10 / 0.1 * 2 = 200.
  // The second move is measured from the last point, not from the press, so it adds 5 / 0.1 * 2 =
  // 100 down and nothing across.
  Frame->DocumentViewerMouseMove(20, 10);
  Frame->DocumentViewerMouseMove(20, 15);
  Frame->DocumentViewerMouseUp();
  // The button is up again, so this move leaves no third entry.
  Frame->DocumentViewerMouseMove(40, 40);
  EXPECT_EQ(document->Scrolls, (QStringList{QStringLiteral("200,0:0"), QStringLiteral("0,100:0")}));
}

TEST_F(NavigatorFrame, TheWheelZoomsOnlyWhenThePreferenceSaysAndInvertSwapsIt) {
  Open(1, 400, 300, false);
  // The frame reads the preference at each turn of the wheel, so changes made here count without
  // rebuilding it. The result tells whether the wheel was used for zooming.
  Preferences->SetValue(TPreferencesEntry::MouseWheelZoom, false);
  EXPECT_FALSE(Frame->DocumentViewerMouseWheel(120));
  EXPECT_TRUE(Zoom->Calls.isEmpty());
  Preferences->SetValue(TPreferencesEntry::MouseWheelZoom, true);
  // A delta of zero has no direction and is left unhandled even with zooming switched on.
  EXPECT_FALSE(Frame->DocumentViewerMouseWheel(0));
  EXPECT_TRUE(Frame->DocumentViewerMouseWheel(120));
  EXPECT_TRUE(Frame->DocumentViewerMouseWheel(-120));
  Preferences->SetValue(TPreferencesEntry::MouseWheelInvert, true);
  EXPECT_TRUE(Frame->DocumentViewerMouseWheel(120));
  // Plain, 120 zooms out and -120 zooms in; inverted, the same 120 zooms in.
  EXPECT_EQ(Zoom->Calls, (QStringList{QStringLiteral("ZoomOut"), QStringLiteral("ZoomIn"), QStringLiteral("ZoomIn")}));
}

TEST_F(NavigatorFrame, TheSessionKeepsTheViewBoxsColourAndWidth) {
  TSessionValues values{{QStringLiteral("Navigator.ViewBoxColor"), QStringLiteral("ff0000")},
                        {QStringLiteral("Navigator.ViewBoxLine"), QStringLiteral("thin")}};
  EXPECT_TRUE(Frame->LoadSession(&values));
  // The first pair of hex digits lands in the third field of TColorRGB8, so "ff0000" becomes {0,
  // 0, 255}.
  EXPECT_EQ(Frame->Preview().ViewBoxLineColor(), (TColorRGB8{0, 0, 255}));
  EXPECT_EQ(Frame->Preview().ViewBoxLineWidth(), TViewBoxOverlayLineWidth::Thin);
  // The two values are read independently: "fff" is not taken as a colour and leaves the earlier
  // one standing, while the line width beside it still changes.
  values = {{QStringLiteral("Navigator.ViewBoxColor"), QStringLiteral("fff")},
            {QStringLiteral("Navigator.ViewBoxLine"), QStringLiteral("thick")}};
  Frame->LoadSession(&values);
  EXPECT_EQ(Frame->Preview().ViewBoxLineColor(), (TColorRGB8{0, 0, 255}));
  EXPECT_EQ(Frame->Preview().ViewBoxLineWidth(), TViewBoxOverlayLineWidth::Thick);
  TSessionValues saved;
  EXPECT_TRUE(Frame->SaveSession(&saved));
  // Saving writes one fixed spelling, capital hex digits and "Thick", although both were loaded in
  // lower case.
  EXPECT_EQ(saved[QStringLiteral("Navigator.ViewBoxColor")], QStringLiteral("FF0000"));
  EXPECT_EQ(saved[QStringLiteral("Navigator.ViewBoxLine")], QStringLiteral("Thick"));
  EXPECT_FALSE(Frame->LoadSession(nullptr));
  EXPECT_FALSE(Frame->SaveSession(nullptr));
}

TEST_F(NavigatorFrame, ThePaletteOptionsSetTheViewBoxOnlyWhenConfirmed) {
  // Replaces the modal dialog, which would otherwise wait for a user. An empty optional means
  // cancelled, so the width stays at its initial Thick.
  Frame->OptionsDialog = [](TColorRGB8, TViewBoxOverlayLineWidth) { return std::nullopt; };
  Frame->MenuFrameOptions()->trigger();
  EXPECT_EQ(Frame->Preview().ViewBoxLineWidth(), TViewBoxOverlayLineWidth::Thick);
  Frame->OptionsDialog = [](TColorRGB8, TViewBoxOverlayLineWidth) {
    return std::optional(std::pair{TColorRGB8{1, 2, 3}, TViewBoxOverlayLineWidth::Thin});
  };
  Frame->MenuFrameOptions()->trigger();
  EXPECT_EQ(Frame->Preview().ViewBoxLineWidth(), TViewBoxOverlayLineWidth::Thin);
  EXPECT_EQ(Frame->Preview().ViewBoxLineColor(), (TColorRGB8{1, 2, 3}));

  TNavigatorFrameOptions form(Services->Container);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Navigator Palette Options"));
  form.SetViewBoxLineColor({74, 84, 255});
  form.SetViewBoxLineWidth(TViewBoxOverlayLineWidth::Thick);
  EXPECT_EQ(form.ViewBoxLineColor(), (TColorRGB8{74, 84, 255}));
  EXPECT_TRUE(form.ThickBtn->isChecked());
  // The form asks the colour dialog service and takes over its answer, {10, 20, 30}, in place of
  // the colour set before.
  form.ColorPanelClick();
  EXPECT_EQ(Services->ColorDialog->Captions, QStringList{QStringLiteral("Select color:")});
  EXPECT_EQ(form.ViewBoxLineColor(), (TColorRGB8{10, 20, 30}));
  form.SetViewBoxLineWidth(TViewBoxOverlayLineWidth::Thin);
  EXPECT_EQ(form.ViewBoxLineWidth(), TViewBoxOverlayLineWidth::Thin);
}

TEST_F(NavigatorFrame, TheGlyphMenuSaysWhatTheDocumentShows) {
  Frame->GlyphPopupMenuPopup();
  // Fetched once and used again after the second popup: opening the menu updates these actions in
  // place. If it rebuilt them, the pointers would dangle.
  const QList<QAction*> items = Frame->GlyphPopupMenu()->actions();
  ASSERT_EQ(items.size(), 4);
  for (QAction* item : items)
    EXPECT_FALSE(item->isEnabled());
  Open(1, 400, 300, false);
  Frame->GlyphPopupMenuPopup();
  EXPECT_TRUE(items[0]->isEnabled());
  EXPECT_EQ(items[2]->text(), QStringLiteral("Show Guides"));
  EXPECT_FALSE(items[2]->isEnabled());
  items[0]->trigger();
  // Guards the index below, and shows that one click runs one command.
  ASSERT_EQ(Services->Commands->Calls.size(), 1u);
  EXPECT_EQ(Services->Commands->Calls[0].Name, QStringLiteral("ShowGrid"));
}

TEST_F(NavigatorFrame, TheActiveDocumentIsRenderedIntoThePreviewAndFramed) {
  // 4000 x 1000 fits the viewer by its width.
  Open(1, 4000, 1000, true, {0, 0, 255});
  Drain();
  // Taken from the frame's own geometry function, since the viewer's size depends on the layout
  // and can't be written as a constant.
  const TSize expected = NavigatorPreviewSize(ViewerSize(), {4000, 1000});
  ASSERT_NE(Shown(), nullptr);
  EXPECT_EQ(Shown()->Width(), expected.cx);
  EXPECT_EQ(Shown()->Height(), expected.cy);
  ASSERT_EQ(Shown()->Layers().Count(), 1);
  // The cast is unchecked. It relies on the preview holding a single bitmap layer, whatever layers
  // the document has.
  TZTKBitmap& pixels = static_cast<TZTKBitmapLayer*>(Shown()->Layers().Items(0))->Pixel();
  uint32_t middle = 0;
  TZTKBitmapHelper(pixels).GetPixel(expected.cx / 2, expected.cy / 2, &middle);
  // Opaque red with alpha in the top byte, the document's {0, 0, 255}. The middle is read because
  // scaling could blend the pixels at the edge.
  EXPECT_EQ(middle, 0xFFFF0000u);
  // The canvas shows a part of the document: the view box frames it.
  EXPECT_FALSE(Frame->DocumentViewer()->Overlays().Get<TViewBoxOverlay>()->Area().IsEmpty());
}

TEST_F(NavigatorFrame, TinyAndThinDocumentsGiveAPixelOrNoPreview) {
  Open(1, 1, 1);
  Drain();
  ASSERT_NE(Shown(), nullptr);
  // A document smaller than the viewer is not enlarged.
  EXPECT_EQ(Shown()->Width(), 1);
  // Fitted by width, the height of one pixel shrinks to a small fraction of a pixel. Only the end
  // of the jobs is checked, not whether a preview comes out.
  Open(2, 30000, 1);
  Drain();
  EXPECT_TRUE(Frame->Preview().Idle());
  // Closing all leaves the preview empty.
  Services->Messenger->SendMessage(nullptr, TDocumentsActiveChangedMessage(2, -1));
  Drain();
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_FALSE(Frame->BottomLayout()->isEnabled());
}

// The viewer's background is the style's fourth colour, again after a change of style (and
// only of the style).
TEST_F(NavigatorFrame, TheBackgroundFollowsTheStyle) {
  // The style is global to the process, so it is put back at the end. The checks in between don't
  // leave the test when they fail, so that line is still reached.
  const TOVTFMXStyleType before = GetStyleType();
  for (const TOVTFMXStyleType style : {TOVTFMXStyleType::Dark, TOVTFMXStyleType::Light}) {
    SetStyleType(style);
    // A marker colour: if it survives a message, the frame did not touch the background.
    Frame->DocumentViewer()->SetBackgroundColor(0xFF010203u);
    Services->Messenger->SendMessage(nullptr, TPreferencesEntryChangedMessage(TPreferencesEntry::HistoryCount));
    EXPECT_EQ(Frame->DocumentViewer()->BackgroundColor(), 0xFF010203u);
    Services->Messenger->SendMessage(nullptr, TPreferencesEntryChangedMessage(TPreferencesEntry::Style));
    // The theme colour is made opaque by forcing its alpha byte to 255.
    EXPECT_EQ(Frame->DocumentViewer()->BackgroundColor(), ThemeColor(style, 4) | 0xFF000000u) << int(style);
  }
  SetStyleType(before);
}

TEST_F(NavigatorFrame, ResizesWithinTheDelayRenderOnceAndCallsForOtherDocumentsAreIgnored) {
  Open(1, 800, 600);
  Drain();
  // Started after the first render, so it holds only lines from the steps below.
  TLoggerCapture log;
  Frame->DocumentViewerResize();
  Frame->DocumentViewerResize();
  Frame->DocumentViewerResize();
  EXPECT_TRUE(Frame->ResizeTimer().isActive());
  EXPECT_EQ(Frame->ResizeTimer().interval(), 500);
  // Calls the handler directly rather than waiting out the 500 ms; it has to stop the timer
  // itself, or the render would repeat.
  Frame->ResizeTimerTimer();
  EXPECT_FALSE(Frame->ResizeTimer().isActive());
  Drain();
  // Document 7 is not the one shown. The log names the ID asked for, the ID shown and whether the
  // palette is enabled, hence "7=1, True".
  Frame->UpdatePreview(7);
  Frame->UpdateViewBox(7);
  Frame->Reset(7);
  Frame->Enable(false);
  // Now the ID matches but the palette is off, which alone is enough to refuse: "1=1, False".
  Frame->UpdatePreview(1);
  EXPECT_TRUE(Frame->Preview().Idle());
  QStringList lines;
  for (const TLoggedLine& line : log.Lines())
    lines.append(line.Msg);
  const QString text = lines.join(QLatin1Char('\n'));
  EXPECT_TRUE(text.contains(QStringLiteral("Invalid document or no need to update preview (7=1, True)")));
  EXPECT_TRUE(text.contains(QStringLiteral("Invalid document or no need to update viewbox (7=1)")));
  EXPECT_TRUE(text.contains(QStringLiteral("Invalid document (7=1)")));
  EXPECT_TRUE(text.contains(QStringLiteral("Enable navigator: False")));
  EXPECT_TRUE(text.contains(QStringLiteral("Invalid document or no need to update preview (1=1, False)")));
}

TEST_F(NavigatorFrame, TheAccessReachesTheLivingFrameOnly) {
  TNavigatorFrameAccess access;
  Open(1, 400, 300);
  Drain();
  access.Enable(false);
  access.Reset(1);
  // The access object outlives the frame. The calls after this must find no frame and do nothing;
  // the test passes by getting through them.
  Frame.reset();
  access.UpdatePreview(1);
  access.Enable(true);
}

// Jobs stream in while the canvas zooms and scrolls, with resets between them; the palette goes
// while jobs are pending.
class NavigatorFrameStress : public NavigatorFrame {};

TEST_F(NavigatorFrameStress, JobsRunWhileTheCanvasZoomsAndScrollsWithResetsAndStop) {
  Open(1, 2000, 1500);
  for (int round = 0; round < 60; ++round) {
    // Scales run from 0.25 to 1.2. The cycles of 20, 7 and 5 rounds meet again only after 140, so
    // no two of the 60 rounds show the same view.
    Canvas->SetScale(0.25f + 0.05f * float(round % 20));
    Canvas->SetOffsetHorz(float(-(round % 7) * 20));
    Canvas->SetOffsetVert(float(-(round % 5) * 15));
    Frame->UpdatePreview(1);
    Frame->UpdateViewBox(1);
    // Resets fall between jobs, never last: a reset drops the jobs queued before it.
    if (round % 10 == 5)
      Frame->Reset(1);
    // Only a few passes, not a full drain, so that new jobs arrive while older ones may still be
    // waiting.
    for (int i = 0; i < 3; ++i) {
      QApplication::processEvents();
      TMainThread::CheckSynchronize();
    }
  }
  Drain();
  EXPECT_TRUE(Frame->Preview().Idle());
  // The last reset falls in round 55, and rounds 56 to 59 ask for previews again, so one has to be
  // there.
  ASSERT_NE(Shown(), nullptr);
  EXPECT_EQ(Shown()->Layers().Count(), 1);
  // Asked for without draining, so the frame is destroyed with work possibly still under way.
  Frame->UpdatePreview(1);
  Frame->UpdateViewBox(1);
  Frame.reset();
}

} // namespace NavigatorFrameTests
