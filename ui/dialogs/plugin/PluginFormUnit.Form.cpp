/*
 * Carries each call on the form over to its window on the main thread. The setters and getters go
 * through OnWindow, which raises once the window is gone; AsObject gives null then, and Release
 * and the destructor do nothing. Controls, the enabled state and the context menu belong to the
 * window's layout, while title, place, colour, cursor and handlers belong to the window. ShowModal
 * stays inside its OnWindow call until RunModal returns, so its caller waits for the answer.
 */
#include "ui/dialogs/plugin/PluginFormUnit.Form.h"

#include "core/Core.MainThread.h"
#include "core/base/Core.Exception.h"
#include "ui/dialogs/plugin/PluginFormUnit.ContextMenu.h"

#include <QApplication>
#include <QMenu>
#include <QScreen>

template <class TWork>
void TPluginForm::OnWindow(TWork&& work) {
  TMainThread::Synchronize([&] {
    // FWindow is read here and not before the switch of threads, since the window may go on the
    // main thread in between.
    TPluginFormWindow* window = FWindow.data();
    if (!window)
      throw EVelmiraError(QStringLiteral("The form's window is gone"));
    work(*window);
  });
}

TPluginForm::TPluginForm() {
  TMainThread::Synchronize([this] { FWindow = new TPluginFormWindow(); });
}

TPluginForm::~TPluginForm() {
  // Never waits: the last reference may go on any thread.
  if (!FWindow)
    return;
  // On another thread the release is queued with a copy of the QPointer: this form is gone when
  // the work runs, and the window may be too.
  if (TMainThread::IsMainThread())
    FWindow->ReleaseWindow();
  else
    TMainThread::Queue([window = FWindow] {
      if (window)
        window->ReleaseWindow();
    });
}

// Gives the layout, to which AddControl attaches the controls, and not the window itself.
QObject* TPluginForm::AsObject() {
  QObject* layout = nullptr;
  TMainThread::Synchronize([&] { layout = FWindow ? FWindow->Layout() : nullptr; });
  return layout;
}

void TPluginForm::Release() {
  QPointer<TPluginFormWindow> window;
  // Emptied before the window is released, so calls made from then on find no window and a second
  // Release returns.
  window.swap(FWindow);
  if (!window)
    return;
  TMainThread::Synchronize([&] {
    if (window)
      window->ReleaseWindow();
  });
}

bool TPluginForm::ShowModal() {
  bool accepted = false;
  OnWindow([&](TPluginFormWindow& window) {
    // Refuses a nested call, such as one from a handler while the loop runs.
    if (window.InModalLoop())
      throw EVelmiraError(QStringLiteral("The form is shown already"));
    accepted = window.RunModal();
  });
  return accepted;
}

void TPluginForm::Hide() {
  OnWindow([](TPluginFormWindow& window) { window.accept(); });
}

void TPluginForm::Center() {
  OnWindow([](TPluginFormWindow& window) {
    // Over the main window, halves truncated; without one, on the screen.
    if (const QWidget* main = PluginMainForm(); main && main != &window) {
      // With a main window frame at left 100 and 801 wide, and a form 301 wide, x is 100 + 400 -
      // 150 = 350.
      const QRect area = main->frameGeometry();
      window.move(area.left() + area.width() / 2 - window.width() / 2,
                  area.top() + area.height() / 2 - window.height() / 2);
      return;
    }
    const QRect area = window.screen() ? window.screen()->availableGeometry() : QRect();
    QRect frame = window.frameGeometry();
    // Centred by the frame, since move() places the frame's corner and not the client area's.
    frame.moveCenter(area.center());
    window.move(frame.topLeft());
  });
}

void TPluginForm::SetTitle(const QString& value) {
  OnWindow([&](TPluginFormWindow& window) { window.setWindowTitle(value); });
}

void TPluginForm::SetLocation(QPoint point) {
  OnWindow([&](TPluginFormWindow& window) { window.move(point); });
}

QPoint TPluginForm::GetLocation() {
  QPoint at;
  OnWindow([&](TPluginFormWindow& window) { at = window.pos(); });
  return at;
}

void TPluginForm::SetSize(QSize size) {
  OnWindow([&](TPluginFormWindow& window) { window.resize(size); });
}

QSize TPluginForm::GetSize() {
  QSize size;
  OnWindow([&](TPluginFormWindow& window) { size = window.size(); });
  return size;
}

