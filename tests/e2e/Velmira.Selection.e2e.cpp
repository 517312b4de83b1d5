// The selection tool in the real window: chosen from the tools palette (and by its shortcut's
// message), a drag shows its outline in the back buffer and on the screen, the release leaves
// a selection with marching ants, one undo step named "Selection tool" in the History palette
// takes it back, and the saved and reopened document holds the recorded drag.

#include "core/contracts/Velmira.Interfaces.KeyboardShortcuts.h"
#include "core/contracts/Velmira.Interfaces.Palettes.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "files/events/Core.Events.Factory.h"
#include "tests/e2e/Velmira.E2E.Kit.h"
#include "ui/controls/OVT.FMX.HistoryView.h"
#include "ui/palettes/Velmira.Palettes.Shortcuts.h"

namespace {

bool ActiveTool(TToolName name) {
  const std::shared_ptr<ITool> active = Service<ITools>()->GetActive();
  return active && active->Name() == name;
}

int32_t SelectionItems(const TDocumentFrame& frame) {
  int32_t count = 0;
  for (const auto& item : frame.Data()->Events().AllItems())
    count += GetEventsItemKey(*item) == ToolEventsKey(TToolEventsID::SelectionCreate) ? 1 : 0;
  return count;
}

[[noreturn]] void RunSelectionRoad(const TRoot& root) {
  root.Apply();
  const QString path = root.In("tmp") + QStringLiteral("/selection.vmd");
  QPoint a, b;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      FileNew(),
      {"the selection tool's button", [] { ClickButton("the selection tool's button", "SelectionToolBtn"); },
       [] { return ActiveTool(TToolName::Selection); }},
      {"the brush tool's shortcut",
       [] {
         Service<IMessenger>()->SendMessage(
             nullptr, TKeyboardShortcutPressed(TKeyboardShortcutKind::Tool, ToolShortcutId(TToolName::Brush)));
       },
       [] { return ActiveTool(TToolName::Brush); }},
      {"the selection tool's shortcut",
       [] {
         Service<IMessenger>()->SendMessage(
             nullptr, TKeyboardShortcutPressed(TKeyboardShortcutKind::Tool, ToolShortcutId(TToolName::Selection)));
       },
       [] { return ActiveTool(TToolName::Selection); }},
      {"the press and the drag",
       [&] {
         QWidget& viewer = OnlyFrame()->DocumentViewer();
         a = QPoint(viewer.width() / 3, viewer.height() / 3);
         b = QPoint(viewer.width() * 2 / 3, viewer.height() * 2 / 3);
         QTimer::singleShot(0, &viewer, [&viewer, a, b] {
           QTest::mousePress(&viewer, Qt::LeftButton, {}, a);
           for (int i = 1; i <= 10; ++i) {
             const QPoint p = a + (b - a) * i / 10;
             QMouseEvent move(QEvent::MouseMove, p, viewer.mapToGlobal(p), Qt::NoButton, Qt::LeftButton, {});
             QCoreApplication::sendEvent(&viewer, &move);
           }
         });
       },
       // Mid-drag: the outline's top edge is drawn, in the back buffer and on the screen.
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         const int32_t x = (a.x() + b.x()) / 2;
         return DarkInBuffer(*frame, x, a.y()) && DarkOnScreen(frame->DocumentViewer(), x, a.y()) &&
                !frame->Data()->Selection().IsPresent();
       }},
      {"the release",
       [&] {
         QWidget& viewer = OnlyFrame()->DocumentViewer();
         QTimer::singleShot(0, &viewer, [&viewer, b] { QTest::mouseRelease(&viewer, Qt::LeftButton, {}, b); });
       },
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         return Unlocked() && frame->Data()->Selection().IsPresent() && SelectionItems(*frame) == 1;
       }},
      // The marching ants run along the selection's edge: somewhere on its top edge a dark dash.
      {"the marching ants", {},
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         for (int32_t x = a.x() + 4; x < b.x() - 4; ++x)
           if (DarkInBuffer(*frame, x, a.y()))
             return true;
         return false;
       }},
      {"the History palette's tab", [] { Service<IPalettes>()->SetVisible(QStringLiteral("history"), true); },
       [] {
         auto* view = MainWindow()->findChild<TOVTHistoryView*>();
         QAbstractButton* button = PaletteButton("StepBackBtn");
         return view && !view->findItems(QStringLiteral("Selection tool"), Qt::MatchExactly).isEmpty() && button &&
                button->isVisible() && button->isEnabled() && Unlocked();
       }},
      {"the History palette's step back", [] { ClickButton("the History palette's step back", "StepBackBtn"); },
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
         if (SelectionItems(*frame) != 1)
           FailRoad("the reopened events", QStringLiteral("%1 selection items").arg(SelectionItems(*frame)));
         return true;
       }},
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s\n", code, at);
  std::_Exit(code == 0 ? 0 : 3);
}

}  // namespace

// A rectangle dragged with the selection tool in the real window: its outline while dragging,
// the ants after, one undo step, and the recorded drag kept in the saved file.
TEST(Selection, ADraggedRectangleInTheRealWindow) {
  const TRoot root;
  EXPECT_EXIT(RunSelectionRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit");
}
