#pragma once
// The selection transform tool as the Select menu and its option panel drive it: start a
// transformation of the active document's selection outline, apply or cancel it, and read or
// set its scale, skew and angle; and the messages that tell the panel when a transformation
// starts or ends and when its values changed.

#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "engine/base/ZTK.Types.h"

class ISelectionTransformTool {
public:
  virtual ~ISelectionTransformTool() = default;
  // Starts on the active document; an error line and nothing else while a transformation runs
  // or without an active document.
  virtual void Start() = 0;
  // Resamples the selection mask through the transformation, or drops it; an error line and
  // nothing else while none runs.
  virtual void Apply() = 0;
  virtual void Cancel() = 0;
  // The transformation's values while one runs, else (0, 0) and 0. A setter changes the value
  // only while one runs with its box shown, no drag in progress and for a different value.
  virtual TFloatPoint GetScale() const = 0;
  virtual void SetScale(TFloatPoint value) = 0;
  virtual TFloatPoint GetSkew() const = 0;
  virtual void SetSkew(TFloatPoint value) = 0;
  virtual float GetAngle() const = 0;
  virtual void SetAngle(float value) = 0;
};

// Running: true at the start, false once the transformation ended.
class TSelectionTransformToolStateChangedMessage : public TNotifyMessageOf<bool> {
public:
  using TNotifyMessageOf::TNotifyMessageOf;
};

// The transformation's values changed: the panel reads them again.
class TSelectionTransformToolSettingsChangedMessage : public TNotifyMessage {};
