/*
 * Translates dialog texts under a hash of the form's name and builds the shared button row, which
 * uses that translation for its captions.
 */
#include "ui/palettes/Velmira.Palettes.FormTexts.h"

#include "core/Core.Translation.Hash.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

QString TPaletteFormTexts::operator()(const QString& text) const {
  return FLocalization ? FLocalization->Translate(text, SuperFastHash(FFormName)) : text;
}

TPaletteDialogButtons AddPaletteDialogButtons(QDialog& dialog, QBoxLayout& column, const TPaletteFormTexts& _,
                                              const char* okName) {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  // The dialog is the parent and owns both buttons; the returned pointers are valid only as long
  // as it exists.
  auto* ok = new QPushButton(_(QStringLiteral("OK")), &dialog);
  ok->setObjectName(QString::fromLatin1(okName));
  ok->setDefault(true);
  auto* cancel = new QPushButton(_(QStringLiteral("Cancel")), &dialog);
  cancel->setObjectName(QStringLiteral("CancelBtn"));
  row->addWidget(ok);
  row->addWidget(cancel);
  // Hands the row over to column, which owns it from here.
  column.addLayout(row);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  return {ok, cancel};
}
