/*
 * Builds a line edit whose text is compared with the one last committed, so that losing the focus
 * without a change calls no handler. The widget's callbacks and the setters meet in FState: the
 * callbacks hold it by shared pointer and do not refer to the control itself, and the setters
 * write it in widget work. Key presses pass the filter first, which asks for the mode at each
 * press, so a new mode counts from the next key.
 */
#include "ui/dialogs/plugin/PluginFormUnit.Edit.h"

#include "ui/dialogs/plugin/PluginFormUnit.ContextMenu.h"

#include <QKeyEvent>

namespace {

constexpr const char* PluginEditFailure = "Failed to invoke changed event handler";

// Swallows the typed characters the edit's input mode refuses. Keys that type nothing (arrows,
// Delete, Tab, shortcuts) pass untouched.
class TPluginEditKeyFilter : public QObject {
public:
  using TModeProbe = std::function<TPluginInputMode()>;
  TPluginEditKeyFilter(QObject* parent, TModeProbe mode) : QObject(parent), FMode(std::move(mode)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress)
      return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const TPluginInputMode mode = FMode();
    if (mode == TPluginInputMode::Default || key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
      return false;
    // One refused character drops the whole key press. With NumbersOnly '7' goes on to the edit
    // and 'a' is swallowed; codes below 32 and 127 are not tested.
    for (const QChar typed : key->text())
      if (typed.unicode() >= 32 && typed.unicode() != 127 && !TPluginEdit::Admits(mode, typed.unicode()))
        return true;
    return false;
  }

private:
  TModeProbe FMode;
};

}  // namespace

// The ranges are ASCII only, so an accented letter fails the letter check, as do a space and a
// digit.
bool TPluginEdit::Admits(TPluginInputMode mode, char16_t typed) {
  if (typed == 8 || typed == 13 || typed == 27 || mode == TPluginInputMode::Default)
    return true;
  if (mode == TPluginInputMode::NumbersOnly)
    return typed >= u'0' && typed <= u'9';
  return (typed >= u'A' && typed <= u'Z') || (typed >= u'a' && typed <= u'z');
}

TPluginEdit::TPluginEdit() {
  TMainThread::Synchronize([this] {
    auto* edit = new QLineEdit();
    edit->resize(82, edit->sizeHint().height());
    const std::shared_ptr<TState> state = FState;
    QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit, state] {
      if (edit->text() == state->Committed)
        return;
      // Stored before the handler runs: if the handler takes the focus away, the second
      // editingFinished finds nothing new.
      state->Committed = edit->text();
      if (const TPluginClickHandler handler = state->ChangedHandler)
        InvokePluginHandler(PluginEditFailure, handler);
    });
    edit->installEventFilter(new TPluginEditKeyFilter(edit, [state] { return state->Mode; }));
    FWidget = edit;
  });
}

void TPluginEdit::SetText(const QString& text) {
  TPluginClickHandler handler;
  OnWidget([&](QLineEdit& e) {
    const bool changed = e.text() != text;
    e.setText(text);
    // Kept in step so that the next loss of focus does not report this text a second time.
    FState->Committed = text;
    if (changed)
      handler = FState->ChangedHandler;
  });
  if (handler)
    InvokePluginHandler(PluginEditFailure, handler);
}

QString TPluginEdit::GetText() {
  QString text;
  OnWidget([&](QLineEdit& e) { text = e.text(); });
  return text;
}

void TPluginEdit::SetReadOnly(bool value) {
  OnWidget([&](QLineEdit& e) { e.setReadOnly(value); });
}

void TPluginEdit::SetChangedHandler(TPluginClickHandler handler) {
  OnWidget([&](QLineEdit&) { FState->ChangedHandler = std::move(handler); });
}

void TPluginEdit::SetPopupMenu(const std::shared_ptr<IPluginPopupMenu>& menu) {
  if (!menu)
    return;
  OnWidget([&](QLineEdit& e) { SetPluginContextMenu(e, menu); });
}

void TPluginEdit::SetPasswordChar(const QString& mask) {
  // Only whether mask is empty counts; the character shown is the style's.
  OnWidget([&](QLineEdit& e) { e.setEchoMode(mask.isEmpty() ? QLineEdit::Normal : QLineEdit::Password); });
}

void TPluginEdit::SetInputMode(TPluginInputMode mode) {
  OnWidget([&](QLineEdit&) { FState->Mode = mode; });
}

void TPluginEdit::SetMaxLength(int32_t length) {
  // Qt's own default is its limit.
  OnWidget([&](QLineEdit& e) { e.setMaxLength(length > 0 ? length : 32767); });
}
