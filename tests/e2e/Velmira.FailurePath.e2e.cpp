// A failure in the running program: a command that raises shows the error window with its
// report and the report's ID, and the work goes on after the window is closed.

#include "tests/e2e/Velmira.E2E.Kit.h"

#include "core/base/Core.Exception.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "ui/dialogs/ErrorFormUnit.h"

#include <QPushButton>
#include <QRegularExpression>

namespace {

// Makes a command throw inside the running program and checks the error window from within the
// same process. The step that sees the window stores its report ID in reportID, and the next step
// reads it, so their order matters. The process ends with 0 only if the walk reached the Exit step
// with code 0.
[[noreturn]] void RunThrowingCommand(const TRoot& root) {
  root.Apply();
  QString reportID;
  const auto errorWindow = [] { return qobject_cast<TErrorForm*>(ModalWindow()); };
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      FileNew(),
      {"a command that raises",
       [] {
         Service<IPreferences>()->SetValue(TPreferencesEntry::ExtendedErrorReporting, true);
         Service<ICommandFactory>()->Execute(true, [] { throw EVelmiraError("the command broke"); });
       },
       [&] {
         TErrorForm* form = errorWindow();
         if (!form || !form->isVisible())
           return false;
         // Captures the ID alone: exactly 32 upper-case hexadecimal digits after the label and one
         // or more spaces.
         const QRegularExpressionMatch id =
             QRegularExpression(QStringLiteral("Error Report ID: +([0-9A-F]{32})")).match(form->ReportText());
         if (!id.hasMatch() || !form->ReportText().contains(QStringLiteral("Error Data:")) ||
             !form->ErrorMsg().contains(QStringLiteral("(Error: 6)")))
           FailRoad("a command that raises", form->ReportText());
         // The text is read and printed before the click on OK closes the window.
         reportID = id.captured(1);
         std::fprintf(stderr, "error window with report %s\n", qPrintable(reportID));
         form->OkButton()->click();
         return true;
       },
       {}, 3000, 60000, true},
      {"the work goes on", {},
       [&] { return !errorWindow() && Unlocked() && OnlyFrame() && reportID != QLatin1String(ErrorReportNoID); }},
      FileExit()};
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s\n", code, at);
  std::fflush(stderr);
  std::_Exit(code == 0 && std::string(at) == "Exit" ? 0 : 3);
}

} // namespace

TEST(FailurePath, AThrowingCommandShowsTheErrorWindowWithItsReportAndWorkGoesOn) {
  TRoot root;
  // The pattern proves that the window was seen with a well-formed ID; the exit code proves that
  // the program then went on to a normal exit.
  EXPECT_EXIT(RunThrowingCommand(root), ::testing::ExitedWithCode(0), "error window with report [0-9A-F]{32}");
}
