// The maker's services as the real program reaches them: a fresh start with the default
// preferences sends nothing and offers no feedback; with the report address set to the case's
// own loopback service, feedback reaches it as the report service's comment call.

#include "tests/e2e/Velmira.E2E.Kit.h"

#include "app/services/Velmira.ErrorReportUploader.h"
#include "app/services/Velmira.WebClient.h"
#include "commands/Velmira.Command.SendFeedback.h"
#include "core/contracts/Velmira.Interfaces.MenuCommand.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.ProductInfo.h"
#include "tests/support/Velmira.LoopbackReportService.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QSysInfo>

namespace {

// Every address the program's services try to reach, whichever thread tries.
class TAttempts {
public:
  TAttempts() {
    TWebClient::SetRequestObserver([this](const QUrl& url) {
      const std::lock_guard lock(FMutex);
      std::fprintf(stderr, "attempt %s\n", qPrintable(url.toString()));
      FUrls << url;
    });
  }
  QList<QUrl> Urls() {
    const std::lock_guard lock(FMutex);
    return FUrls;
  }

private:
  std::mutex FMutex;
  QList<QUrl> FUrls;
};

// The quick-access button of the property bar (the feedback dialog has a button of that name too).
TOVTTransparentSpeedButton* FeedbackButton() {
  QWidget* main = MainWindow();
  return main ? main->findChild<TOVTTransparentSpeedButton*>(QStringLiteral("FeedbackBtn")) : nullptr;
}

const QString NoAddressHint = QStringLiteral("No report address is set in the preferences");

// Runs the entry with the default preferences: the feedback button is disabled with its hint, the
// Send Feedback command does nothing, and File > Exit ends the program. Prints what was attempted
// and whether the preferences written hold any service address.
[[noreturn]] void RunFreshStart(const TRoot& root) {
  root.Apply();
  TAttempts attempts;
  QElapsedTimer sinceCommand;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      {"the feedback button",
       [] {
         TOVTTransparentSpeedButton* button = FeedbackButton();
         if (!button || button->isEnabled() || button->toolTip() != NoAddressHint)
           FailRoad("the feedback button", QStringLiteral("it is %1, hint \"%2\"")
                                               .arg(button && button->isEnabled() ? "enabled" : "disabled or missing",
                                                    button ? button->toolTip() : QString()));
         QTest::mouseClick(button, Qt::LeftButton);
       },
       [] { return true; }},
      {"Send Feedback without an address",
       [&] {
         Service<IMenuCommandFactory>()->Execute(QStringLiteral("TSendFeedbackCommand"));
         sinceCommand.start();
       },
       [&] {
         if (QWidget* modal = ModalWindow())
           FailRoad("Send Feedback without an address", QStringLiteral("it opened ") + Describe(modal));
         return sinceCommand.elapsed() > 1500 && Unlocked();
       }},
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  QFile written(root.UserData() + QStringLiteral("/Preferences.xml"));
  const bool opened = written.open(QIODevice::ReadOnly);
  const bool address = written.readAll().contains("Address");
  std::fprintf(stderr, "code %d step %s attempts %d preferences %d address %d\n", code, at,
               int(attempts.Urls().size()), int(opened), int(address));
  std::_Exit(code == 0 && attempts.Urls().isEmpty() && opened && !address ? 0 : 3);
}

// Runs the entry, sets the report address to a loopback service the case starts and sends
// feedback from the quick-access button's dialog. Prints what the service received.
[[noreturn]] void RunFeedbackToTheSetAddress(const TRoot& root) {
  root.Apply();
  TAttempts attempts;
  std::unique_ptr<TLoopbackReportService> service;
  QString version;
  const QString text = QStringLiteral("The watercolour brush is lovely.");
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      {"the report address set",
       [&] {
         service = std::make_unique<TLoopbackReportService>();
         version = Service<IProductInfo>()->Version();
         TWebClient::SetLoopbackHttpAllowed(true);
         Service<IPreferences>()->SetValue(TPreferencesEntry::ReportServiceAddress, service->Base());
         Service<IMessenger>()->SendMessage(nullptr, TPreferencesChangedMessage());
       },
       [] {
         TOVTTransparentSpeedButton* button = FeedbackButton();
         return button && button->isEnabled() && button->toolTip() != NoAddressHint;
       }},
      // From the event loop: the click opens the dialog's own loop.
      {"Send Feedback",
       [] { QTimer::singleShot(0, FeedbackButton(), [] { QTest::mouseClick(FeedbackButton(), Qt::LeftButton); }); },
       [&] {
         QWidget* modal = ModalWindow();
         if (!modal || modal->objectName() != u"SendFeedbackForm")
           return false;
         modal->findChild<QPlainTextEdit*>(QStringLiteral("Edit"))->setPlainText(text);
         QTimer::singleShot(0, modal, [modal] {
           QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("SendBtn")), Qt::LeftButton);
         });
         return true;
       }},
      {"the service answered", {}, [&] { return !service->Requests.isEmpty() && !ModalWindow() && Unlocked(); }},
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  const QByteArray request = service && !service->Requests.isEmpty() ? service->Requests[0] : QByteArray();
  const QByteArray line = "POST /v5/api/comment/velmira/" + version.toLower().toUtf8() + "/generic HTTP/1.1";
  const bool comment = request.startsWith(line + "\r\n");
  const QString sent =
      TSendFeedbackCommand::Message(TSendFeedbackReason::Feedback, version, QSysInfo::prettyProductName(), text);
  const bool body = request.contains(TErrorReportUploader::EncodeText(sent));
  std::fprintf(stderr, "code %d step %s requests %d attempts %d comment %d text %d\n", code, at,
               service ? int(service->Requests.size()) : -1, int(attempts.Urls().size()), int(comment), int(body));
  if (!comment || !body)
    std::fprintf(stderr, "expected %s\nreceived %s\n", line.constData(), request.constData());
  std::_Exit(code == 0 && comment && body ? 0 : 3);
}

} // namespace

TEST(ServiceAddresses, AFreshStartSendsNothingAndOffersNoFeedback) {
  const TRoot root;
  EXPECT_EXIT(RunFreshStart(root), ::testing::ExitedWithCode(0),
              "code 0 step Exit attempts 0 preferences 1 address 0");
}

TEST(ServiceAddresses, FeedbackReachesTheServiceWhoseAddressIsSet) {
  const TRoot root;
  EXPECT_EXIT(RunFeedbackToTheSetAddress(root), ::testing::ExitedWithCode(0),
              "code 0 step Exit requests 1 attempts 1 comment 1 text 1");
}
