/*
 * Fills a combo box with the layouts that may be deleted and turns the chosen row back into a
 * layout identifier. The constructor adds a row and its entry in FIds in the same loop pass, so
 * both share one index, and Selected relies on that.
 */
#include "ui/mainwindow/dialogs/DeletePalettesLayoutFormUnit.h"

#include "core/Core.Translation.Hash.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TDeletePalettesLayoutForm::TDeletePalettesLayoutForm(const IPalettesLayoutLibrary& library,
                                                     std::shared_ptr<ILocalization> localization, QWidget* parent)
    : QDialog(parent), FLocalization(std::move(localization)) {
  // The name comes before the first call of _, which hashes objectName() as the translation
  // context.
  setObjectName(QStringLiteral("DeletePalettesLayoutForm"));
  setWindowTitle(_("Delete Palettes Layout"));
  Label1 = new QLabel(_("Layout:"), this);
  PresetBox = new QComboBox(this);
  PresetBox->setObjectName(QStringLiteral("PresetBox"));
  OkBtn = new QPushButton(_("OK"), this);
  OkBtn->setObjectName(QStringLiteral("OkBtn"));
  OkBtn->setDefault(true);
  CancelBtn = new QPushButton(_("Cancel"), this);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  // Skipped items leave no gap: with A read-only, then B and C, the rows are B and C, and row 1
  // gives FIds[1], which is C.
  for (const std::shared_ptr<IPalettesLayoutItem>& item : library.Items()) {
    if (item->IsReadOnly())
      continue;
    PresetBox->addItem(FLocalization ? FLocalization->TranslatePreset(item->GetName()) : item->GetName());
    FIds.push_back(item->Id());
  }
  PresetBox->setCurrentIndex(FIds.empty() ? -1 : 0);
  OkBtn->setEnabled(!FIds.empty());
  // The combo box right of its label, the buttons below.
  auto* row = new QHBoxLayout;
  row->addWidget(Label1);
  row->addWidget(PresetBox, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OkBtn);
  buttons->addWidget(CancelBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addLayout(buttons);
  connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

QUuid TDeletePalettesLayoutForm::Selected() const {
  const int index = PresetBox->currentIndex();
  return index >= 0 && index < int(FIds.size()) ? FIds[size_t(index)] : QUuid();
}

QString TDeletePalettesLayoutForm::_(const char* text) const {
  const QString english = QString::fromUtf8(text);
  if (!FLocalization)
    return english;
  // An unchanged text counts as not translated in this form's context, so the general lookup gets
  // its turn.
  const QString own = FLocalization->Translate(english, SuperFastHash(objectName()));
  return own != english ? own : FLocalization->TranslateText(english);
}
