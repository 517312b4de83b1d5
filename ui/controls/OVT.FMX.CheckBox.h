#pragma once
// The framework's check box; with AutoWidth on its width follows the caption.

#include "ui/controls/OVT.FMX.AutoWidth.h"

#include <QCheckBox>

class TOVTCheckBox : public TOVTAutoWidth<QCheckBox> {
  Q_OBJECT

public:
  using TOVTAutoWidth::TOVTAutoWidth;

protected:
  // The indicator, its spacing and the text, as the style lays them out.
  int CaptionWidth() const override { return sizeHint().width(); }
};
