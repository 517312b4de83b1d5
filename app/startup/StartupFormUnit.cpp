/*
 * Shows the start-up picture and drives the start of the program from the first show event to the
 * main window. The constructor resolves the services, lays out the window and subscribes to status
 * messages. The first showEvent starts a timer, which calls StartUp; that runs the tasks and then
 * ShowMainForm. While the tasks run, status messages reach SetStatus, directly on the main thread
 * or through its queue from other threads.
 */
#include "app/startup/StartupFormUnit.h"

#include "app/settings/Velmira.FormHelper.h"
#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"
#include "core/Velmira.Application.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/mainwindow/SharedResourcesUnit.h"
#include "ui/mainwindow/Velmira.Interfaces.SharedImages.h"

#include <QCoreApplication>
#include <QLabel>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

namespace {

using TStartupFormLog = TLog<TStartupForm>;

} // namespace

TStartupForm::TStartupForm(TContainer& container, TMainFormFactory mainFormFactory, std::chrono::milliseconds delay)
    : QWidget(nullptr, Qt::FramelessWindowHint), FContainer(container), FMainFormFactory(std::move(mainFormFactory)),
      FDelay(delay) {
  setObjectName(QStringLiteral("StartupForm"));
  FBackground = new QLabel(this);
  FBackground->setObjectName(QStringLiteral("Background"));
  FStatusLabel = new TOVTLabel(FBackground);
  FStatusLabel->setObjectName(QStringLiteral("StatusLabel"));
  FStatusLabel->setStyleSheet(QStringLiteral("color: #F0F0F0"));
  // The services must be resolved before the picture is loaded and the messages are subscribed
  // below, as both use these pointers.
  TFormHelper::SetupForm(*this, container, [this](TContainer& c) {
    FMessenger = c.Resolve<IMessenger>();
    FErrorHandler = c.Resolve<IErrorHandler>();
    FSharedImages = c.Resolve<ISharedImages>();
  });
  setWindowTitle(QStringLiteral("Velmira"));
  FStatusLabel->setText(_(QStringLiteral("Initializing Application")));
  QImage picture;
  FSharedImages->LoadAboutImage(picture);
  FBackground->setPixmap(QPixmap::fromImage(picture));
  FBackground->resize(picture.size());
  setFixedSize(FBackground->size());
  // Placed after setFixedSize, so width and height are those of the picture. For a picture of 600
  // by 400 the line is at 16, 364 and measures 568 by 24, which leaves 12 pixels below it.
  FStatusLabel->setGeometry(16, height() - 36, width() - 32, 24);
  SubscribeMessages(FMessageSubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) {
                      // The cast relies on the class list at the end of this call, which limits
                      // the subscription to this one message class.
                      const auto& status = static_cast<const TStartupShutdownStatusChangedMessage&>(message);
                      if (TMainThread::IsMainThread()) {
                        SetStatus(status.ValueA(), status.ValueB());
                        return;
                      }
                      // A task running beside the main thread goes on at once; the line shows
                      // when the main thread next runs its queue, unless the window is gone.
                      TMainThread::Queue([form = QPointer<TStartupForm>(this), text = status.ValueA(),
                                          addDot = status.ValueB()] {
                        if (form)
                          form->SetStatus(text, addDot);
                      });
                    },
                    {MessageClassOf<TStartupShutdownStatusChangedMessage>()});
}

// The subscribed callback captures this, so it must be withdrawn before the window is gone.
TStartupForm::~TStartupForm() { UnsubscribeMessages(FMessageSubscriptions, *FMessenger); }

QString TStartupForm::StatusText() const { return FStatusLabel->text(); }

QString TStartupForm::_(const QString& text) const { return TFormHelper::_(*this, text); }

void TStartupForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The flag is not reset, so hiding and showing the window again does not run the start-up twice.
  if (FStartingUp)
    return;
  FStartingUp = true;
  // The event loop paints the window while the timer runs.
  QTimer::singleShot(FDelay, this, [this] { StartUp(); });
}

void TStartupForm::StartUp() {
  // The shared icons and the engine's memory manager live as long as the application.
  new TSharedResources(FContainer, QCoreApplication::instance());
  TStartupFormLog::Verbose("Starting up...");
  FContainer.Resolve<IStartupShutdown>()->Startup();
  ShowMainForm();
}

// The dot count grows over the whole start-up and is not reset by a text without dots: calls with
// true, false and true show one dot, none and two. The dots are added after the translation, so
// the lookup sees the plain text.
void TStartupForm::SetStatus(const QString& text, bool addDot) {
  QString shown = _(text);
  if (addDot) {
    ++FDotCount;
    shown += QString(FDotCount, u'.');
  }
  FStatusLabel->setText(shown);
  // The tasks hold the main thread: paint now rather than when the event loop returns.
  repaint();
}

// The state is Running before the factory is called, so the main window is already built in that
// state. It is shown before close, because Qt by default quits when the last window closes.
// deleteLater leaves the deletion to the event loop, since this method still runs inside the
// object.
void TStartupForm::ShowMainForm() {
  try {
    TStartupFormLog::Verbose("Startup finished, showing mainform");
    hide();
    TApplicationHelper::SetState(TApplicationState::Running);
    QWidget* mainForm = FMainFormFactory(FContainer);
    mainForm->show();
    close();
    deleteLater();
  } catch (...) {
    FErrorHandler->ShowError(TErrorCode::StartupShowMainForm);
  }
}
