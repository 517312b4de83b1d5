#pragma once
// The "Sort Color Set" dialog: the key the swatches are sorted by and the direction.

#include "core/contracts/Velmira.Interfaces.Presets.h"
#include "ui/palettes/Velmira.Palettes.FormTexts.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QRadioButton;

class TSortColorSetForm : public QDialog {
  Q_OBJECT

public:
  explicit TSortColorSetForm(std::shared_ptr<ILocalization> localization, QWidget* parent = nullptr);

  // Hue when its button is selected, else Saturation when its is, else Luminance.
  TColorSetSortOrder Order() const;
  void SetOrder(TColorSetSortOrder order);
  bool Dsc() const;

  QRadioButton* LuminanceBtn = nullptr;
  QRadioButton* SaturationBtn = nullptr;
  QRadioButton* HueBtn = nullptr;
  QCheckBox* DscBox = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

private:
  TPaletteFormTexts _;
};
