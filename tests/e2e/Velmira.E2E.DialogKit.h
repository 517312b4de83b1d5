#pragma once
// What the dialog roads share: the modal form on top by its object name, its controls, a
// button clicked and an edit typed into as the user does, and the events a command recorded.

#include "tests/e2e/Velmira.E2E.Kit.h"

#include <QAbstractButton>

// The modal window when it is the form of that object name, else null.
inline QDialog* ModalForm(const char* form) {
  QWidget* modal = ModalWindow();
  return modal && modal->objectName() == QLatin1String(form) ? static_cast<QDialog*>(modal) : nullptr;
}

template <class TControl>
TControl* FormControl(const char* form, const char* name) {
  QDialog* dialog = ModalForm(form);
  return dialog ? dialog->findChild<TControl*>(QLatin1String(name)) : nullptr;
}

// Clicks the form's button from the event loop, as the mouse does.
inline void ClickInForm(const char* form, const char* name) {
  QAbstractButton* button = FormControl<QAbstractButton>(form, name);
  if (!button)
    FailRoad(name, QStringLiteral("the dialog has no such button"));
  QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
}

// Types text into the form's edit as the user does and leaves it with Tab.
template <class TEdit>
void TypeIntoForm(const char* form, const char* name, const QString& text) {
  TEdit* edit = FormControl<TEdit>(form, name);
  if (!edit)
    FailRoad(name, QStringLiteral("the dialog has no such edit"));
  QTimer::singleShot(0, edit, [edit, text] {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
  });
}

// The events of the parameter's class the document recorded.
template <class TParameter>
int CountEvents(const TDocumentData& data) {
  int count = 0;
  for (const std::shared_ptr<TEventsItem>& item : data.Events().AllItems())
    count += dynamic_cast<const TParameter*>(item.get()) != nullptr;
  return count;
}
