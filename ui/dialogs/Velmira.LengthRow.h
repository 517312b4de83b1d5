#pragma once
// One row of a size dialog: a length edit and its unit list, shown from a pixel count at a
// resolution through TLengthEdit. Typed values count when the edit is left or Enter pressed.

#include "core/Velmira.MeasurementUnit.h"
#include "ui/dialogs/models/Velmira.FormTexts.h"

#include <QWidget>

class QComboBox;
class QDoubleSpinBox;

class TLengthRow : public QWidget {
  Q_OBJECT

public:
  // name names the edit ("<name>Edit") and the unit list ("<name>UnitComboBox").
  TLengthRow(const QString& name, const TFormTexts& texts, QWidget* parent);

  // Sets the edit's digits, range and value; emits nothing.
  void Show(int32_t pixels, int32_t dpi, TMeasurementUnit unit);

  QDoubleSpinBox* Edit = nullptr;
  QComboBox* Units = nullptr;

signals:
  void LengthEdited(double value);
  void UnitChosen(TMeasurementUnit unit);

private:
  bool FShowing = false;
};
