/*
 * Ties the window's life to the program's messages. The constructor subscribes and then asks for
 * delivery of the waiting arguments, the first show announces initialisation, and the first close
 * announces the release and then runs the shutdown.
 */
#include "app/standins/Velmira.StandIn.MainForm.h"

#include "app/environment/Velmira.Interfaces.SingleInstance.h"
#include "app/environment/Velmira.MainFormMessages.h"
#include "core/Core.Logging.h"
#include "core/Velmira.Application.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"

#include <QCloseEvent>
#include <QLabel>

TStandInMainForm::TStandInMainForm(TContainer& container)
    : FContainer(container), FMessenger(container.Resolve<IMessenger>()) {
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(QStringLiteral("Velmira"));
  // Qt deletes the window once a close is accepted, so it must be created with new.
  setAttribute(Qt::WA_DeleteOnClose);
  resize(1024, 700);
  setCentralWidget(new QLabel(this));
  SubscribeMessages(FMessageSubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) {
                      // The cast relies on the subscription's class list, which names this message
                      // alone.
                      const QString& argument = static_cast<const TSingleInstanceCmdLineArgMessage&>(message).Value();
                      TLog<TStandInMainForm>::Info("Command line argument: %s", argument);
                      FArguments.append(argument);
                    },
                    {MessageClassOf<TSingleInstanceCmdLineArgMessage>()});
  FContainer.Resolve<ISingleInstance>()->DeliverArguments();
}

// The handler captures this, so it must be gone before the members are.
TStandInMainForm::~TStandInMainForm() { UnsubscribeMessages(FMessageSubscriptions, *FMessenger); }

void TStandInMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (FInitialized)
    return;
  // A window can be shown repeatedly; setting the flag before sending keeps even a nested show
  // from announcing twice.
  FInitialized = true;
  FMessenger->SendMessage(this, std::make_unique<TMainFormInitializedMessage>());
}

void TStandInMainForm::closeEvent(QCloseEvent* event) {
  if (!FReleased) {
    // Set first, so a close arriving during the shutdown does not start it again.
    FReleased = true;
    TApplicationHelper::SetState(TApplicationState::Stopping);
    FMessenger->SendMessage(this, std::make_unique<TMainFormReleasingMessage>());
    FContainer.Resolve<IStartupShutdown>()->Shutdown();
  }
  event->accept();
}
