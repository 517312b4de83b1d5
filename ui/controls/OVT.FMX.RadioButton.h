#pragma once
// The framework's radio button; with AutoWidth on its width follows the caption.

#include "ui/controls/OVT.FMX.AutoWidth.h"

#include <QRadioButton>

class TOVTRadioButton : public TOVTAutoWidth<QRadioButton> {
  Q_OBJECT

public:
  using TOVTAutoWidth::TOVTAutoWidth;

protected:
  // The indicator, its spacing and the text, as the style lays them out.
  int CaptionWidth() const override { return sizeHint().width(); }
};
