#pragma once
// A flat tool button that keeps its pressed (checked) state when it moves to another window,
// as a toggle in a palette does when the palette floats or docks.

#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QToolButton>

class TOVTSpeedButton : public TOVTStyled<QToolButton> {
  Q_OBJECT

public:
  explicit TOVTSpeedButton(QWidget* parent = nullptr);

  bool IsPressed() const { return isChecked(); }
  // Makes the button a toggle when pressed is true.
  void SetPressed(bool pressed);

protected:
  void changeEvent(QEvent* event) override;

private:
  bool FRealIsPressed = false;
};
