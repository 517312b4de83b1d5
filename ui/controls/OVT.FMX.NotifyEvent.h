#pragma once
// The plain change notification of the value controls: the control that changed is the sender.

#include <functional>

class QWidget;

using TOVTNotifyEvent = std::function<void(QWidget* sender)>;

// Calls event with sender when it is set.
inline void FireNotify(const TOVTNotifyEvent& event, QWidget* sender) {
  if (event) {
    event(sender);
  }
}
