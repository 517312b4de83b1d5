/*
 * Drives the program's windows by name: a window is looked up among the registered forms, a
 * control among the objects below it, and the request becomes a direct call on the control or a
 * synthetic Qt event. Events are sent, not posted, so their handlers have run when a method
 * returns. An unknown window or control is answered with false or an empty optional, not an
 * exception. Only the mouse calls depend on each other: a press is remembered for the drags and
 * the release that follow.
 */
#include "app/services/Velmira.UIAutomation.h"

#include "app/settings/Velmira.FormsRegistry.h"
#include "core/Core.TypesRegistry.h"
#include "engine/base/ZTK.Rounding.h"
#include "tools/view/Velmira.Tools.InputAdapters.h"
#include "ui/controls/OVT.FMX.BrushSelector.h"
#include "ui/controls/OVT.FMX.PresetComboBox.h"
#include "ui/controls/OVT.FMX.TrackBarEdit.h"
#include "ui/docking/OVT.FMX.DocumentFrame.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>

#include <functional>

namespace {

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Qt gives internal helpers such as a scroll area's viewport names with this prefix.
bool IsQtOwn(const QObject* object) { return object->objectName().startsWith(QLatin1String("qt_")); }

// Visits the objects below root depth first, each before its children; Qt's own objects are
// passed over, their children not. Stops when visit answers true.
bool Walk(QObject* root, const std::function<bool(QObject*)>& visit) {
  // This iterates the live child list, so visit must not add or remove children.
  for (QObject* child : root->children()) {
    if (!IsQtOwn(child) && visit(child))
      return true;
    // Descends into skipped objects too: the contents of a scroll area sit below its "qt_"
    // viewport.
    if (Walk(child, visit))
      return true;
  }
  return false;
}

// Null also when the first object of that name is no widget, for example an action; the search
// does not go on to a later one.
QWidget* FindWidget(const QString& window, const QString& control) {
  QWidget* form = TUIAutomation::FindWindow(window);
  return form ? qobject_cast<QWidget*>(TUIAutomation::FindControl(form, control)) : nullptr;
}

Qt::MouseButton QtButtonOf(TUIAutomationMouseButton button) {
  switch (button) {
    case TUIAutomationMouseButton::Right:
      return Qt::RightButton;
    case TUIAutomationMouseButton::Middle:
      return Qt::MiddleButton;
    default:
      return Qt::LeftButton;
  }
}

// `buttons` is the state after the event, as Qt expects: a press includes its button, a release no
// longer does. `local` is in the target's coordinates.
void SendMouseEvent(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButton button,
                    Qt::MouseButtons buttons) {
  const QPointF global = target->mapToGlobal(QPointF(local));
  QMouseEvent event(type, QPointF(local), global, button, buttons, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &event);
}

// Empty text, "12px", "2.5" and numbers beyond int all give nullopt, which SetValue turns into the
// current value.
std::optional<int> AsInteger(const QString& text) {
  bool ok = false;
  const int value = text.toInt(&ok);
  return ok ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

QWidget* TUIAutomation::FindWindow(const QString& name) {
  for (QWidget* form : TFormsRegistry::Forms())
    if (SameName(form->objectName(), name))
      return form;
  return nullptr;
}

// The root itself is not compared. Of several objects with the name, the first in the walk's order
// wins.
QObject* TUIAutomation::FindControl(QObject* root, const QString& name) {
  QObject* found = nullptr;
  Walk(root, [&](QObject* object) {
    if (!SameName(object->objectName(), name))
      return false;
    found = object;
    return true;
  });
  return found;
}

QStringList TUIAutomation::GetWindows() {
  QStringList names;
  for (QWidget* form : TFormsRegistry::Forms())
    names << form->objectName();
  return names;
}

// nullopt means an unknown window, whereas a window without children gives an empty list. Unnamed
// objects appear as empty entries.
std::optional<QStringList> TUIAutomation::GetControls(const QString& window) {
  QWidget* form = FindWindow(window);
  if (!form)
    return std::nullopt;
  QStringList names;
  Walk(form, [&](QObject* object) {
    names << object->objectName();
    // Answering false keeps the walk going through the whole tree.
    return false;
  });
  return names;
}

bool TUIAutomation::SetTracking(const QString& window) {
  QWidget* form = FindWindow(window);
  // The grab directs mouse events to this window until it is released.
  if (form)
    form->grabMouse();
  return form != nullptr;
}

// True says that the widget was found, not that it reacted: click() does nothing on a disabled
// button.
bool TUIAutomation::Click(const QString& window, const QString& control) {
  QWidget* widget = FindWidget(window, control);
  if (!widget)
    return false;
  if (auto* selector = dynamic_cast<TOVTBrushSelector*>(widget))
    selector->DropDown(TOVTPlacement::Bottom);
  else if (auto* combo = dynamic_cast<TOVTCustomPresetComboBox*>(widget))
    combo->DropDown(TOVTPlacement::Bottom);
  else if (auto* button = qobject_cast<QAbstractButton*>(widget))
    button->click();
  else {
    // A widget of 100 x 30 has its centre at (49, 14), since QRect's right and bottom edges are 99
    // and 29.
    const QPoint centre = widget->rect().center();
    SendMouseEvent(widget, QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
    SendMouseEvent(widget, QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton);
  }
  return true;
}

bool TUIAutomation::SendMouse(const QString& window, TUIAutomationMouseAction action, TUIAutomationMouseButton button,
                              int32_t x, int32_t y) {
  QWidget* form = FindWindow(window);
  if (!form)
    return false;
  const QPoint point(x, y);
  // childAt finds no hidden children and gives null over bare window area; the window itself is
  // the target then.
  QWidget* under = form->childAt(point);
  QWidget* target = under ? under : form;
  const Qt::MouseButton qtButton = QtButtonOf(button);
  switch (action) {
    case TUIAutomationMouseAction::Press:
      FPressed = target;
      SendMouseEvent(target, QEvent::MouseButtonPress, target->mapFrom(form, point), qtButton, qtButton);
      break;
    case TUIAutomationMouseAction::Drag:
    case TUIAutomationMouseAction::Release: {
      // As with a real mouse, the widget that took the press follows the drag to its end.
      QWidget* receiver = FPressed ? FPressed.data() : target;
      // With the receiver at (40, 20) in the window, the point (30, 50) becomes (-10, 30): a drag
      // may leave the widget and still reach it.
      const QPoint local = receiver->mapFrom(form, point);
      if (action == TUIAutomationMouseAction::Drag) {
        // A move has no causing button; the held one is passed only in the button state.
        SendMouseEvent(receiver, QEvent::MouseMove, local, Qt::NoButton, qtButton);
      } else {
        // Forgotten before the event goes out, so a handler that calls SendMouse again starts
        // without a press.
        FPressed.clear();
        SendMouseEvent(receiver, QEvent::MouseButtonRelease, local, qtButton, Qt::NoButton);
      }
      break;
    }
    case TUIAutomationMouseAction::Move:
      SendMouseEvent(target, QEvent::MouseMove, target->mapFrom(form, point), Qt::NoButton, Qt::NoButton);
      break;
  }
  return true;
}

bool TUIAutomation::SendKey(const QString& window, uint16_t key, char16_t character) {
  QWidget* form = FindWindow(window);
  if (!form)
    return false;
  // The window's own focus widget is used, which works even when the window is not the active one.
  QWidget* target = form->focusWidget() ? form->focusWidget() : form;
  const TQtKey qtKey = QtKeyOf(key);
  // Character 0 stands for a key without text, so that nothing is inserted for it.
  const QString text = character ? QString(QChar(character)) : QString();
  QKeyEvent press(QEvent::KeyPress, qtKey.Key, qtKey.Modifiers, text);
  QCoreApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, qtKey.Key, qtKey.Modifiers, text);
  QCoreApplication::sendEvent(target, &release);
  return true;
}

// A number that cannot be read leaves the control at its current value and still answers true;
// false means an unknown control or a kind that cannot be set.
bool TUIAutomation::SetValue(const QString& window, const QString& control, const QString& value) {
  QWidget* widget = FindWidget(window, control);
  if (!widget)
    return false;
  if (auto* trackBarEdit = dynamic_cast<TOVTTrackBarEdit*>(widget)) {
    trackBarEdit->SetValue(AsInteger(value).value_or(trackBarEdit->Value()));
  } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
    spin->setValue(AsInteger(value).value_or(spin->value()));
  } else if (auto* doubleSpin = qobject_cast<QDoubleSpinBox*>(widget)) {
    // Double spin boxes are handled in whole numbers, here and in GetValue; the fallback is
    // rounded as well, so 2.3 becomes 2.
    doubleSpin->setValue(AsInteger(value).value_or(RoundToInt32(doubleSpin->value())));
  } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    edit->setText(value);
  } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    // Combo boxes and lists are set by index from 0, not by their text.
    combo->setCurrentIndex(AsInteger(value).value_or(combo->currentIndex()));
  } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
    list->setCurrentRow(AsInteger(value).value_or(list->currentRow()));
  } else {
    return false;
  }
  return true;
}

