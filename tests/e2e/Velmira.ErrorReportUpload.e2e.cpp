// A failure's report leaves the running program only when the user sends it: with the report
// address set to the case's loopback service, the error window sends the report file and the
// comment after a click on "Send Error Report", and its screenshot only when ticked.

#include "tests/e2e/Velmira.E2E.Kit.h"

#include "app/services/Velmira.WebClient.h"
#include "core/base/Core.Exception.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "tests/support/Velmira.LoopbackHttpServer.h"
#include "ui/dialogs/ErrorFormUnit.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Drives the real program in a child process while a loopback HTTP server created here plays the
// report service. The steps run in order and share this function's locals by reference: the server
// gathers the requests, and offered keeps how the error window looked when it opened. After the
// walk both are turned into one verdict, printed to stderr and repeated in the exit status, 0 or
// 3.
[[noreturn]] void RunSendTheReport(const TRoot& root) {
  root.Apply();
  LoopbackHttp::TServer server(LoopbackHttp::TRoute::Status("200 OK", "upload"));
  const auto errorWindow = [] { return qobject_cast<TErrorForm*>(ModalWindow()); };
  bool offered = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      {"the report address set",
       [&] {
         TWebClient::SetLoopbackHttpAllowed(true);
         Service<IPreferences>()->SetValue(TPreferencesEntry::ReportServiceAddress, server.Base());
         Service<IPreferences>()->SetValue(TPreferencesEntry::ExtendedErrorReporting, true);
         // Sent after both values are stored, so that whoever reacts to it already finds the new
         // ones.
         Service<IMessenger>()->SendMessage(nullptr, TPreferencesChangedMessage());
       },
       [] { return true; }},
      FileNew(),
      {"a command that raises", [] { Service<ICommandFactory>()->Execute(true, [] { throw EVelmiraError("the command broke"); }); },
       [&] {
         TErrorForm* form = errorWindow();
         if (!form || !form->isVisible())
           return false;
         offered = form->IsSendButton() && form->OkButton()->text() == QLatin1String("Send Error Report") &&
                   !form->ScreenshotBox()->isChecked();
         // Nobody has clicked yet, so a request recorded by now would have left without consent.
         if (!server.Requests().isEmpty())
           FailRoad("a command that raises", QStringLiteral("the report went before the click"));
         QTest::keyClicks(form->CommentsEdit(), QStringLiteral("It broke while painting."));
         // Return typed into the comment must not close the window; the comment compared after the
         // walk holds no line break from it.
         QTest::keyClick(form->CommentsEdit(), Qt::Key_Return);
         if (!form->isVisible())
           FailRoad("a command that raises", QStringLiteral("Enter closed the window"));
         // The click is queued, so it runs from the event loop after this check has returned true.
         // With form as the context object, the call is dropped if the window is destroyed first.
         QTimer::singleShot(0, form, [form] { QTest::mouseClick(form->OkButton(), Qt::LeftButton); });
         return true;
       },
       {}, 3000, 60000, true},
      {"the report is sent", {}, [&] { return !errorWindow() && Unlocked() && server.Requests().size() >= 3; }, {}, 3000, 60000},
      FileExit()};
  const auto [code, at] = WalkRoad(steps);
  const QList<LoopbackHttp::TRequest> requests = server.Requests();
  QStringList seen;
  // The last path segment is left out of the printout: "/report/velmira/X" is shown as
  // "/report/velmira".
  for (const LoopbackHttp::TRequest& request : requests)
    seen << QString::fromLatin1(request.Method + ' ' + request.Path.left(request.Path.lastIndexOf('/')));
  // Each of the three results includes the one before. The indexes 1 and 2 are therefore read only
  // once the size is known to be 3, and testing comment at the end covers asked and file too.
  const bool asked = requests.size() == 3 && requests[0].Method == "GET" && requests[0].Path.contains("/report/velmira/");
  const bool file = asked && requests[1].Parts.size() == 2 && requests[1].Parts[0].Name == "ErrorReport" &&
                    requests[1].Parts[0].Body.startsWith("VER") && requests[1].Parts[0].Body[13] == '\x01';
  // The comment travels as Base64. value(0) gives an empty part when there is none, so the
  // comparison fails instead of reading past the end.
  const bool comment = file && requests[2].Path.contains("/comment/velmira/") &&
                       QByteArray::fromBase64(requests[2].Parts.value(0).Body) == "It broke while painting.";
  std::fprintf(stderr, "code %d step %s offered %d asked %d file %d comment %d\n%s\n", code, at, int(offered),
               int(asked), int(file), int(comment), qPrintable(seen.join(u'\n')));
  std::fflush(stderr);
  std::_Exit(code == 0 && std::string(at) == "Exit" && offered && comment ? 0 : 3);
}

} // namespace

TEST(ErrorReportUpload, TheErrorWindowSendsTheReportAndCommentOnlyOnAClick) {
  TRoot root;
  EXPECT_EXIT(RunSendTheReport(root), ::testing::ExitedWithCode(0),
              "code 0 step Exit offered 1 asked 1 file 1 comment 1");
}
