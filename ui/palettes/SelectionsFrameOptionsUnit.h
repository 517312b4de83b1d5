#pragma once
// The selections palette's options: the twin of the layers palette's, under its own caption.

#include "ui/controls/OVT.FMX.SelectionView.h"
#include "ui/palettes/LayersFrameOptionsUnit.h"

class TSelectionsFrameOptionsForm : public TLayersFrameOptionsForm {
  Q_OBJECT

public:
  explicit TSelectionsFrameOptionsForm(QWidget* parent = nullptr);
};
