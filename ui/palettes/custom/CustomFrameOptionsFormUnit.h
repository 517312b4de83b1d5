#pragma once
// "Custom Palette Options": the control size of every custom palette, Default or Big.

#include "ui/palettes/Velmira.Palettes.FormTexts.h"
#include "ui/palettes/custom/CustomFrameUnit.Command.h"

#include <QDialog>

class QPushButton;
class QRadioButton;

class TCustomFrameOptionsForm : public QDialog {
  Q_OBJECT

public:
  explicit TCustomFrameOptionsForm(std::shared_ptr<ILocalization> localization, QWidget* parent = nullptr);

  // The checked size; Default when none is checked.
  TCommandControlSize ControlSize() const;
  void SetControlSize(TCommandControlSize size);

  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  QRadioButton* DefaultBtn = nullptr;
  QRadioButton* BigBtn = nullptr;

private:
  TPaletteFormTexts _;
};
