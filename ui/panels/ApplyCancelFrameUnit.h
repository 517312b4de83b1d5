#pragma once
// The apply/cancel pair that the editing tools' option frames show while an edit on the canvas
// is open (a crop rectangle, a gradient, a text, a transformation): its size, and the handlers
// its two buttons call with the frame as sender.

#include <QSizeF>

#include <functional>

class QObject;

// A method taking the sender.
using TNotifyEvent = std::function<void(QObject* sender)>;

class IApplyCancelFrame {
public:
  virtual ~IApplyCancelFrame() = default;
  virtual QSizeF GetSize() const = 0;
  // Each replaces the earlier handler; an empty one makes its button do nothing.
  virtual void RegisterOnApply(TNotifyEvent handler) = 0;
  virtual void RegisterOnCancel(TNotifyEvent handler) = 0;
};
