// The lasso in the real window: on a new document the tools palette's lasso and a freehand
// drag around the middle of the document draw an outline that follows the pointer in the back
// buffer and on the screen; the release selects the area, the marching ants run along its edge
// and the History palette shows "Lasso tool". With the polygon shape set through ILassoTool,
// four clicks, the last on the first corner, select a polygon. The History palette's step back
// undoes one lasso at a time, and the saved and reopened document holds both recorded lassos.

#include "core/contracts/Velmira.Interfaces.LassoTool.h"
#include "core/contracts/Velmira.Interfaces.Palettes.h"
#include "engine/base/ZTK.Rounding.h"
#include "tests/e2e/Velmira.E2E.Kit.h"
#include "tools/lasso/Velmira.Tools.Lasso.h"

#include <cstdlib>

namespace {

TLassoTool* ActiveLasso() {
  const std::shared_ptr<ITool> active = Service<ITools>()->GetActive();
  return active && active->Name() == TToolName::Lasso ? dynamic_cast<TLassoTool*>(active.get()) : nullptr;
}

TRect SelectionPlace() { return RoundRect(OnlyFrame()->Data()->Selection().Location()); }

QPoint ViewerPoint(TPoint documentPoint) {
  const TPoint p =
      Service<IDocuments>()->GetActive()->Convert(documentPoint, TDocumentConvertOption::DocumentToViewport);
  return {p.X, p.Y};
}

// Whether a dark pixel lies within two pixels of (x, y) in the back buffer.
bool DarkNear(TDocumentFrame& frame, int32_t x, int32_t y) {
  for (int32_t dx = -2; dx <= 2; ++dx)
    if (DarkInBuffer(frame, x + dx, y))
      return true;
  return false;
}

// Whether the line from a to b shows dark in the back buffer and on the screen at its middle,
// sampled at a few places.
bool LineShows(TPoint a, TPoint b) {
  TDocumentFrame* frame = OnlyFrame();
  const QPoint from = ViewerPoint(a), to = ViewerPoint(b);
  for (int i = 3; i <= 5; ++i) {
    const QPoint at = from + (to - from) * i / 8;
    if (!DarkNear(*frame, at.x(), at.y()) || !DarkOnScreen(frame->DocumentViewer(), at.x(), at.y()))
      return false;
  }
  return true;
}

// Moves the pointer with the left button held from a to b in steps.
void MoveAcross(QWidget& viewer, QPoint a, QPoint b) {
  for (int step = 1; step <= 8; ++step)
    QTest::mouseMove(&viewer, a + (b - a) * step / 8);
}

void ClickAt(TPoint documentPoint) {
  QWidget& viewer = OnlyFrame()->DocumentViewer();
  const QPoint at = ViewerPoint(documentPoint);
  QTimer::singleShot(0, &viewer, [&viewer, at] {
    QTest::mouseMove(&viewer, at);
    QTest::mousePress(&viewer, Qt::LeftButton, {}, at);
    QTest::mouseRelease(&viewer, Qt::LeftButton, {}, at);
  });
}

std::size_t PolygonCorners() {
  TLassoTool* lasso = ActiveLasso();
  return lasso ? lasso->EventHandler()->Polygon().Points().size() : 0;
}

// Whether r is q to within the pixels that the view's zoom leaves between a pointer position
// and a document pixel.
bool Near(const TRect& r, const TRect& q) {
  const int32_t slack = 4;
  return std::abs(r.Left - q.Left) <= slack && std::abs(r.Top - q.Top) <= slack && std::abs(r.Right - q.Right) <= slack &&
         std::abs(r.Bottom - q.Bottom) <= slack;
}

QString Place(const TRect& r) { return QStringLiteral("%1, %2 to %3, %4").arg(r.Left).arg(r.Top).arg(r.Right).arg(r.Bottom); }

[[noreturn]] void RunLassoRoad(const TRoot& root) {
  root.Apply();
  const QString path = root.In("tmp") + QStringLiteral("/lasso.vmd");
  // The freehand square around the middle, and the polygon in the top left corner.
  TPoint a, b, c, d, p1, p2, p3;
  TRect square, polygon, drawn;
  bool followed = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      FileNew(),
      {"the lasso's button", [] { ClickButton("the lasso's button", "LassoToolBtn"); },
       [&] {
         if (!ActiveLasso())
           return false;
         const TDocumentData& data = *OnlyFrame()->Data();
         const int32_t w = data.Width(), h = data.Height();
         a = {w / 4, h / 4}, b = {w * 3 / 4, h / 4}, c = {w * 3 / 4, h * 3 / 4}, d = {w / 4, h * 3 / 4};
         square = {a.X, a.Y, c.X, c.Y};
         p1 = {w / 16, h / 16}, p2 = {w / 5, h / 16}, p3 = {w / 5, h / 5};
         polygon = {p1.X, p1.Y, p3.X, p3.Y};
         return true;
       }},
      // The outline must follow the pointer while the button is held, so it is looked at in the
      // middle of the drag, within the same turn of the event loop.
      {"the freehand drag",
       [&] {
         QWidget& viewer = OnlyFrame()->DocumentViewer();
         QTimer::singleShot(0, &viewer, [&viewer, &a, &b, &c, &d, &followed] {
           QTest::mouseMove(&viewer, ViewerPoint(a));
           QTest::mousePress(&viewer, Qt::LeftButton, {}, ViewerPoint(a));
           MoveAcross(viewer, ViewerPoint(a), ViewerPoint(b));
           MoveAcross(viewer, ViewerPoint(b), ViewerPoint(c));
           // Painted at once, without a turn of the event loop that could bring moves the
           // test's pointer warps leave behind.
           viewer.repaint();
           followed = LineShows(a, b) && LineShows(b, c) && !OnlyFrame()->Data()->Selection().IsPresent();
           MoveAcross(viewer, ViewerPoint(c), ViewerPoint(d));
           MoveAcross(viewer, ViewerPoint(d), ViewerPoint(a));
           QTest::mouseRelease(&viewer, Qt::LeftButton, {}, ViewerPoint(a));
         });
       },
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         if (!Unlocked() || ItemsOf(*frame, TToolEventsID::LassoCreate) != 1)
           return false;
         if (!followed)
           FailRoad("the freehand drag", QStringLiteral("the outline did not follow the pointer"));
         drawn = SelectionPlace();
         if (!Near(drawn, square))
           FailRoad("the freehand drag", QStringLiteral("selected ") + Place(drawn));
         return true;
       }},
      // The ants run along the square's top edge, in the back buffer and on the screen, and not
      // through its middle.
      {"the marching ants", {},
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         const QPoint left = ViewerPoint(a), right = ViewerPoint(b);
         const QPoint middle = ViewerPoint({(a.X + c.X) / 2, (a.Y + c.Y) / 2});
         if (DarkInBuffer(*frame, middle.x(), middle.y()))
           FailRoad("the marching ants", QStringLiteral("a dark pixel inside the square"));
         for (int32_t x = left.x() + 4; x < right.x() - 4; ++x)
           if (DarkInBuffer(*frame, x, left.y()) && DarkOnScreen(frame->DocumentViewer(), x, left.y()))
             return true;
         return false;
       }},
      {"the History palette's tab", [] { Service<IPalettes>()->SetVisible(QStringLiteral("history"), true); },
       [] { return HistoryEntries(QStringLiteral("Lasso tool")) == 1 && Unlocked(); }},
      {"the polygon shape", [] { Service<ILassoTool>()->SetShape(TLassoToolShape::Polygon); },
       [] { return Service<ILassoTool>()->GetShape() == TLassoToolShape::Polygon; }},
      {"the polygon's first corner", [&] { ClickAt(p1); }, [] { return PolygonCorners() == 1; }},
      {"the polygon's second corner", [&] { ClickAt(p2); }, [&] { return PolygonCorners() == 2 && LineShows(p1, p2); }},
      {"the polygon's third corner", [&] { ClickAt(p3); }, [&] { return PolygonCorners() == 3 && LineShows(p2, p3); }},
      {"the click on the first corner", [&] { ClickAt({p1.X + 2, p1.Y + 2}); },
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         if (!Unlocked() || ItemsOf(*frame, TToolEventsID::LassoCreate) != 2)
           return false;
         const TRect r = SelectionPlace();
         if (!Near(r, polygon))
           FailRoad("the click on the first corner", QStringLiteral("selected ") + Place(r));
         return PolygonCorners() == 0;
       }},
      {"the history of the two lassos", {},
       [] { return HistoryEntries(QStringLiteral("Lasso tool")) == 2 && Unlocked(); }},
      {"one step back", [] { ClickButton("one step back", "StepBackBtn"); },
       [&] { return Unlocked() && SelectionPlace() == drawn; }},
      {"another step back", [] { ClickButton("another step back", "StepBackBtn"); },
       [] { return Unlocked() && !OnlyFrame()->Data()->Selection().IsPresent(); }},
      FileSaveAs(path),
      FileSaved(path),
      FileClose(),
      FileOpen(path),
      {"the reopened events", {},
       [] {
         TDocumentFrame* frame = OnlyFrame();
         if (!frame || !Unlocked())
           return false;
         const int32_t lassos = ItemsOf(*frame, TToolEventsID::LassoCreate);
         if (lassos != 2)
           FailRoad("the reopened events", QStringLiteral("%1 lasso items").arg(lassos));
         return true;
       }},
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s\n", code, at);
  std::_Exit(code == 0 ? 0 : 3);
}

}  // namespace

TEST(LassoTool, AFreehandDragAndAPolygonSelectAndUndoInTheRealWindow) {
  const TRoot root;
  EXPECT_EXIT(RunLassoRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit");
}
