// The layer transform in the real window: on a new layer with a brush stroke, Layer > Free
// Transform shows the box; a corner handle dragged scales the layer and a drag outside the box
// turns it, both live, with the frame and handles in the back buffer and on the screen; Enter
// bakes the result in as one undo step "Free transform" in the History palette, a step back
// there restores the pixels, and the saved and reopened document holds the recorded item.

#include "core/contracts/Velmira.Interfaces.Palettes.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "files/events/Core.Events.Factory.h"
#include "tests/e2e/Velmira.E2E.Kit.h"
#include "tools/transform/Velmira.Tools.LayerTransform.h"

#include <QScreen>

#include <cmath>

namespace {

// Looked up by name, so it finds the tool whether or not it is the active one.
TLayerTransformTool* TransformToolOf() {
  return dynamic_cast<TLayerTransformTool*>(Service<ITools>()->GetTool(TToolName::LayerTransform).get());
}

bool ActiveToolIs(TToolName name) {
  const std::shared_ptr<ITool> active = Service<ITools>()->GetActive();
  return active && active->Name() == name;
}

// Null while the tool has no event handler or the handler has no overlay. The steps ask for it
// anew at each check instead of keeping the pointer.
TLayerTransformToolOverlay* BoxOf() {
  TLayerTransformTool* tool = TransformToolOf();
  return tool && tool->EventHandler() ? tool->EventHandler()->Overlay() : nullptr;
}

QPoint ToViewport(TDocumentFrame& frame, double x, double y) {
  // Convert takes whole document pixels, so fractions are rounded to the nearest first: 100.6
  // becomes 101.
  const TPoint p = frame.Convert({int32_t(std::lround(x)), int32_t(std::lround(y))},
                                 TDocumentConvertOption::DocumentToViewport);
  return {p.X, p.Y};
}

// A dark pixel within two pixels of the point, in the back buffer and on the screen.
bool DarkAround(TDocumentFrame& frame, QPoint at) {
  bool buffer = false;
  // Only the point's own row is searched, from two pixels left to two pixels right. The screen is
  // read only once the back buffer has shown a dark pixel.
  for (int32_t dx = -2; dx <= 2 && !buffer; ++dx)
    buffer = DarkInBuffer(frame, at.x() + dx, at.y());
  return buffer && DarkOnScreen(frame.DocumentViewer(), at.x(), at.y());
}

// Where the document point lands through the box's values, in the viewport.
QPoint Through(TDocumentFrame& frame, const TTransformValues& values, TPoint point) {
  // The transformed point may fall between pixels; ToViewport does the rounding.
  const TTransformPoint p = TransformForward(values, point.X, point.Y);
  return ToViewport(frame, p.X, p.Y);
}

[[noreturn]] void RunLayerTransformRoad(const TRoot& root) {
  root.Apply();
  const QString path = root.In("tmp") + QStringLiteral("/transform.vmd");
  // These locals are shared by the steps through reference captures: one step sets them and later
  // ones read them, so the order of the steps matters.
  QPoint strokeAt, corner, target, from, to;
  TPoint strokeDoc;
  int32_t layers = 0;
  TPaintedLayer pixelsBefore;
  TFloatRect placeBefore;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      FileNew(),
      {"the Layers palette's new layer",
       [&] {
         // Counted before the click, so the check waits for exactly one more layer.
         layers = OnlyFrame()->Data()->Layer().Count();
         ClickButton("the Layers palette's new layer", "NewLayerBtn");
       },
       [&] { return Unlocked() && OnlyFrame()->Data()->Layer().Count() == layers + 1; }},
      {"the brush stroke on the new layer",
       [&] {
         ClickButton("the brush tool's button", "BrushToolBtn");
         UseTheDefaultBrushSettings();
         TDocumentFrame* frame = OnlyFrame();
         const TPoint size{frame->Data()->Width(), frame->Data()->Height()};
         const QPoint a = ToViewport(*frame, size.X / 4.0, size.Y / 3.0), b = ToViewport(*frame, size.X * 3 / 4.0, size.Y / 3.0);
         // A point known to lie on the stroke. On a 1200 by 900 document the stroke runs from x
         // 300 to 900 at y 300, and this point is 400, 300.
         strokeDoc = {size.X / 3, size.Y / 3};
         strokeAt = ToViewport(*frame, strokeDoc.X, strokeDoc.Y);
         DragAcross(frame->DocumentViewer(), a, b, 20);
       },
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         // The entry count alone does not tell a stroke from another recorded change, so the dark
         // pixel is looked for as well.
         return Unlocked() && frame->Data()->History().EntryCount() > 1 && DarkAround(*frame, strokeAt);
       }},
      {"Layer > Free Transform",
       [&] {
         // Both are taken before the transform starts; the step back must restore exactly these
         // pixels and this place.
         pixelsBefore = ReadLayer(*OnlyFrame());
         placeBefore = OnlyFrame()->Data()->Layer().Active()->Location();
         Click("MenuLayerFreeTransform");
       },
       [] { return TransformToolOf()->GetInUse() && BoxOf() && ActiveToolIs(TToolName::LayerTransform); }},
      {"the bottom-right corner dragged",
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         const double w = frame->Data()->Width(), h = frame->Data()->Height();
         // The drag takes the corner to the document's middle, which halves both sides: on 1200 by
         // 900, from 1200, 900 to 600, 450. The button stays down, so that the next check sees the
         // drag in progress and "the release" ends it.
         corner = ToViewport(*frame, w, h);
         target = ToViewport(*frame, w / 2, h / 2);
         PostPressAndMoves(frame->DocumentViewer(), corner, target, 8);
       },
       // Mid-drag: the stroke shows scaled with the layer, the frame's right edge with it.
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         TLayerTransformToolOverlay* box = BoxOf();
         // False until the posted moves have arrived. Factors from 0.45 to 0.55 pass, since the
         // pointer moves in whole viewport pixels.
         if (!box || !box->Dragging() || std::fabs(box->Values().Scaling.X - 0.5f) > 0.05f)
           return false;
         const TTransformValues v = box->Values();
         const std::array<TPoint, 8> points = TransformBoxPoints(v, box->Size());
         // The stroke must be dark at its scaled place and gone from its old one; otherwise a box
         // drawn over an unscaled layer would pass.
         return DarkAround(*frame, Through(*frame, v, strokeDoc)) && !DarkAround(*frame, strokeAt) &&
                DarkAround(*frame, ToViewport(*frame, points[5].X, points[5].Y));
       }},
      {"the release", [&] { PostRelease(OnlyFrame()->DocumentViewer(), target); },
       [] { return BoxOf() && !BoxOf()->Dragging(); }},
      {"a turn outside the box",
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         const double w = frame->Data()->Width(), h = frame->Data()->Height();
         // After the scaling the box fills about the top left quarter, so this start lies outside
         // it and the drag turns instead of scaling. On 1200 by 900 the pointer goes from 900, 675
         // to 300, 675; seen from the box's centre at 300, 225 that is a swing from about 37 to 90
         // degrees.
         from = ToViewport(*frame, w * 3 / 4, h * 3 / 4);
         to = ToViewport(*frame, w / 4, h * 3 / 4);
         PostPressAndMoves(frame->DocumentViewer(), from, to, 8);
         PostRelease(frame->DocumentViewer(), to);
       },
       // The layer turned live, the bottom-right handle drawn where the turn put it (on the image).
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         TLayerTransformToolOverlay* box = BoxOf();
         // The swing is far above 10 degrees, so this limit only tells a real turn from none.
         if (!box || box->Dragging() || std::fabs(box->Values().Angle) < 10)
           return false;
         const TTransformValues v = box->Values();
         const std::array<TPoint, 8> points = TransformBoxPoints(v, box->Size());
         const QPoint handle = ToViewport(*frame, points[2].X, points[2].Y) - QPoint(1, 1);
         return DarkAround(*frame, Through(*frame, v, strokeDoc)) && DarkAround(*frame, handle);
       }},
      {"Enter", [] { PostKey(Qt::Key_Return); },
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         // Waits until the tool has let go, the interface is free and the item is recorded; only
         // then is the layer worth judging.
         if (TransformToolOf()->GetInUse() || !Unlocked() || ItemsOf(*frame, TToolEventsID::LayerTransform) != 1)
           return false;
         const TPixelLayer& layer = *frame->Data()->Layer().Active();
         // A changed bitmap width shows that the scaling and turn went into the pixels themselves,
         // and no transformation may be left on the layer to apply.
         if (layer.Pixel().Width() == pixelsBefore.Width || layer.ApplyTransformation())
           FailRoad("Enter", QStringLiteral("the layer is %1 wide").arg(layer.Pixel().Width()));
         // The brush was the tool before Free Transform, so it must be active again, and the title
         // must end in the mark of a changed document.
         return ActiveToolIs(TToolName::Brush) && frame->Title().endsWith(QStringLiteral(" *"));
       }},
      {"the History palette's tab", [] { Service<IPalettes>()->SetVisible(QStringLiteral("history"), true); },
       [] {
         // One entry means that scaling and turning were recorded as a single step. The button
         // must be visible and enabled here because the next step clicks it.
         QAbstractButton* button = PaletteButton("StepBackBtn");
         return HistoryEntries(QStringLiteral("Free transform")) == 1 && button && button->isVisible() &&
                button->isEnabled() && Unlocked();
       }},
      {"the History palette's step back", [] { ClickButton("the History palette's step back", "StepBackBtn"); },
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         // The place coming back is what the step waits for. Once it is back the pixels are final,
         // so a difference below fails the road instead of being waited out.
         if (!Unlocked() || frame->Data()->Layer().Active()->Location() != placeBefore)
           return false;
         const TPaintedLayer now = ReadLayer(*frame);
         if (now.Width != pixelsBefore.Width || now.Height != pixelsBefore.Height || now.Pixels != pixelsBefore.Pixels)
           FailRoad("the History palette's step back", QStringLiteral("other pixels"));
         return DarkAround(*frame, strokeAt);
       }},
      FileSaveAs(path),
      FileSaved(path),
      FileClose(),
      FileOpen(path),
      {"the reopened events", {},
       [] {
         TDocumentFrame* frame = OnlyFrame();
         // No frame, or a locked interface, means that the file is still being opened. After that
         // the count cannot improve by waiting, so a wrong one fails at once.
         if (!frame || !Unlocked())
           return false;
         if (ItemsOf(*frame, TToolEventsID::LayerTransform) != 1)
           FailRoad("the reopened events",
                    QStringLiteral("%1 transform items").arg(ItemsOf(*frame, TToolEventsID::LayerTransform)));
         return true;
       }},
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s\n", code, at);
  // Ends the process without running destructors or flushing streams; the line above still gets
  // out because stderr is not buffered.
  std::_Exit(code == 0 ? 0 : 3);
}

}  // namespace

TEST(LayerTransform, AScaledAndTurnedLayerAppliedAndUndoneInTheRealWindow) {
  const TRoot root;
  EXPECT_EXIT(RunLayerTransformRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit");
}
