// The event-log palette in the real window: a file that does not open is logged, and the
// palette, shown from the Window menu, lists the line.

#include "tests/e2e/Velmira.E2E.Kit.h"
#include "ui/controls/OVT.FMX.ListBox.h"
#include "ui/palettes/EventLogFrameUnit.h"

#include <QFile>

namespace {

TEventLogFrame* EventLogPalette() {
  QWidget* main = MainWindow();
  return main ? main->findChild<TEventLogFrame*>() : nullptr;
}

QStringList LoggedLines() {
  QStringList lines;
  if (TEventLogFrame* frame = EventLogPalette())
    for (int i = 0; i < frame->LogView()->count(); ++i)
      lines << frame->LogView()->item(i)->text();
  return lines;
}

[[noreturn]] void RunEventLogRoad(const TRoot& root) {
  root.Apply();
  const QString path = root.In("tmp") + QStringLiteral("/notes.vmd");
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      {"a file that is no document",
       [&] {
         QFile file(path);
         if (!file.open(QIODevice::WriteOnly) || file.write("These are notes, not a picture.") < 0)
           FailRoad("a file that is no document", file.errorString());
       },
       [&] { return QFile::exists(path); }},
      {"File > Open", [] { Click("MenuOpenDocument"); }, [&] { return AnswerFileDialog(path); }},
      {"the failure is shown", {}, [] { return AnswerMessage(QString(), ModalResult::OK); }, {}, 3000, 30000, true},
      // The open command winds down after its message: the menus come back once it has.
      {"the main window is unlocked", {}, Unlocked},
      {"Window > EventLog", [] { Click("MenuWindowPaletteeventlog"); },
       [] {
         TEventLogFrame* frame = EventLogPalette();
         return frame && frame->isVisible() && Unlocked();
       }},
      {"the failure is listed", {},
       [] {
         const QStringList lines = LoggedLines();
         for (const QString& line : lines)
           if (line.contains(QStringLiteral("Could not open notes.vmd")))
             return true;
         return false;
       }},
      FileExit(),
  };
  WalkRoadToExit(steps);
}

} // namespace

TEST(EventLog, AFileThatDoesNotOpenIsListedInTheEventLog) {
  const TSharedRoot shared("VELMIRA_E2E_EVENT_LOG_ROOT");
  const TRoot root = shared.Root();
  EXPECT_EXIT(RunEventLogRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit");
}
