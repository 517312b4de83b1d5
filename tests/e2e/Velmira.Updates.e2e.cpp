// Updates as the real program meets them, against the case's own loopback update service with
// a newer signed index: the first start asks whether to check daily, and a No sends nothing
// even with a check long due; Help > Check for Updates... then shows the release notes, and
// "Later" fetches no package.

#include "tests/e2e/Velmira.E2E.Kit.h"

#include "app/services/Velmira.WebClient.h"
#include "app/updates/Velmira.ProductUpdater.RUPLibrary.h"
#include "app/updates/Velmira.StartupWelcome.UpdateConsentMessage.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "tests/support/Velmira.LoopbackHttpServer.h"
#include "tests/support/Velmira.UpdateIndexSigner.h"
#include "ui/controls/OVT.FMX.HtmlPanel.h"
#include "ui/dialogs/UpdateAvailableFormUnit.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>

namespace UpdatesRoad {

using LoopbackHttp::TRoute;

const QByteArray Package = QByteArray("PK\x03\x04 the next version ", 23).repeated(200);

QByteArray SignedIndex(const LoopbackHttp::TServer& server) {
  const QJsonObject program{
      {"version", "99.0.0.0"},
      {"url", server.Base(QStringLiteral("/files/program.zip"))},
      {"size", double(Package.size())},
      {"sha256", QString::fromLatin1(QCryptographicHash::hash(Package, QCryptographicHash::Sha256).toHex())},
      {"changelog", "--content:EN\nFEATURE: New brush\n<script>alert(1)</script>"}};
  return QJsonDocument(QJsonObject{{"format", 1},
                                   {"issued", "2026-12-01T08:00:00Z"},
                                   {"products", QJsonObject{{UpdateProgramProduct(), program}}}})
      .toJson(QJsonDocument::Compact);
}

bool Requested(const LoopbackHttp::TServer& server, const QByteArray& path) {
  for (const LoopbackHttp::TRequest& request : server.Requests())
    if (request.Path == path)
      return true;
  return false;
}

// The update window, also while the progress display stands above it.
TUpdateAvailableForm* UpdateWindow() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* form = qobject_cast<TUpdateAvailableForm*>(window); form && form->isVisible())
      return form;
  return nullptr;
}

[[noreturn]] void RunAskThenCheck(const TRoot& root) {
  root.Apply();
  TWebClient::SetLoopbackHttpAllowed(true);
  LoopbackHttp::TServer server;
  UpdateSigning::TSigner signer;
  const QByteArray index = SignedIndex(server);
  server.Route("/updates/release/index.dat", TRoute::Status("200 OK", index));
  server.Route("/updates/release/index.dat.sig", TRoute::Status("200 OK", signer.Sign(index)));
  server.Route("/files/program.zip", TRoute::Status("200 OK", Package));
  // An address and a key, and a daily check long due.
  QDir().mkpath(root.UserData());
  TPreferences preferences;
  preferences.SetValue(TPreferencesEntry::UpdateServiceAddress, server.Base(QStringLiteral("/updates/")));
  preferences.SetValue(TPreferencesEntry::UpdatePublicKey, signer.PublicKeyBase64());
  if (!preferences.SaveTo(root.UserData() + QStringLiteral("/Preferences.xml")))
    FailRoad("the set-up", QStringLiteral("the preferences were not written"));
  QFile session(root.UserData() + QStringLiteral("/Session.xml"));
  if (!session.open(QIODevice::WriteOnly) ||
      session.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Session><ProductUpdate><Item Name=\"LastCheck\" "
                    "Value=\"0\"/></ProductUpdate></Session>\n") <= 0)
    FailRoad("the set-up", QStringLiteral("the session was not written"));
  session.close();

  bool quietAfterNo = false, notesShown = false, nothingFetched = false;
  qsizetype before = 0;
  const QString question = QString::fromLatin1(TUpdateConsentMessage::Question).left(60);
  const std::vector<TRoadStep> steps{
      {"the first start asks", {}, [&] { return AnswerMessage(question, ModalResult::No); }, {}, 3000, 120000, true},
      {"a No sends nothing", {},
       [&] {
         if (!Unlocked())
           return false;
         const auto value = [](TPreferencesEntry entry) { return Service<IPreferences>()->GetValue(entry); };
         quietAfterNo = server.Requests().isEmpty() && value(TPreferencesEntry::UpdateConsent) == TVariantValue(false) &&
                        value(TPreferencesEntry::UpdateConsentAsked) == TVariantValue(true);
         return true;
       }},
      {"Help > Check for Updates...", [] { Click("MenuHelpCheckForUpdates"); },
       [&] {
         TUpdateAvailableForm* window = UpdateWindow();
         if (!window)
           return false;
         const QString shown = window->ReleaseNotesViewer->Content()->Label()->PlainText();
         std::fprintf(stderr, "notes: %s\n", qPrintable(shown));
         notesShown = shown == QStringLiteral("\u2714 New brush\u2028<script>alert(1)</script>");
         before = server.Requests().size();
         QTimer::singleShot(0, window, [window] { QTest::mouseClick(window->LaterBtn, Qt::LeftButton); });
         return true;
       },
       [] {
         if (Unlocked())
           Click("MenuHelpCheckForUpdates");
       },
       5000, 60000},
      {"Later fetches nothing", {},
       [&] {
         if (UpdateWindow() || !Unlocked())
           return false;
         nothingFetched = server.Requests().size() == before && !Requested(server, "/files/program.zip") &&
                          Requested(server, "/updates/release/index.dat.sig");
         return true;
       }},
      FileExit()};
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s quiet %d notes %d nothing %d\n", code, at, int(quietAfterNo), int(notesShown),
               int(nothingFetched));
  std::fflush(stderr);
  std::_Exit(code == 0 && std::string(at) == "Exit" && quietAfterNo && notesShown && nothingFetched ? 0 : 3);
}

} // namespace UpdatesRoad

TEST(Updates, AFirstStartNoSendsNothingAndTheCheckShowsTheNotesWithoutFetchingOnLater) {
  TRoot root;
  EXPECT_EXIT(UpdatesRoad::RunAskThenCheck(root), ::testing::ExitedWithCode(0),
              "code 0 step Exit quiet 1 notes 1 nothing 1");
}
