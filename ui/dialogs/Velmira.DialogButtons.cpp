#include "ui/dialogs/Velmira.DialogButtons.h"

#include <QBoxLayout>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

TDialogButtons AddDialogButtons(QDialog& dialog, QBoxLayout& layout, const TFormTexts& _) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  TDialogButtons buttons;
  buttons.Ok = new QPushButton(_("OK"), &dialog);
  buttons.Ok->setObjectName(QStringLiteral("OkBtn"));
  buttons.Ok->setDefault(true);
  buttons.Cancel = new QPushButton(_("Cancel"), &dialog);
  buttons.Cancel->setObjectName(QStringLiteral("CancelBtn"));
  row->addWidget(buttons.Ok);
  row->addWidget(buttons.Cancel);
  layout.addLayout(row);
  QObject::connect(buttons.Ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(buttons.Cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  return buttons;
}
