#include "ui/controls/OVT.FMX.SpeedButton.h"

#include <QEvent>

TOVTSpeedButton::TOVTSpeedButton(QWidget* parent) : TOVTStyled(parent) {
  setAutoRaise(true);
  FRealIsPressed = isChecked();
  connect(this, &QAbstractButton::toggled, this, [this](bool checked) { FRealIsPressed = checked; });
}

void TOVTSpeedButton::SetPressed(bool pressed) {
  if (pressed) {
    setCheckable(true);
  }
  setChecked(pressed);
  FRealIsPressed = isChecked();
}

void TOVTSpeedButton::changeEvent(QEvent* event) {
  QToolButton::changeEvent(event);
  // An exclusive group in the new window may have released the button on the way.
  if (event->type() == QEvent::ParentChange && parentWidget() != nullptr && isChecked() != FRealIsPressed) {
    setCheckable(true);
    setChecked(FRealIsPressed);
  }
}
