#pragma once
// The gradient tool as its option panel drives it: the settings, the start, refresh, Apply and
// Cancel of an edited gradient, and the message that tells the panel when an edit starts and
// ends.

#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "engine/base/ZTK.Types.h"

#include <cstdint>

// Each setter stores the value when it differs and tells nobody: the option panel is the caller.
class IGradientTool {
public:
  virtual ~IGradientTool() = default;
  // Starts editing area (start at Left/Top, stop at Right/Bottom) in the active document; an
  // error line and nothing else while a gradient is edited or dragged, or without a document.
  virtual void Start(const TRect& area) = 0;
  // Draws the preview of the edited gradient again; an error line without one.
  virtual void Update() = 0;
  // Commits the edited gradient, or drops it; an error line and nothing else without one.
  virtual void Apply() = 0;
  virtual void Cancel() = 0;
  // Percent, 0 to 100.
  virtual uint8_t GetOpacity() const = 0;
  virtual void SetOpacity(uint8_t value) = 0;
  virtual bool GetReverse() const = 0;
  virtual void SetReverse(bool value) = 0;
  // Whether a drag leaves the line editable until Apply or Cancel.
  virtual bool GetInteractive() const = 0;
  virtual void SetInteractive(bool value) = 0;
};

// True when a gradient edit starts, False when it is applied or cancelled.
class TGradientToolStateChangedMessage : public TNotifyMessageOf<bool> {
public:
  using TNotifyMessageOf::TNotifyMessageOf;
};
