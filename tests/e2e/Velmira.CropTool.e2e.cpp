// The crop tool in the real window: chosen on the tools palette, a drag shows its outline, the
// release leaves a pending crop drawn with its frame, handles and shield in the back buffer and
// on the screen, a handle drag enlarges it, Enter crops the canvas as one undo step "Crop tool"
// in the History palette, a step back there restores size and pixels, and the saved and
// reopened document holds the recorded crop.

#include "core/contracts/Velmira.Interfaces.Palettes.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "files/events/Core.Events.Factory.h"
#include "tests/e2e/Velmira.E2E.Kit.h"
#include "tools/crop/Velmira.Tools.Crop.h"

#include <QScreen>

namespace {

// The dynamic_cast gives null when the tool behind the crop name is of another class. The raw
// pointer owns nothing, so callers count on the tools service to keep the tool, and most steps
// below use it without a null check.
TCropTool* CropToolOf() { return dynamic_cast<TCropTool*>(Service<ITools>()->GetTool(TToolName::Crop).get()); }

bool CropToolActive() {
  const std::shared_ptr<ITool> active = Service<ITools>()->GetActive();
  return active && active->Name() == TToolName::Crop;
}

TZTKCustomImage& ViewerOf(TDocumentFrame& frame) { return static_cast<TZTKCustomImage&>(frame.DocumentViewer()); }

// The coordinates are the viewer's own, since the grab is made by its window id. The colour comes
// back as blue, green, red rather than Qt's red first, and goes through the same Dark and Shaded
// checks as a back buffer pixel.
std::array<uint8_t, 3> ScreenPixel(QWidget& viewer, int32_t x, int32_t y) {
  const QColor c = viewer.screen()->grabWindow(viewer.winId(), x, y, 1, 1).toImage().pixelColor(0, 0);
  return {uint8_t(c.blue()), uint8_t(c.green()), uint8_t(c.red())};
}

// White under the shield's black at a quarter of full alpha.
bool Shaded(const std::array<uint8_t, 3>& p) { return p[0] > 150 && p[0] < 230 && p[1] == p[0] && p[2] == p[0]; }

// A dark pixel within two rows of y at x, in the back buffer and on the screen.
bool DarkNear(TDocumentFrame& frame, int32_t x, int32_t y) {
  // Five rows are tried, y - 2 to y + 2, and one row must be dark in both places. A dark back
  // buffer at y - 1 with a dark screen only at y + 1 does not count.
  for (int32_t dy = -2; dy <= 2; ++dy)
    if (Dark(BackBufferPixel(frame, x, y + dy)) && Dark(ScreenPixel(frame.DocumentViewer(), x, y + dy)))
      return true;
  return false;
}

// The pending rectangle on the screen; empty without one.
TRect PendingOnScreen(TDocumentFrame& frame) {
  TCropTool* tool = CropToolOf();
  const TCropToolEditOverlay* overlay = tool ? tool->EventHandler()->Edit().Overlay() : nullptr;
  if (!overlay)
    return {};
  TZTKCustomImage& viewer = ViewerOf(frame);
  // The conversion reads the cached transform, so the cache is brought up to date first. Otherwise
  // the rectangle could be placed by an earlier scale or scroll position.
  viewer.UpdateCache();
  return CropScreenLocation(overlay->Location(), viewer.CachedXForm());
}

// The locals a, b, pending, before and pixelsBefore carry values from one step to a later one. The
// steps capture them by reference, which holds because the process ends inside this function.
[[noreturn]] void RunCropRoad(const TRoot& root) {
  root.Apply();
  const QString path = root.In("tmp") + QStringLiteral("/crop.vmd");
  QPoint a, b;
  TRect pending;
  TSize before;
  TPaintedLayer pixelsBefore;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      FileNew(),
      {"the crop tool's button", [] { ClickButton("the crop tool's button", "CropToolBtn"); }, CropToolActive},
      {"the press and the drag",
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         // Size and pixels are read before the press; the step back in the History palette is
         // later measured against them.
         before = {frame->Data()->Width(), frame->Data()->Height()};
         pixelsBefore = ReadLayer(*frame);
         // The drag runs from a quarter to half of the image on both axes: in an image 400 x 200
         // at the origin, from (100, 50) to (200, 100). That leaves shaded image on each side for
         // the shield check and room for the handle to be pulled outwards.
         const TRect image = ViewerOf(*frame).GetBitmapRect();
         a = QPoint(image.Left + int32_t(image.Width() / 4), image.Top + int32_t(image.Height() / 4));
         b = QPoint(image.Left + int32_t(image.Width() / 2), image.Top + int32_t(image.Height() / 2));
         PostPressAndMoves(frame->DocumentViewer(), a, b, 10);
       },
       // Mid-drag the outline's top edge shows.
       [&] { return DarkNear(*OnlyFrame(), (a.x() + b.x()) / 2, a.y()) && !CropToolOf()->IsEditing(); }},
      {"the release", [&] { PostRelease(OnlyFrame()->DocumentViewer(), b); },
       [&] {
         // The state alone is not enough: the tool must be editing and its overlay must also give
         // a rectangle with some area on the screen, because the next steps aim at its edges.
         TCropTool* tool = CropToolOf();
         return tool->IsEditing() && !PendingOnScreen(*OnlyFrame()).IsEmpty();
       }},
      // The frame between the handles, a handle's outer corner, and the image outside shaded.
      {"the frame, the handles and the shield", {},
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         const TRect r = PendingOnScreen(*frame);
         QWidget& viewer = frame->DocumentViewer();
         // x stands ten pixels left of the middle of the top edge, on the frame between two
         // handles, and y eight rows above it. A rectangle from 100 to 300 with its top at 80
         // gives x = 190, y = 72.
         const int32_t x = (r.Left + r.Right) / 2 - 10, y = r.Top - 8;
         // White under a quarter of black comes to about 191, inside the 150 to 230 that Shaded
         // takes. The last condition looks eight rows inside the rectangle, where plain white at
         // 255 falls outside that range, so a shield over the whole image would not pass.
         return Dark(BackBufferPixel(*frame, x, r.Top)) && Dark(ScreenPixel(viewer, x, r.Top)) &&
                Dark(BackBufferPixel(*frame, r.Left - 3, r.Top - 3)) && Dark(ScreenPixel(viewer, r.Left - 3, r.Top - 3)) &&
                Shaded(BackBufferPixel(*frame, x, y)) && Shaded(ScreenPixel(viewer, x, y)) &&
                !Shaded(BackBufferPixel(*frame, x, r.Top + 8));
       }},
      {"the bottom-right handle dragged",
       [&] {
         // Right and bottom are one past the last pixel, hence the - 1 to hit the corner handle
         // itself.
         const TRect r = PendingOnScreen(*OnlyFrame());
         const QPoint handle(r.Right - 1, r.Bottom - 1);
         // This is the overlay's own location, in document coordinates and not on the screen. It
         // has to be read before the drag, as the check compares the enlarged rectangle with it.
         pending = CropToolOf()->EventHandler()->Edit().Overlay()->Location();
         PostPressAndMoves(OnlyFrame()->DocumentViewer(), handle, handle + QPoint(20, 20), 5);
         PostRelease(OnlyFrame()->DocumentViewer(), handle + QPoint(20, 20));
       },
       [&] {
         // While the overlay still reports a drag, the release has not been handled and the
         // rectangle may still change, so the step goes on waiting.
         const TCropToolEditOverlay* overlay = CropToolOf()->EventHandler()->Edit().Overlay();
         if (!overlay || overlay->IsDragging())
           return false;
         const TRect now = overlay->Location();
         // Both edges must have moved outwards. An unchanged edge means the drag has not taken
         // effect yet, or only in one direction.
         if (now.Right <= pending.Right || now.Bottom <= pending.Bottom)
           return false;
         // Only a finished enlargement replaces the old value; the Enter step works out the
         // expected canvas from it.
         pending = now;
         return true;
       }},
      {"Enter", [] { PostKey(Qt::Key_Return); },
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         // Once editing has ended, the document is unlocked and one crop item is recorded, the
         // size is final. A wrong size after this point therefore fails the road at once instead
         // of being waited on.
         if (CropToolOf()->IsEditing() || !Unlocked() || ItemsOf(*frame, TToolEventsID::Crop) != 1)
           return false;
         // The canvas keeps only the part of the rectangle that lies on it. With a canvas 1920
         // wide, a right edge at 1930 would count as 1920.
         const TRect kept = IntersectRect(pending, {0, 0, before.cx, before.cy});
         TZTKCustomImage& viewer = ViewerOf(*frame);
         const TSize shown = viewer.GetBitmapSize();
         const float scale = viewer.Scale();
         // The document must match exactly, the shown bitmap within one pixel of width to allow
         // for rounding. At scale 0.5 a kept width of 521 gives 260, so 259 to 261 pass.
         if (frame->Data()->Width() != kept.Width() || frame->Data()->Height() != kept.Height() ||
             std::abs(shown.cx - int32_t(float(kept.Width()) * scale)) > 1)
           FailRoad("Enter", QStringLiteral("%1 x %2 shown as %3 x %4")
                                 .arg(frame->Data()->Width())
                                 .arg(frame->Data()->Height())
                                 .arg(shown.cx)
                                 .arg(shown.cy));
         return frame->Title().endsWith(QStringLiteral(" *"));
       }},
      {"the History palette's tab", [] { Service<IPalettes>()->SetVisible(QStringLiteral("history"), true); },
       [] {
         QAbstractButton* button = PaletteButton("StepBackBtn");
         // The next step clicks this button, so it must be visible and enabled as well as present,
         // with the crop listed exactly once.
         return HistoryEntries(QStringLiteral("Crop tool")) == 1 && button && button->isVisible() && button->isEnabled() &&
                Unlocked();
       }},
      {"the History palette's step back", [] { ClickButton("the History palette's step back", "StepBackBtn"); },
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         if (!Unlocked() || frame->Data()->Width() != before.cx || frame->Data()->Height() != before.cy)
           return false;
         const TPaintedLayer now = ReadLayer(*frame);
         // The size has already returned here, so the undo is done and differing pixels are an
         // error, not something to wait for.
         if (now.Width != pixelsBefore.Width || now.Height != pixelsBefore.Height || now.Pixels != pixelsBefore.Pixels)
           FailRoad("the History palette's step back", QStringLiteral("other pixels"));
         return ViewerOf(*frame).GetBitmapSize().cx > 0;
       }},
      FileSaveAs(path),
      FileSaved(path),
      FileClose(),
      FileOpen(path),
      {"the reopened events", {},
       [] {
         TDocumentFrame* frame = OnlyFrame();
         if (!frame || !Unlocked())
           return false;
         // The document is open and unlocked, so the count will not change any more: zero or two
         // items end the road with the number in the message.
         if (ItemsOf(*frame, TToolEventsID::Crop) != 1)
           FailRoad("the reopened events", QStringLiteral("%1 crop items").arg(ItemsOf(*frame, TToolEventsID::Crop)));
         return true;
       }},
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s\n", code, at);
  // _Exit skips destructors and exit handlers, so nothing in the application's teardown can change
  // the code. The line above still gets out, as stderr is not fully buffered.
  std::_Exit(code == 0 ? 0 : 3);
}

}  // namespace

// EXPECT_EXIT runs the road in a child process, which keeps the application and its _Exit away
// from the test runner. Both the exit code and the text printed on stderr must match, so a road
// that stops early fails on the step name too.
TEST(CropTool, APendingCropAppliedAndUndoneInTheRealWindow) {
  const TRoot root;
  EXPECT_EXIT(RunCropRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit");
}