std::optional<QString> TUIAutomation::GetValue(const QString& window, const QString& control) {
  // Searches for objects rather than using FindWidget, because a QAction is no widget.
  QWidget* form = FindWindow(window);
  QObject* object = form ? FindControl(form, control) : nullptr;
  if (!object)
    return std::nullopt;
  if (auto* action = qobject_cast<QAction*>(object))
    return action->text();
  QWidget* widget = qobject_cast<QWidget*>(object);
  if (!widget)
    return std::nullopt;
  if (auto* frame = dynamic_cast<TOVTDocumentCustomFrame*>(widget))
    return frame->Title();
  if (auto* button = qobject_cast<QAbstractButton*>(widget))
    return button->text();
  if (auto* label = qobject_cast<QLabel*>(widget))
    return label->text();
  if (auto* trackBarEdit = dynamic_cast<TOVTTrackBarEdit*>(widget))
    return QString::number(trackBarEdit->Value());
  if (auto* spin = qobject_cast<QSpinBox*>(widget))
    return QString::number(spin->value());
  if (auto* doubleSpin = qobject_cast<QDoubleSpinBox*>(widget))
    return QString::number(RoundToInt32(doubleSpin->value()));
  if (auto* edit = qobject_cast<QLineEdit*>(widget))
    return edit->text();
  if (auto* combo = qobject_cast<QComboBox*>(widget))
    return QString::number(combo->currentIndex());
  if (auto* text = qobject_cast<QTextEdit*>(widget))
    return text->toPlainText();
  if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
    return plain->toPlainText();
  // nullopt tells a control without a readable value from one whose text is empty.
  return std::nullopt;
}

bool TUIAutomation::GetVisible(const QString& window, const QString& control) {
  QWidget* widget = FindWidget(window, control);
  // isHidden looks at the widget's own state: a control on a hidden page still counts as visible
  // unless it was hidden itself.
  return widget && !widget->isHidden();
}

bool TUIAutomation::GetEnabled(const QString& window, const QString& control) {
  QWidget* widget = FindWidget(window, control);
  // This attribute marks a widget disabled explicitly; one that is disabled only through its
  // parent still counts as enabled.
  return widget && !widget->testAttribute(Qt::WA_ForceDisabled);
}

// One shared instance, so the press remembered by one SendMouse call is there for the next.
void RegisterUIAutomationTypes() { TTypesRegistry::Add<IUIAutomation, TUIAutomation>().AsSingleton(); }
