#include "ui/dialogs/AddGuideFormUnit.h"

#include "ui/dialogs/Velmira.DialogButtons.h"
#include "ui/dialogs/models/Velmira.LengthEdit.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
const QString AddGuideFormName = QStringLiteral("AddGuideForm");
} // namespace

TAddGuideForm::TAddGuideForm(const TDocumentSizeFormServices& services, int32_t documentDpi, QWidget* parent)
    : QDialog(parent), _(services.Localization, AddGuideFormName),
      FModel(documentDpi, PreferredLengthUnit(services.Preferences.get())) {
  setObjectName(AddGuideFormName);
  setWindowTitle(_("New Guide"));
  ++FUpdateCount;
  auto* column = new QVBoxLayout(this);
  auto* orientation = new QGroupBox(_("Orientation"), this);
  auto* kinds = new QHBoxLayout(orientation);
  auto* group = new QButtonGroup(orientation);
  HorizontalBtn = new QRadioButton(_("Horizontal"), orientation);
  HorizontalBtn->setObjectName(QStringLiteral("HorizontalBtn"));
  VerticalBtn = new QRadioButton(_("Vertical"), orientation);
  VerticalBtn->setObjectName(QStringLiteral("VerticalBtn"));
  for (QRadioButton* button : {HorizontalBtn, VerticalBtn}) {
    group->addButton(button);
    kinds->addWidget(button);
  }
  HorizontalBtn->setChecked(true);
  column->addWidget(orientation);

  auto* rows = new QFormLayout;
  PosEdit = new QDoubleSpinBox(this);
  PosEdit->setObjectName(QStringLiteral("PosEdit"));
  PosEdit->setKeyboardTracking(false);
  PosEdit->setRange(TAddGuideModel::MinShown, TAddGuideModel::MaxShown);
  PosUnitBox = new QComboBox(this);
  PosUnitBox->setObjectName(QStringLiteral("PosUnitBox"));
  for (TMeasurementUnit unit :
       {TMeasurementUnit::Pixel, TMeasurementUnit::Inch, TMeasurementUnit::Centimeter, TMeasurementUnit::Millimeter})
    PosUnitBox->addItem(TLengthEdit::UnitCaption(unit, _));
  PosUnitBox->setCurrentIndex(MeasurementUnitToIndex(FModel.Unit()));
  auto* position = new QHBoxLayout;
  position->addWidget(PosEdit, 1);
  position->addWidget(PosUnitBox);
  rows->addRow(_("Position:"), position);
  column->addLayout(rows);
  const TDialogButtons buttons = AddDialogButtons(*this, *column, _);
  OkBtn = buttons.Ok;
  CancelBtn = buttons.Cancel;

  connect(PosEdit, &QDoubleSpinBox::valueChanged, this, [this](double value) {
    if (FUpdateCount > 0)
      return;
    FModel.SetShown(value);
    ShowPosition();
  });
  connect(PosUnitBox, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (FUpdateCount > 0)
      return;
    FModel.SetUnit(IndexToMeasurementUnit(index));
    ShowPosition();
  });
  --FUpdateCount;
  ShowPosition();
}

void TAddGuideForm::ShowPosition() {
  ++FUpdateCount;
  PosEdit->setDecimals(FModel.Decimals());
  PosEdit->setValue(FModel.Shown());
  --FUpdateCount;
}

TCommandParameterPtr TAddGuideForm::GetParameter() {
  PosEdit->interpretText();
  return FModel.Parameter(HorizontalBtn->isChecked() ? TZTKGuideOrientation::Horizontal
                                                     : TZTKGuideOrientation::Vertical);
}
