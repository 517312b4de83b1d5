#include "app/startup/StartupFormUnit.h"

#include "app/settings/Velmira.FormHelper.h"
#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"
#include "core/Velmira.Application.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "ui/controls/OVT.FMX.Labl.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

namespace {

using TLogger = TLog<TStartupForm>;

// The product picture until the shared images provide the real one.
QPixmap ProductPicture() {
  QPixmap picture(480, 270);
  picture.fill(QColor(0x2B, 0x2F, 0x3A));
  QPainter painter(&picture);
  painter.setPen(QColor(0xF0, 0xF0, 0xF0));
  QFont font = painter.font();
  font.setPointSize(36);
  painter.setFont(font);
  painter.drawText(picture.rect().adjusted(0, 0, 0, -40), Qt::AlignCenter, QStringLiteral("Velmira"));
  return picture;
}

} // namespace

TStartupForm::TStartupForm(TContainer& container, TMainFormFactory mainFormFactory, std::chrono::milliseconds delay)
    : QWidget(nullptr, Qt::FramelessWindowHint), FContainer(container), FMainFormFactory(std::move(mainFormFactory)),
      FDelay(delay) {
  setObjectName(QStringLiteral("StartupForm"));
  FBackground = new QLabel(this);
  FBackground->setObjectName(QStringLiteral("Background"));
  FBackground->setPixmap(ProductPicture());
  FBackground->resize(FBackground->pixmap().size());
  setFixedSize(FBackground->size());
  FStatusLabel = new TOVTLabel(FBackground);
  FStatusLabel->setObjectName(QStringLiteral("StatusLabel"));
  FStatusLabel->setStyleSheet(QStringLiteral("color: #F0F0F0"));
  FStatusLabel->setGeometry(16, height() - 36, width() - 32, 24);
  TFormHelper::SetupForm(*this, container, [this](TContainer& c) {
    FMessenger = c.Resolve<IMessenger>();
    FErrorHandler = c.Resolve<IErrorHandler>();
  });
  setWindowTitle(QStringLiteral("Velmira"));
  FStatusLabel->setText(_(QStringLiteral("Initializing Application")));
  SubscribeMessages(FMessageSubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) {
                      const auto& status = static_cast<const TStartupShutdownStatusChangedMessage&>(message);
                      TMainThread::Synchronize([&] { SetStatus(status.ValueA(), status.ValueB()); });
                    },
                    {MessageClassOf<TStartupShutdownStatusChangedMessage>()});
}

TStartupForm::~TStartupForm() { UnsubscribeMessages(FMessageSubscriptions, *FMessenger); }

QString TStartupForm::StatusText() const { return FStatusLabel->text(); }

QString TStartupForm::_(const QString& text) const { return TFormHelper::_(*this, text); }

void TStartupForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (FStartingUp)
    return;
  FStartingUp = true;
  // The event loop paints the window while the timer runs.
  QTimer::singleShot(FDelay, this, [this] { StartUp(); });
}

void TStartupForm::StartUp() {
  TLogger::Verbose("Starting up...");
  FContainer.Resolve<IStartupShutdown>()->Startup();
  ShowMainForm();
}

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

void TStartupForm::ShowMainForm() {
  try {
    TLogger::Verbose("Startup finished, showing mainform");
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
