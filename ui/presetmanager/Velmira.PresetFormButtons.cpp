/*
 * Creates the hand-placed buttons and labels of the preset windows, each owned by the Qt parent it
 * is given, so the returned pointers must not be deleted by the caller.
 */
#include "ui/presetmanager/Velmira.PresetFormButtons.h"

#include <QLabel>
#include <QPushButton>

TPresetFormButtons PlacePresetFormButtons(QDialog& form, const TFormTexts& _, int x, int y, const QString& okName) {
  TPresetFormButtons buttons;
  buttons.Ok = new QPushButton(_("OK"), &form);
  buttons.Ok->setObjectName(okName);
  buttons.Ok->setGeometry(x, y, 88, 22);
  buttons.Ok->setDefault(true);
  // Accept closes the dialog with QDialog::Accepted, the result the form services test before
  // copying values back.
  QObject::connect(buttons.Ok, &QPushButton::clicked, &form, &QDialog::accept);
  buttons.Cancel = new QPushButton(_("Cancel"), &form);
  buttons.Cancel->setObjectName(QStringLiteral("CancelBtn"));
  buttons.Cancel->setGeometry(x, y + 27, 88, 22);
  QObject::connect(buttons.Cancel, &QPushButton::clicked, &form, &QDialog::reject);
  return buttons;
}

QLabel* PlacePresetLabel(QWidget* parent, const QString& text, const QString& name, int x, int y) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  // Sized at once because callers read the width straight away to place the edit beside it.
  label->adjustSize();
  label->move(x, y);
  return label;
}
