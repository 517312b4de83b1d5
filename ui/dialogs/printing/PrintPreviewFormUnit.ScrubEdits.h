#pragma once
// The print preview's number edits as controls a label can scrub: dragging on "Top:",
// "Scale:" and the others changes their edit as typing would. A disabled edit is left alone.

#include "ui/controls/OVT.FMX.Labl.h"

#include <QDoubleSpinBox>
#include <QSpinBox>

class TPrintScrubSpinBox : public QSpinBox, public IOVTScrubTarget {
public:
  using QSpinBox::QSpinBox;
  double ScrubValue() const override;
  void SetScrubValue(double value) override;
};

class TPrintScrubDoubleSpinBox : public QDoubleSpinBox, public IOVTScrubTarget {
public:
  using QDoubleSpinBox::QDoubleSpinBox;
  double ScrubValue() const override;
  void SetScrubValue(double value) override;
};
