#include "ui/dialogs/plugin/PluginFormUnit.h"

#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"
#include "plugins/Velmira.PluginHost.FPUGuard.h"
#include "tools/view/Velmira.Tools.InputAdapters.h"
#include "ui/controls/Velmira.UserInteraction.BlockOverlay.h"
#include "ui/dialogs/plugin/PluginFormUnit.Form.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>

#include <cmath>
#include <exception>

namespace {

QPointer<TPluginFormWindow>& CurrentWindow() {
  static QPointer<TPluginFormWindow> window;
  return window;
}

constexpr int32_t OutsidePosition = -65535;

int32_t Whole(qreal value) { return static_cast<int32_t>(std::floor(value)); }

}  // namespace

void InvokePluginHandler(const char* failure, const std::function<void()>& call) {
  TPluginFPUGuard guard;
  guard.MaskFPUExceptions();
  try {
    call();
  } catch (const std::exception& e) {
    TLog<TPluginForm>::Error(e, failure);
  } catch (...) {
    TLog<TPluginForm>::Error("%s: unknown exception", QString::fromLatin1(failure));
  }
}

void DeletePluginWidget(const QPointer<QObject>& widget) {
  if (TMainThread::IsMainThread())
    delete widget.data();
  else if (widget)
    TMainThread::Queue([widget] { delete widget.data(); });
}

uint16_t PluginKeyCode(const QKeyEvent& event) { return VirtualKeyOf(event.key(), event.modifiers()); }

QWidget* PluginMainForm() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == u"MainForm" && window->isVisible())
      return window;
  return nullptr;
}

TPluginFormWindow::TPluginFormWindow()
    : QDialog(QApplication::activeWindow(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      FLayout(new QWidget(this)) {
  setObjectName(QStringLiteral("PluginForm"));
  setAttribute(Qt::WA_DeleteOnClose, false);
  FLayout->setObjectName(QStringLiteral("Layout"));
  resize(104, 59);
  FCaptureTimer.setInterval(100);
  connect(&FCaptureTimer, &QTimer::timeout, this, &TPluginFormWindow::CaptureTick);
  FCaptureDelay.setSingleShot(true);
  FCaptureDelay.setInterval(500);
  connect(&FCaptureDelay, &QTimer::timeout, this, [this] { FCaptureTimer.start(); });
  FButtonsProbe = [] { return QGuiApplication::mouseButtons(); };
  FPositionProbe = [] { return QCursor::pos(); };
  CurrentWindow() = this;
}

TPluginFormWindow::~TPluginFormWindow() {
  if (CurrentWindow() == this)
    CurrentWindow() = nullptr;
  FCaptureDelay.stop();
  FCaptureTimer.stop();
}

TPluginFormWindow* TPluginFormWindow::Current() { return CurrentWindow().data(); }

bool TPluginFormWindow::RunModal() {
  FClosing = false;
  FClosingKey = 0;
  FInModalLoop = true;
  const int result = exec();
  FInModalLoop = false;
  if (FReleasePending)
    deleteLater();
  return result == QDialog::Accepted;
}

void TPluginFormWindow::ReleaseWindow() {
  if (CurrentWindow() == this)
    CurrentWindow() = nullptr;
  if (FInModalLoop) {
    FReleasePending = true;
    reject();
    return;
  }
  delete this;
}

void TPluginFormWindow::SetExtendedMouseCapture(bool value) {
  FExtendedMouseCapture = value;
  if (!FIsShowing)
    return;
  if (value)
    FCaptureTimer.start();
  else
    FCaptureTimer.stop();
}

void TPluginFormWindow::SetPointerProbes(TButtonsProbe buttons, TPositionProbe position) {
  FButtonsProbe = std::move(buttons);
  FPositionProbe = std::move(position);
}

void TPluginFormWindow::CaptureTick() {
  InvokePluginHandler("Failed to capture cursor", [this] {
    if (!Alive() || QApplication::activeModalWidget() != this)
      return;
    const QPoint at = FPositionProbe();
    const QRect bounds = frameGeometry();
    const bool outside = !bounds.contains(at);
    ShowOutsideCursor(outside);
    if (!outside)
      return;
    const Qt::MouseButtons held = FButtonsProbe();
    const Qt::MouseButton now = held.testFlag(Qt::LeftButton)     ? Qt::LeftButton
                                : held.testFlag(Qt::RightButton)  ? Qt::RightButton
                                : held.testFlag(Qt::MiddleButton) ? Qt::MiddleButton
                                                                  : Qt::NoButton;
    if (!FButtonPressed && now != Qt::NoButton)
      MouseDown(now, OutsidePosition, OutsidePosition);
    else if (FButtonPressed && now == Qt::NoButton)
      MouseUp(FButton, OutsidePosition, OutsidePosition);
  });
}

void TPluginFormWindow::ShowOutsideCursor(bool outside) {
  if (FOutsideCursor == TPluginCursor::Default)
    return;
  QWidget* main = PluginMainForm();
  if (!main)
    return;
  for (auto* overlay : main->findChildren<TBlockOverlayControl*>(Qt::FindDirectChildrenOnly))
    if (overlay->isVisible())
      overlay->setCursor(outside ? PluginCursorShape(FOutsideCursor) : Qt::WaitCursor);
}

void TPluginFormWindow::Key(QKeyEvent* event) {
  if (!FKeyHandler || !Alive())
    return;
  const uint16_t key = PluginKeyCode(*event);
  const Qt::KeyboardModifiers shift = event->modifiers();
  const TPluginKeyHandler handler = FKeyHandler;
  InvokePluginHandler("Failed to invoke key event handler", [&] { handler(key, shift); });
}

void TPluginFormWindow::Mouse(const TPluginMouseHandler& handler, int32_t x, int32_t y) {
  if (!handler || !Alive())
    return;
  const TPluginMouseHandler call = handler;
  const Qt::MouseButton button = FButton;
  InvokePluginHandler("Failed to invoke mouse event handler", [&] { call(x, y, button); });
}

void TPluginFormWindow::EndForClosingKey() {
  if (FClosingKey == 0)
    return;
  FClosingKey = 0;
  if (Alive())
    done(FClosingResult);
}

bool TPluginFormWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowDeactivate)
    EndForClosingKey();
  return QDialog::event(event);
}

