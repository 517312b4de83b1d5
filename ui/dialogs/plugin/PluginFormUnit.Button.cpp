/*
 * Adapts a QPushButton to the plug-in interface. Setters and getters go through OnButton, which
 * runs them on the main thread and throws once the button is gone. The handlers and the modal
 * result live in a shared state that the button's events read, also on the main thread, so access
 * to it needs no lock. Release and the destructor give the button up.
 */
#include "ui/dialogs/plugin/PluginFormUnit.Button.h"

#include "core/Core.MainThread.h"
#include "core/base/Core.Exception.h"
#include "ui/dialogs/plugin/PluginFormUnit.h"

#include <QDialog>
#include <QKeyEvent>

namespace {

// Hands the key presses and releases of the object it watches to a callback.
class TPluginKeyFilter : public QObject {
public:
  TPluginKeyFilter(QObject* parent, std::function<void(QKeyEvent*)> onKey) : QObject(parent), FOnKey(std::move(onKey)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
      FOnKey(static_cast<QKeyEvent*>(event));
    // The event is only observed: the base class returns false, so the button still handles its
    // own keys.
    return QObject::eventFilter(watched, event);
  }

private:
  std::function<void(QKeyEvent*)> FOnKey;
};

}  // namespace

template <class TWork>
void TPluginButton::OnButton(TWork&& work) {
  // Capturing by reference works because the caller waits until the work is done.
  TMainThread::Synchronize([&] {
    QPushButton* button = FButton.data();
    if (!button)
      throw EVelmiraError(QStringLiteral("The button is gone"));
    work(*button);
  });
}

TPluginButton::TPluginButton() {
  TMainThread::Synchronize([this] {
    auto* button = new QPushButton();
    button->resize(88, 22);
    const std::shared_ptr<TState> state = FState;
    // With the button as context object, the connection ends when the button is destroyed.
    QObject::connect(button, &QPushButton::clicked, button, [button, state] { Clicked(button, *state); });
    auto* filter = new TPluginKeyFilter(button, [state](QKeyEvent* event) {
      if (!state->KeyHandler)
        return;
      // Called through a copy, so a handler that replaces itself through SetKeyHandler does not
      // destroy the function being run.
      const TPluginKeyHandler handler = state->KeyHandler;
      const uint16_t key = PluginKeyCode(*event);
      const Qt::KeyboardModifiers shift = event->modifiers();
      InvokePluginHandler("Failed to invoke key event handler", [&] { handler(key, shift); });
    });
    button->installEventFilter(filter);
    FButton = button;
  });
}

// Never waits: the last reference may go on any thread.
TPluginButton::~TPluginButton() { DeletePluginWidget(FButton.data()); }

void TPluginButton::Clicked(QPushButton* button, const TState& state) {
  // The click handler may delete the button, so it is checked again before its window is used.
  const QPointer<QPushButton> alive = button;
  // Read before the handler runs: a SetModalResult made inside the handler takes effect from the
  // next click.
  const TPluginModalResult result = state.ModalResult;
  if (state.ClickHandler) {
    const TPluginClickHandler handler = state.ClickHandler;
    InvokePluginHandler("Failed to invoke click event handler", handler);
  }
  if (result == TPluginModalResult::None || !alive)
    return;
  // A button whose window is not a QDialog ends nothing. Any result other than None and OK counts
  // as Rejected.
  if (auto* dialog = qobject_cast<QDialog*>(alive->window()))
    dialog->done(result == TPluginModalResult::OK ? QDialog::Accepted : QDialog::Rejected);
}

QObject* TPluginButton::AsObject() {
  QObject* object = nullptr;
  // Unlike the getters, this gives null instead of throwing when the button is gone.
  TMainThread::Synchronize([&] { object = FButton.data(); });
  return object;
}

void TPluginButton::Release() {
  QPointer<QPushButton> button;
  // Emptying the field first makes a second Release do nothing and lets later setters throw.
  button.swap(FButton);
  if (!button)
    return;
  TMainThread::Synchronize([&] {
    // Checked again because the button may have been destroyed before this reached the main
    // thread. The deferred deletion lets a handler release its own button during a click.
    if (button)
      button->deleteLater();
  });
}

void TPluginButton::SetCaption(const QString& text) {
  OnButton([&](QPushButton& b) { b.setText(text); });
}

QString TPluginButton::GetCaption() {
  QString text;
  OnButton([&](QPushButton& b) { text = b.text(); });
  return text;
}

void TPluginButton::SetModalResult(TPluginModalResult result) {
  OnButton([&](QPushButton&) { FState->ModalResult = result; });
}

void TPluginButton::SetLocation(QPoint point) {
  OnButton([&](QPushButton& b) { b.move(point); });
}

QPoint TPluginButton::GetLocation() {
  QPoint at;
  OnButton([&](QPushButton& b) { at = b.pos(); });
  return at;
}

void TPluginButton::SetSize(QSize size) {
  OnButton([&](QPushButton& b) { b.resize(size); });
}

QSize TPluginButton::GetSize() {
  QSize size;
  OnButton([&](QPushButton& b) { size = b.size(); });
  return size;
}

void TPluginButton::SetEnabled(bool value) {
  OnButton([&](QPushButton& b) { b.setEnabled(value); });
}

bool TPluginButton::GetEnabled() {
  bool value = false;
  OnButton([&](QPushButton& b) { value = b.isEnabled(); });
  return value;
}

void TPluginButton::SetVisible(bool value) {
  OnButton([&](QPushButton& b) { b.setVisible(value); });
}

bool TPluginButton::GetVisible() {
  bool value = false;
  // isVisible would be false for as long as the form is not shown; isHidden tells only whether the
  // button itself was hidden.
  OnButton([&](QPushButton& b) { value = !b.isHidden(); });
  return value;
}

void TPluginButton::SetClickHandler(TPluginClickHandler handler) {
  OnButton([&](QPushButton&) { FState->ClickHandler = std::move(handler); });
}

void TPluginButton::SetKeyHandler(TPluginKeyHandler handler) {
  OnButton([&](QPushButton&) { FState->KeyHandler = std::move(handler); });
}
