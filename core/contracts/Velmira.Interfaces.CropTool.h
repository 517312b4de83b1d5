#pragma once
// The crop tool as its option panel drives it: the settings, the Apply and Cancel of a pending
// crop, and the messages that tell the panel when a crop becomes pending or ends, and when an
// applied rectangle missed the canvas.

#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "engine/base/ZTK.Types.h"

// Each setter stores the value when it differs and tells nobody: the option panel is the caller.
class ICropTool {
public:
  virtual ~ICropTool() = default;
  // Makes area the pending crop of the active document; an error line and nothing else while
  // one is pending.
  virtual void Start(const TRect& area) = 0;
  // Crops to the pending rectangle, or drops it; an error line and nothing else without one.
  virtual void Apply() = 0;
  virtual void Cancel() = 0;
  // Whether a drag keeps the ratio of Size.
  virtual bool GetRatio() const = 0;
  virtual void SetRatio(bool value) = 0;
  // The ratio's width and height, in percent.
  virtual TSize GetSize() const = 0;
  virtual void SetSize(TSize value) = 0;
  // Whether the image outside a pending rectangle is darkened; read when a crop becomes pending.
  virtual bool GetShield() const = 0;
  virtual void SetShield(bool value) = 0;
};

// True when a crop becomes pending, False when it is applied or cancelled.
class TCropToolStateChangedMessage : public TNotifyMessageOf<bool> {
public:
  using TNotifyMessageOf::TNotifyMessageOf;
};

// An applied rectangle was empty or did not overlap the canvas, so nothing was cropped.
class TCropToolOutsideMessage : public TNotifyMessage {};
