#include "app/services/Velmira.UserInteraction.MouseButton.h"

#include <QGuiApplication>

bool GetPressedMouseButton(TPressedMouseButton& button) {
  const Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
  if (buttons & Qt::LeftButton)
    button = TPressedMouseButton::Left;
  else if (buttons & Qt::RightButton)
    button = TPressedMouseButton::Right;
  else if (buttons & Qt::MiddleButton)
    button = TPressedMouseButton::Middle;
  else
    return false;
  return true;
}
