// The navigator palette in the real window: a stroke painted on the canvas shows in its picture,
// the zoom box zooms the canvas and the view box follows a zoom made on the canvas, and dragging
// the view box scrolls the canvas by the preview's scale times the zoom.

#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.ViewTools.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/ZTK.BitmapLayer.h"
#include "tests/e2e/Velmira.E2E.Kit.h"
#include "tools/Velmira.Tools.Lookup.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/palettes/NavigatorFrameUnit.Geometry.h"
#include "ui/palettes/NavigatorFrameUnit.h"
#include "view/ZTK.ImageViewer.h"

#include <QLineEdit>

#include <cmath>

namespace {

// Null without a main window or a palette in it. It is looked up anew on every call, so no step
// holds on to a stale pointer.
TNavigatorFrame* Navigator() {
  QWidget* main = MainWindow();
  return main ? main->findChild<TNavigatorFrame*>() : nullptr;
}

// The navigator shows a picture of the document and has no work left.
bool NavigatorSettled() {
  TNavigatorFrame* navigator = Navigator();
  // The pointers are tested from left to right before they are used. Exactly one layer is asked
  // for because NavigatorDarkNear reads layer 0 of this document.
  return navigator && navigator->isVisible() && navigator->Preview().Idle() && navigator->DocumentViewer()->Document() &&
         navigator->DocumentViewer()->Document()->Layers().Count() == 1;
}

// Whether the navigator's picture is dark anywhere within 2 pixels of the document point.
bool NavigatorDarkNear(TPoint documentPoint) {
  // Call it only once NavigatorSettled is true: the palette, its document and its layer are used
  // here without a check.
  TNavigatorFrame* navigator = Navigator();
  TZTKDocument* shown = navigator->DocumentViewer()->Document();
  TDocumentFrame* frame = OnlyFrame();
  // One factor serves both axes, taken from the widths. A picture 200 wide of a document 1000 wide
  // gives 0.2, so the document point (500, 300) is looked for around (100, 60).
  const double scale = double(shown->Width()) / double(frame->Data()->Width());
  const int32_t cx = int32_t(documentPoint.X * scale), cy = int32_t(documentPoint.Y * scale);
  TZTKBitmap& pixels = static_cast<TZTKBitmapLayer*>(shown->Layers().Items(0))->Pixel();
  // The square is cut at the picture's edges: around (0, 0) it covers 0 to 2 in both directions.
  for (int32_t y = std::max(0, cy - 2); y <= std::min(shown->Height() - 1, cy + 2); ++y)
    for (int32_t x = std::max(0, cx - 2); x <= std::min(shown->Width() - 1, cx + 2); ++x) {
      uint32_t pixel = 0;
      TZTKBitmapHelper(pixels).GetPixel(x, y, &pixel);
      // The three low bytes are tested and the top one is ignored. The limit of 160 leaves room
      // for a stroke that becomes lighter when scaled down: half black and half white is about 128
      // and still counts as dark.
      if ((pixel & 0xFF) < 160 && ((pixel >> 8) & 0xFF) < 160 && ((pixel >> 16) & 0xFF) < 160)
        return true;
    }
  return false;
}

// The same viewer the other steps use as a widget, here as the type that gives the scroll offset.
TZTKCustomImage& Canvas() { return OnlyFrame()->DocumentViewer(); }

// The painted document is not kept.
TRoadStep NavigatorExit() {
  // The condition answers the question about saving and then returns false every time, so it never
  // reports the step as done; what ends this step is the end of the process.
  return {"File > Exit, not saving", [] { Click("MenuExit"); },
          [] {
            AnswerMessage(QStringLiteral("Save changes"), ModalResult::No);
            return false;
          },
          [] {
            if (Unlocked())
              Click("MenuExit");
          },
          2000, 60000, true};
}

[[noreturn]] void RunNavigatorRoad(const TRoot& root) {
  root.Apply();
  // In document coordinates, taken before the stroke is painted, so the points stay valid whatever
  // the canvas does afterwards.
  std::vector<TPoint> stroke;
  TRect boxBefore;
  float offsetBefore = 0;
  int32_t expectedScroll = 0;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      {"black and the default brush",
       [] {
         // Brush and colour are set before the stroke because the check of the picture looks for
         // dark pixels.
         UseTheDefaultBrushSettings();
         Service<IColors>()->SetForegroundColor({0, 0, 0});
       },
       [] { return true; }},
      FileNew(),
      {"Window > Navigator",
       [] {
         // A palette that is already shown is left alone.
         if (!Navigator() || !Navigator()->isVisible())
           Click("MenuWindowPalettenavigator");
       },
       NavigatorSettled},
      {"a stroke on the canvas",
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         QWidget& viewer = frame->DocumentViewer();
         const QPoint a(viewer.width() / 4, viewer.height() / 2), b(viewer.width() * 3 / 4, viewer.height() / 2);
         // Three points inside the stroke, away from its ends: with a at 200 and b at 600 they are
         // 300, 400 and 500.
         for (int i = 1; i <= 3; ++i)
           stroke.push_back(frame->Convert({a.x() + (b.x() - a.x()) * i / 4, a.y()},
                                           TDocumentConvertOption::ViewportToDocument));
         DragAcross(viewer, a, b, 20);
       },
       [&] {
         if (!Unlocked() || !NavigatorSettled())
           return false;
         for (TPoint at : stroke)
           if (!NavigatorDarkNear(at))
             return false;
         // The document's corner must stay light, or a picture that is dark all over would pass.
         return !NavigatorDarkNear({0, 0});
       }},
      {"50 typed into the zoom box",
       [] {
         QLineEdit* box = Navigator()->ZoomBar()->Edit();
         // Typed from the event loop as a person would: the old text is selected so that 50
         // replaces it, and Return confirms it. The canvas must then be at 0.5.
         QTimer::singleShot(0, box, [box] {
           box->setFocus();
           box->selectAll();
           QTest::keyClicks(box, QStringLiteral("50"));
           QTest::keyClick(box, Qt::Key_Return);
         });
       },
       [] { return std::abs(OnlyFrame()->GetScale() - 0.5f) < 1e-4f && NavigatorSettled(); }},
      {"a zoom made on the canvas",
       [&] {
         // The view box at 50 %, kept for comparison: at 400 % a smaller part of the document fits
         // the canvas, so the box must become narrower.
         boxBefore = Navigator()->DocumentViewer()->Overlays().Get<TViewBoxOverlay>()->Area();
         QTimer::singleShot(0, MainWindow(), [] {
           // Without a zoom tool nothing happens here, and the condition then stays false.
           if (const auto zoom = Service<TToolLookup>()->GetTool<IZoomTool>())
             zoom->ZoomTo(4.0f);
         });
       },
       [&] {
         TNavigatorFrame* navigator = Navigator();
         const TRect box = navigator->DocumentViewer()->Overlays().Get<TViewBoxOverlay>()->Area();
         // The canvas has a factor and the zoom box a percentage, so 4.0 on one must read 400 on
         // the other.
         return std::abs(OnlyFrame()->GetScale() - 4.0f) < 1e-4f && NavigatorSettled() &&
                navigator->ZoomBar()->Value() == 400 && !box.IsEmpty() && box != boxBefore &&
                box.Width() < boxBefore.Width();
       }},
      {"the view box dragged 10 pixels right",
       [&] {
         TNavigatorFrame* navigator = Navigator();
         QWidget& viewer = *navigator->DocumentViewer();
         TDocumentFrame* frame = OnlyFrame();
         // The scale depends on the sizes of the palette's viewer and of the document, so it is
         // worked out from the real widgets here and not written down as a number.
         const float previewScale = NavigatorPreviewScale({viewer.width(), viewer.height()},
                                                          {frame->Data()->Width(), frame->Data()->Height()});
         expectedScroll = NavigatorDragScroll({10, 0}, previewScale, frame->GetScale())->X;
         offsetBefore = Canvas().OffsetHorz();
         const QPoint a(viewer.width() / 2, viewer.height() / 2), b = a + QPoint(10, 0);
         DragAcross(viewer, a, b, 1);
       },
       [&] {
         // Before minus after, because the offset falls when the view box goes right. One pixel of
         // difference is allowed, as the expected scroll is a whole number and the offset is a
         // float.
         const float moved = offsetBefore - Canvas().OffsetHorz();
         return NavigatorSettled() && std::abs(moved - float(expectedScroll)) <= 1.0f;
       }},
      NavigatorExit(),
  };
  WalkRoadToExit(steps);
}

} // namespace

TEST(Navigator, AStrokeShowsTheZoomBoxZoomsAndTheViewBoxDragScrolls) {
  const TSharedRoot shared("VELMIRA_E2E_NAVIGATOR_ROOT");
  const TRoot root = shared.Root();
  EXPECT_EXIT(RunNavigatorRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit");
}
