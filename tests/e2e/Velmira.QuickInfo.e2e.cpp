// The quick info in the real window: resizing the brush by its Shift drag shows the size in a
// box 15 units right of and above the pointer, which follows the pointer and goes when the drag
// ends.

#include "tests/e2e/Velmira.E2E.Kit.h"
#include "ui/controls/OVT.FMX.Labl.h"

#include <QApplication>
#include <QCursor>

namespace {

QWidget* QuickInfoPopup() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->objectName() == QStringLiteral("QuickInfoPopup"))
      return widget;
  return nullptr;
}

QString QuickInfoText(QWidget& popup) {
  const auto* label = popup.findChild<TOVTLabel*>(QStringLiteral("ContentLabel"));
  return label ? label->text() : QString();
}

// The box stands 15 units right of and above the pointer, showing a size.
bool BesideThePointer(QPoint pointer) {
  QWidget* popup = QuickInfoPopup();
  if (!popup || !popup->isVisible() || QuickInfoText(*popup).isEmpty())
    return false;
  return popup->geometry().topLeft() == pointer + QPoint(15, -(popup->height() + 15));
}

// Moves the pointer itself (the box follows the screen's pointer) and sends the viewer the move.
void MoveWithShift(QWidget& viewer, QPoint at) {
  QCursor::setPos(viewer.mapToGlobal(at));
  QMouseEvent move(QEvent::MouseMove, at, viewer.mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
  QCoreApplication::sendEvent(&viewer, &move);
}

[[noreturn]] void RunQuickInfoRoad(const TRoot& root) {
  root.Apply();
  QPoint start, first, second;
  QString firstText;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      {"the brush tool's button", [] { ClickButton("the brush tool's button", "BrushToolBtn"); },
       [] { return Service<ITools>()->GetActive()->Name() == TToolName::Brush; }},
      FileNew(),
      {"a Shift drag on the canvas begins",
       [&] {
         QWidget& viewer = OnlyFrame()->DocumentViewer();
         start = QPoint(viewer.width() / 2, viewer.height() / 2);
         first = start + QPoint(30, 0);
         QTimer::singleShot(0, &viewer, [&viewer, &start, &first] {
           QCursor::setPos(viewer.mapToGlobal(start));
           QTest::mousePress(&viewer, Qt::LeftButton, Qt::ShiftModifier, start);
           MoveWithShift(viewer, first);
         });
       },
       [&] {
         if (!BesideThePointer(OnlyFrame()->DocumentViewer().mapToGlobal(first)))
           return false;
         firstText = QuickInfoText(*QuickInfoPopup());
         return true;
       }},
      {"the box follows the pointer with the new size",
       [&] {
         QWidget& viewer = OnlyFrame()->DocumentViewer();
         second = start + QPoint(80, 0);
         QTimer::singleShot(0, &viewer, [&viewer, &second] { MoveWithShift(viewer, second); });
       },
       [&] {
         return BesideThePointer(OnlyFrame()->DocumentViewer().mapToGlobal(second)) &&
                QuickInfoText(*QuickInfoPopup()) != firstText;
       }},
      {"the drag ends and the box goes",
       [&] {
         QWidget& viewer = OnlyFrame()->DocumentViewer();
         QTimer::singleShot(0, &viewer, [&viewer, &second] {
           QTest::mouseRelease(&viewer, Qt::LeftButton, Qt::ShiftModifier, second);
         });
       },
       [] {
         QWidget* popup = QuickInfoPopup();
         return popup && !popup->isVisible();
       }},
      FileClose(),
      FileExit(),
  };
  WalkRoadToExit(steps);
}

} // namespace

TEST(QuickInfo, AShiftDragOfTheBrushShowsItsSizeBesideThePointer) {
  const TSharedRoot shared("VELMIRA_E2E_QUICK_INFO_ROOT");
  const TRoot root = shared.Root();
  EXPECT_EXIT(RunQuickInfoRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit");
}