void TPluginForm::SetEnabled(bool value) {
  // Disabling the layout disables the controls on it; the window itself stays enabled.
  OnWindow([&](TPluginFormWindow& window) { window.Layout()->setEnabled(value); });
}

bool TPluginForm::GetEnabled() {
  bool enabled = false;
  OnWindow([&](TPluginFormWindow& window) { enabled = window.Layout()->isEnabled(); });
  return enabled;
}

void TPluginForm::SetPopupMenu(const std::shared_ptr<IPluginPopupMenu>& menu) {
  if (!menu)
    return;
  OnWindow([&](TPluginFormWindow& window) { SetPluginContextMenu(*window.Layout(), menu); });
}

void TPluginForm::SetKeyHandler(TPluginKeyHandler handler) {
  OnWindow([&](TPluginFormWindow& window) { window.SetKeyHandler(std::move(handler)); });
}

void TPluginForm::AddControl(const std::shared_ptr<IPluginControl>& control) {
  if (!control)
    return;
  OnWindow([&](TPluginFormWindow& window) {
    QObject* object = control->AsObject();
    if (!object)
      throw EVelmiraError(QStringLiteral("The control is gone"));
    object->setObjectName(QStringLiteral("PluginControl%1").arg(FControlCount));
    if (auto* widget = qobject_cast<QWidget*>(object)) {
      // A popup menu stays a popup; every other control becomes a plain child.
      if (widget->windowType() == Qt::Popup) {
        // setParent without flags would clear the popup's window type and turn it into a plain
        // child.
        widget->setParent(window.Layout(), widget->windowFlags());
      } else {
        widget->setParent(window.Layout());
        // setParent hides a widget, so it has to be shown again.
        widget->show();
      }
    } else {
      // Objects that are no widgets, such as a file dialog's, are only owned by the layout and
      // deleted with it.
      object->setParent(window.Layout());
    }
    // Counted last, so an add that raised uses up no number; the first control is PluginControl0.
    ++FControlCount;
  });
}

void TPluginForm::SetColor(uint32_t color) {
  OnWindow([&](TPluginFormWindow& window) {
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(color));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
  });
}

// Before any SetColor this is the window colour the palette came with.
uint32_t TPluginForm::GetColor() {
  uint32_t color = 0;
  OnWindow([&](TPluginFormWindow& window) { color = window.palette().color(QPalette::Window).rgba(); });
  return color;
}

void TPluginForm::SetExtendedMouseCapture(bool value) {
  OnWindow([&](TPluginFormWindow& window) { window.SetExtendedMouseCapture(value); });
}

bool TPluginForm::GetExtendedMouseCapture() {
  bool value = false;
  OnWindow([&](TPluginFormWindow& window) { value = window.ExtendedMouseCapture(); });
  return value;
}

void TPluginForm::SetMouseDownHandler(TPluginMouseHandler handler) {
  OnWindow([&](TPluginFormWindow& window) { window.SetMouseDownHandler(std::move(handler)); });
}

void TPluginForm::SetMouseMoveHandler(TPluginMouseHandler handler) {
  OnWindow([&](TPluginFormWindow& window) { window.SetMouseMoveHandler(std::move(handler)); });
}

void TPluginForm::SetMouseUpHandler(TPluginMouseHandler handler) {
  OnWindow([&](TPluginFormWindow& window) { window.SetMouseUpHandler(std::move(handler)); });
}

void TPluginForm::SetCursor(TPluginCursor cursor) {
  OnWindow([&](TPluginFormWindow& window) { window.setCursor(PluginCursorShape(cursor)); });
}

void TPluginForm::SetOutsideCursor(TPluginCursor cursor) {
  OnWindow([&](TPluginFormWindow& window) { window.SetOutsideCursor(cursor); });
}

Qt::CursorShape PluginCursorShape(TPluginCursor cursor) {
  switch (cursor) {
    case TPluginCursor::Dropper:
      return Qt::CrossCursor;
    case TPluginCursor::Hand:
      return Qt::OpenHandCursor;
    case TPluginCursor::HandDrag:
      return Qt::ClosedHandCursor;
    case TPluginCursor::No:
      return Qt::ForbiddenCursor;
    case TPluginCursor::Move:
      return Qt::SizeAllCursor;
    case TPluginCursor::Cross:
      return Qt::CrossCursor;
    // A code without a case of its own shows the arrow.
    default:
      return Qt::ArrowCursor;
  }
}