void TPluginFormWindow::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
    if (FClosingKey == 0 && !event->isAutoRepeat()) {
      FClosingKey = key;
      FClosingResult = key == Qt::Key_Escape ? QDialog::Rejected : QDialog::Accepted;
    }
    return;
  }
  EndForClosingKey();
  Key(event);
}

void TPluginFormWindow::keyReleaseEvent(QKeyEvent* event) {
  const bool closing = FClosingKey != 0 && event->key() == FClosingKey;
  if (closing && event->isAutoRepeat())
    return;
  Key(event);
  if (closing)
    EndForClosingKey();
}

void TPluginFormWindow::MouseDown(Qt::MouseButton button, int32_t x, int32_t y) {
  FButton = button;
  FButtonPressed = true;
  Mouse(FMouseDownHandler, x, y);
}

void TPluginFormWindow::MouseUp(Qt::MouseButton button, int32_t x, int32_t y) {
  FButton = button;
  FButtonPressed = false;
  Mouse(FMouseUpHandler, x, y);
}

void TPluginFormWindow::mousePressEvent(QMouseEvent* event) {
  MouseDown(event->button(), Whole(event->position().x()), Whole(event->position().y()));
}

void TPluginFormWindow::mouseMoveEvent(QMouseEvent* event) {
  Mouse(FMouseMoveHandler, Whole(event->position().x()), Whole(event->position().y()));
}

void TPluginFormWindow::mouseReleaseEvent(QMouseEvent* event) {
  MouseUp(event->button(), Whole(event->position().x()), Whole(event->position().y()));
}

void TPluginFormWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  FLayout->setGeometry(rect());
}

void TPluginFormWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FIsShowing = true;
  if (FExtendedMouseCapture)
    FCaptureDelay.start();
}

void TPluginFormWindow::done(int result) {
  FClosing = true;
  FClosingKey = 0;
  FCaptureDelay.stop();
  FCaptureTimer.stop();
  ShowOutsideCursor(false);
  FKeyHandler = nullptr;
  FMouseDownHandler = nullptr;
  FMouseMoveHandler = nullptr;
  FMouseUpHandler = nullptr;
  QDialog::done(result);
}
