// Updates as the real program meets them, against the case's own loopback update service with
// a newer signed index: the first start asks whether to check daily, and a No sends nothing
// even with a check long due; Help > Check for Updates... then shows the release notes, and
// "Later" fetches no package. Accepting instead closes the program for the update helper, which
// swaps a copy of the installation in a folder of the case's own and starts the new version.

#include "tests/e2e/Velmira.E2E.Kit.h"

#include "app/services/Velmira.WebClient.h"
#include "app/updates/Velmira.ProductUpdater.Installer.h"
#include "app/updates/Velmira.ProductUpdater.RUPLibrary.h"
#include "app/updates/Velmira.StartupWelcome.UpdateConsentMessage.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "tests/support/Velmira.LoopbackHttpServer.h"
#include "tests/support/Velmira.UpdateIndexSigner.h"
#include "tests/support/Velmira.ZipPackageBuilder.h"
#include "ui/controls/OVT.FMX.HtmlPanel.h"
#include "ui/dialogs/UpdateAvailableFormUnit.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>

namespace UpdatesRoad {

using LoopbackHttp::TRoute;

const QByteArray Package = QByteArray("PK\x03\x04 the next version ", 23).repeated(200);

QByteArray SignedIndex(const LoopbackHttp::TServer& server, const QByteArray& package = Package) {
  const QJsonObject program{
      {"version", "99.0.0.0"},
      {"url", server.Base(QStringLiteral("/files/program.zip"))},
      {"size", double(package.size())},
      {"sha256", QString::fromLatin1(QCryptographicHash::hash(package, QCryptographicHash::Sha256).toHex())},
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

// Serves a newer signed index for package and sets the program up to check against it, with a
// daily check long due.
void ServeUpdate(const TRoot& root, LoopbackHttp::TServer& server, UpdateSigning::TSigner& signer,
                 const QByteArray& package) {
  const QByteArray index = SignedIndex(server, package);
  server.Route("/updates/release/index.dat", TRoute::Status("200 OK", index));
  server.Route("/updates/release/index.dat.sig", TRoute::Status("200 OK", signer.Sign(index)));
  server.Route("/files/program.zip", TRoute::Status("200 OK", package));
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
}

// The update window, also while the progress display stands above it.
TUpdateAvailableForm* UpdateWindow() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* form = qobject_cast<TUpdateAvailableForm*>(window); form && form->isVisible())
      return form;
  return nullptr;
}

// Help > Check for Updates..., again until the update window shows; answer looks at the window and
// names the button the case clicks in it.
TRoadStep CheckForUpdatesStep(const char* name, std::function<QPushButton*(TUpdateAvailableForm*)> answer) {
  return {name, [] { Click("MenuHelpCheckForUpdates"); },
          [answer] {
            TUpdateAvailableForm* window = UpdateWindow();
            if (!window)
              return false;
            QPushButton* button = answer(window);
            QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
            return true;
          },
          [] {
            if (Unlocked())
              Click("MenuHelpCheckForUpdates");
          },
          5000, 60000};
}

[[noreturn]] void RunAskThenCheck(const TRoot& root) {
  root.Apply();
  TWebClient::SetLoopbackHttpAllowed(true);
  LoopbackHttp::TServer server;
  UpdateSigning::TSigner signer;
  ServeUpdate(root, server, signer, Package);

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
      CheckForUpdatesStep("Help > Check for Updates...",
                          [&](TUpdateAvailableForm* window) {
                            const QString shown = window->ReleaseNotesViewer->Content()->Label()->PlainText();
                            std::fprintf(stderr, "notes: %s\n", qPrintable(shown));
                            notesShown = shown == QStringLiteral("\u2714 New brush\u2028<script>alert(1)</script>");
                            before = server.Requests().size();
                            return window->LaterBtn;
                          }),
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

// A build without the updates has no helper.
#ifdef VELMIRA_UPDATE_HELPER
// The installation in the case's own folder: the update helper beside a file naming the version.
// Made by the case's driver, which checks it once the program ended; its death test child finds
// it made.
// The package holds the new version: a program that writes how it was started to started, and
// the new version's file.
struct TInstallation {
  explicit TInstallation(const TRoot& root)
      : Folder(root.In("opt") + QStringLiteral("/velmira")), Started(root.In("started")) {}
  bool Make() const {
    if (QFileInfo::exists(Folder + QStringLiteral("/velmira-update")))
      return true;
    return QDir().mkpath(Folder) &&
           QFile::copy(QStringLiteral(VELMIRA_UPDATE_HELPER), Folder + QStringLiteral("/velmira-update")) &&
           Write(Folder + QStringLiteral("/version.txt"), "old");
  }
  QByteArray Package() const {
    TZipPackageBuilder builder;
    builder.Add(QStringLiteral("velmira"), "#!/bin/sh\necho \"$0 $*\" > '" + QFile::encodeName(Started) + "'\n", false,
                0100755)
        .Add(QStringLiteral("version.txt"), "new");
    const QString fileName = Folder + QStringLiteral(".zip");
    return builder.Write(fileName) ? Read(fileName) : QByteArray();
  }
  static bool Write(const QString& fileName, const QByteArray& bytes) {
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
  }
  static QByteArray Read(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }
  QString Folder, Started;
};

[[noreturn]] void RunAccept(const TRoot& root, const TInstallation& installation) {
  root.Apply();
  TWebClient::SetLoopbackHttpAllowed(true);
  TProductUpdaterInstaller::SetInstallationFolder(installation.Folder);
  LoopbackHttp::TServer server;
  UpdateSigning::TSigner signer;
  const QByteArray package = installation.Package();
  if (package.isEmpty())
    FailRoad("the set-up", QStringLiteral("the package was not written"));
  ServeUpdate(root, server, signer, package);

  bool unchangedWhileRunning = false;
  const QString question = QString::fromLatin1(TUpdateConsentMessage::Question).left(60);
  const std::vector<TRoadStep> steps{
      {"the first start asks", {}, [&] { return AnswerMessage(question, ModalResult::No); }, {}, 3000, 120000, true},
      CheckForUpdatesStep("Help > Check for Updates... and Install",
                          [](TUpdateAvailableForm* window) { return window->InstallBtn; }),
      {"the program closes for the installer", {},
       [&] {
         // Until this process ends, the helper only waits.
         unchangedWhileRunning = TInstallation::Read(installation.Folder + QStringLiteral("/version.txt")) == "old" &&
                                 Requested(server, "/files/program.zip");
         return false;
       },
       {}, 3000, 60000}};
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s unchanged %d\n", code, at, int(unchangedWhileRunning));
  std::fflush(stderr);
  std::_Exit(code == 0 && std::string(at) == "Exit" && unchangedWhileRunning ? 0 : 3);
}
#endif

} // namespace UpdatesRoad

TEST(Updates, AFirstStartNoSendsNothingAndTheCheckShowsTheNotesWithoutFetchingOnLater) {
  TRoot root;
  EXPECT_EXIT(UpdatesRoad::RunAskThenCheck(root), ::testing::ExitedWithCode(0),
              "code 0 step Exit quiet 1 notes 1 nothing 1");
}

#ifdef VELMIRA_UPDATE_HELPER
TEST(Updates, AcceptingClosesTheProgramAndTheHelperSwapsTheInstallationAndStartsTheNewVersion) {
  const TSharedRoot shared("VELMIRA_E2E_UPDATE_ROOT");
  const TRoot root = shared.Root();
  const UpdatesRoad::TInstallation installation(root);
  ASSERT_TRUE(installation.Make());
  EXPECT_EXIT(UpdatesRoad::RunAccept(root, installation), ::testing::ExitedWithCode(0), "code 0 step Exit unchanged 1");
  // The helper swaps once the program ended and starts the new version.
  EXPECT_TRUE(WaitFor([&] { return UpdatesRoad::TInstallation::Read(installation.Started).endsWith('\n'); }, 40000));
  const QString previous = installation.Folder + QStringLiteral(".previous");
  EXPECT_EQ(UpdatesRoad::TInstallation::Read(installation.Started).trimmed(),
            QFile::encodeName(installation.Folder + QStringLiteral("/velmira -UpdateInstalled")));
  EXPECT_EQ(UpdatesRoad::TInstallation::Read(installation.Folder + QStringLiteral("/version.txt")), "new");
  EXPECT_FALSE(QFileInfo::exists(installation.Folder + QStringLiteral("/velmira-update")));
  EXPECT_EQ(UpdatesRoad::TInstallation::Read(previous + QStringLiteral("/version.txt")), "old");
  EXPECT_TRUE(QFileInfo(previous + QStringLiteral("/velmira-update")).isExecutable());
}
#endif
