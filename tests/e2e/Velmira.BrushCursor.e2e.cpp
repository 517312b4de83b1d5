// The brush cursor's outline in the real window: on a new white document with the brush tool,
// the outline follows the pointer over the canvas, and where it was the screen shows the
// document again, with no trail left behind; a stroke painted then shows at once, and stays
// when the cursor moves on.

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "tests/e2e/Velmira.E2E.Kit.h"
#include "tests/e2e/Velmira.E2E.OptionFramesKit.h"

#include <QMouseEvent>

#include <vector>

namespace {

// How far from the pointer the outline of the default brush is looked for, in viewport pixels.
constexpr int32_t CursorReach = 60;

TDocumentData& CursorData() { return *OnlyFrame()->Data(); }

QPoint CursorViewerPoint(double fx, double fy) {
  const TDocumentData& data = CursorData();
  const TPoint p = Service<IDocuments>()->GetActive()->Convert(
      {int32_t(data.Width() * fx), int32_t(data.Height() * fy)}, TDocumentConvertOption::DocumentToViewport);
  return {p.X, p.Y};
}

// A pointer move with no button held, as a hover delivers it.
void PostHover(QPoint at) {
  QWidget& viewer = OnlyFrame()->DocumentViewer();
  QTimer::singleShot(0, &viewer, [&viewer, at] {
    QMouseEvent move(QEvent::MouseMove, at, viewer.mapToGlobal(at), Qt::NoButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(&viewer, &move);
  });
}

// Whether any pixel within CursorReach of at is dark: in the back buffer, or on the screen.
bool DarkNearInBuffer(QPoint at) {
  TDocumentFrame& frame = *OnlyFrame();
  for (int32_t y = at.y() - CursorReach; y <= at.y() + CursorReach; ++y)
    for (int32_t x = at.x() - CursorReach; x <= at.x() + CursorReach; ++x)
      if (Dark(BackBufferPixel(frame, x, y)))
        return true;
  return false;
}

bool DarkNearOnScreen(QPoint at) { return DarkOnScreen(OnlyFrame()->DocumentViewer(), at.x(), at.y(), CursorReach); }

// The outline is at to and nothing of it is left at from, in the buffer and on the screen.
bool CursorMoved(QPoint from, QPoint to) {
  return DarkNearInBuffer(to) && !DarkNearInBuffer(from) && DarkNearOnScreen(to) && !DarkNearOnScreen(from);
}

[[noreturn]] void RunCursorRoad(const TRoot& root) {
  root.Apply();
  QPoint first, second, strokeMiddle;
  int32_t entries = 0;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      FileNew(),
      {"the brush tool's button",
       [] {
         ClickButton("the brush tool's button", "BrushToolBtn");
         UseTheDefaultBrushSettings();
       },
       [&] {
         const std::shared_ptr<ITool> active = Service<ITools>()->GetActive();
         if (!active || active->Name() != TToolName::Brush || !Unlocked())
           return false;
         first = CursorViewerPoint(0.3, 0.35);
         second = CursorViewerPoint(0.7, 0.35);
         strokeMiddle = CursorViewerPoint(0.5, 0.75);
         // The white document shows nothing dark before the cursor comes.
         return !DarkNearInBuffer(first) && !DarkNearInBuffer(second);
       }},
      {"the pointer over the canvas", [&] { PostHover(first); },
       [&] { return DarkNearInBuffer(first) && DarkNearOnScreen(first); }, [&] { PostHover(first); }},
      {"the pointer moved on", [&] { PostHover(second); }, [&] { return CursorMoved(first, second); },
       [&] { PostHover(second); }},
      {"the pointer moved back", [&] { PostHover(first); }, [&] { return CursorMoved(second, first); },
       [&] { PostHover(first); }},
      {"a brush stroke",
       [&] {
         entries = CursorData().History().EntryCount();
         DragAcross(OnlyFrame()->DocumentViewer(), CursorViewerPoint(0.25, 0.75), CursorViewerPoint(0.75, 0.75), 20);
       },
       [&] {
         return Unlocked() && CursorData().History().EntryCount() > entries &&
                DarkInBuffer(*OnlyFrame(), strokeMiddle.x(), strokeMiddle.y()) &&
                DarkOnScreen(OnlyFrame()->DocumentViewer(), strokeMiddle.x(), strokeMiddle.y());
       }},
      {"the pointer over the canvas after the stroke", [&] { PostHover(second); },
       [&] {
         return DarkNearInBuffer(second) && DarkNearOnScreen(second) &&
                DarkInBuffer(*OnlyFrame(), strokeMiddle.x(), strokeMiddle.y()) &&
                DarkOnScreen(OnlyFrame()->DocumentViewer(), strokeMiddle.x(), strokeMiddle.y());
       },
       [&] { PostHover(second); }},
      {"the pointer moved on after the stroke", [&] { PostHover(first); },
       [&] {
         return CursorMoved(second, first) && DarkOnScreen(OnlyFrame()->DocumentViewer(), strokeMiddle.x(),
                                                           strokeMiddle.y());
       },
       [&] { PostHover(first); }},
      OptionFramesKit::ExitWithoutSaving(),
  };
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s\n", code, at);
  std::_Exit(code == 0 ? 0 : 3);
}

}  // namespace

TEST(BrushCursor, TheOutlineFollowsThePointerWithoutATrailAndAStrokeShows) {
  const TRoot root;
  EXPECT_EXIT(RunCursorRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit");
}
