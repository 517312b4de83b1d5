/*
 * Pairs a number edit with a unit list and reports changes to them as signals. Show writes both
 * widgets from a pixel count while FShowing is set, and the two handlers stay silent during that
 * time, so an owner can call Show in answer to a signal without starting a loop.
 */
#include "ui/dialogs/Velmira.LengthRow.h"

#include "ui/dialogs/models/Velmira.LengthEdit.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>

TLengthRow::TLengthRow(const QString& name, const TFormTexts& texts, QWidget* parent) : QWidget(parent) {
  Edit = new QDoubleSpinBox(this);
  Edit->setObjectName(name + QStringLiteral("Edit"));
  Edit->setKeyboardTracking(false);
  Units = new QComboBox(this);
  Units->setObjectName(name + QStringLiteral("UnitComboBox"));
  // The row order must match IndexToMeasurementUnit and MeasurementUnitToIndex, which turn rows
  // into units and back.
  for (TMeasurementUnit unit :
       {TMeasurementUnit::Pixel, TMeasurementUnit::Inch, TMeasurementUnit::Centimeter, TMeasurementUnit::Millimeter})
    Units->addItem(TLengthEdit::UnitCaption(unit, texts));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(Edit, 1);
  row->addWidget(Units);
  connect(Edit, &QDoubleSpinBox::valueChanged, this, [this](double value) {
    if (!FShowing)
      emit LengthEdited(value);
  });
  connect(Units, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (!FShowing)
      emit UnitChosen(IndexToMeasurementUnit(index));
  });
}

void TLengthRow::Show(int32_t pixels, int32_t dpi, TMeasurementUnit unit) {
  FShowing = true;
  Units->setCurrentIndex(MeasurementUnitToIndex(unit));
  // Digits and range precede the value because the edit rounds and clamps in setValue: one still
  // at 0 decimals would turn 2.54 into 3.
  Edit->setDecimals(TLengthEdit::Decimals(unit));
  Edit->setRange(TLengthEdit::Minimum(dpi, unit), TLengthEdit::Maximum(dpi, unit));
  Edit->setValue(TLengthEdit::Shown(pixels, dpi, unit));
  FShowing = false;
}
