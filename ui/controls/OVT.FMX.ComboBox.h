#pragma once
// The framework's combo box: its drop-down list is at least as wide as its widest item.

#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QComboBox>

// The pop-up width that shows an item widestItem wide: rounded up plus 8 when that is wider than
// popupWidth; a pop-up is never made narrower.
int DropDownFitWidth(double widestItem, int popupWidth);

class TOVTComboBox : public TOVTStyled<QComboBox> {
  Q_OBJECT

public:
  explicit TOVTComboBox(QWidget* parent = nullptr);

  bool DropDownFit() const { return FDropDownFit; }
  void SetDropDownFit(bool value) { FDropDownFit = value; }
  // The width of the widest item text in the list's font; 0 for an empty list.
  double WidestItemWidth() const;

  void showPopup() override;

private:
  bool FDropDownFit = true;
};
