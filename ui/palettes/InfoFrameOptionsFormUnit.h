#pragma once
// The info palette's options: the colour read-out's range and the unit of the coordinates.

#include "ui/palettes/InfoFrameUnit.h"

#include <QDialog>

class QPushButton;
class TOVTComboBox;

class TInfoFrameOptionsForm : public QDialog {
  Q_OBJECT

public:
  explicit TInfoFrameOptionsForm(QWidget* parent = nullptr);

  TInfoFrameDisplayUnit DisplayUnit() const;
  void SetDisplayUnit(TInfoFrameDisplayUnit value);
  TInfoFrameColorMode ColorMode() const;
  void SetColorMode(TInfoFrameColorMode value);

  TOVTComboBox* ColorModeBox = nullptr;
  TOVTComboBox* DisplayUnitBox = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
};
