/*
 * Builds the sort dialog and translates between its radio buttons and the sort order. A caller can
 * preset the key with SetOrder and read Order and Dsc back afterwards; without a preset the dialog
 * opens on Hue, descending.
 */
#include "ui/palettes/SortColorSetFormUnit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TSortColorSetForm::TSortColorSetForm(std::shared_ptr<ILocalization> localization, QWidget* parent)
    : QDialog(parent), _(std::move(localization), QStringLiteral("SortColorSetForm")) {
  setObjectName(_.FormName());
  setWindowTitle(_(QStringLiteral("Sort Color Set")));
  auto* column = new QVBoxLayout(this);
  auto* group = new QGroupBox(_(QStringLiteral("Sort by")), this);
  auto* keys = new QVBoxLayout(group);
  // The group is exclusive, so checking one button unchecks the other two. That lets SetOrder
  // check a single button without clearing the rest, and it keeps Order from finding two keys
  // selected.
  auto* order = new QButtonGroup(this);
  LuminanceBtn = new QRadioButton(_(QStringLiteral("Luminance")), group);
  SaturationBtn = new QRadioButton(_(QStringLiteral("Saturation")), group);
  HueBtn = new QRadioButton(_(QStringLiteral("Hue")), group);
  for (QRadioButton* button : {LuminanceBtn, SaturationBtn, HueBtn}) {
    order->addButton(button);
    keys->addWidget(button);
  }
  column->addWidget(group);
  DscBox = new QCheckBox(_(QStringLiteral("Sort descending")), this);
  column->addWidget(DscBox);
  const TPaletteDialogButtons buttons = AddPaletteDialogButtons(*this, *column, _, "OKBtn");
  OKBtn = buttons.Ok;
  CancelBtn = buttons.Cancel;
  HueBtn->setChecked(true);
  DscBox->setChecked(true);
}

TColorSetSortOrder TSortColorSetForm::Order() const {
  if (HueBtn->isChecked())
    return TColorSetSortOrder::Hue;
  if (SaturationBtn->isChecked())
    return TColorSetSortOrder::Saturation;
  return TColorSetSortOrder::Luminance;
}

// A value outside the three cases leaves the selected key as it was. The direction is not touched
// here; it stays with DscBox.
void TSortColorSetForm::SetOrder(TColorSetSortOrder order) {
  switch (order) {
  case TColorSetSortOrder::Hue:
    HueBtn->setChecked(true);
    break;
  case TColorSetSortOrder::Saturation:
    SaturationBtn->setChecked(true);
    break;
  case TColorSetSortOrder::Luminance:
    LuminanceBtn->setChecked(true);
    break;
  }
}

bool TSortColorSetForm::Dsc() const { return DscBox->isChecked(); }
