/*
 * Builds the confirm and cancel column for an options form and wires it to the dialog's own accept
 * and reject slots, so a caller supplies just the form, a layout and the captions.
 */
#include "ui/palettes/Velmira.Palettes.OptionsForm.h"

#include "ui/controls/OVT.FMX.Button.h"

#include <QBoxLayout>
#include <QDialog>

std::pair<QPushButton*, QPushButton*> AddOptionsFormButtons(QDialog& form, QBoxLayout& outer, const QString& ok,
                                                            const QString& cancel) {
  auto* buttons = new QVBoxLayout;
  // Each button gets the form as its parent at once, so the form deletes it and the returned
  // pointers stay valid no longer than the form.
  auto* okButton = new TOVTButton(&form);
  okButton->setText(ok);
  okButton->setObjectName(QStringLiteral("OKBtn"));
  okButton->setDefault(true);
  auto* cancelButton = new TOVTButton(&form);
  cancelButton->setText(cancel);
  cancelButton->setObjectName(QStringLiteral("CancelBtn"));
  buttons->addWidget(okButton);
  buttons->addWidget(cancelButton);
  buttons->addStretch(1);
  outer.addLayout(buttons);
  QObject::connect(okButton, &QPushButton::clicked, &form, &QDialog::accept);
  QObject::connect(cancelButton, &QPushButton::clicked, &form, &QDialog::reject);
  okButton->setFocus();
  return {okButton, cancelButton};
}
