#pragma once
// The layer transform tool as the menus and its option panel drive it: start a transformation
// of the active layer in a mode, apply or cancel it, and read or set its scale, skew and angle;
// and the messages that tell the panel when a transformation starts or ends and when its values
// changed. Enumerations: their ordinals are stored in the program's files: keep the order and
// append only.

#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "engine/base/ZTK.Types.h"

#include <cstdint>

enum class TLayerTransformToolMode : uint8_t { Free, Rotate, Scale, Skew };

class ILayerTransformTool {
public:
  virtual ~ILayerTransformTool() = default;
  // Starts on the active layer of the active document; an error line and nothing else while a
  // transformation runs.
  virtual void Start(TLayerTransformToolMode mode) = 0;
  // Bakes the transformation into the layer, or drops it; an error line and nothing else while
  // none runs.
  virtual void Apply() = 0;
  virtual void Cancel() = 0;
  // The layer's values while a transformation runs, else (0, 0) and 0. A setter changes the
  // layer only while one runs and only for a different value.
  virtual TFloatPoint GetScale() const = 0;
  virtual void SetScale(TFloatPoint value) = 0;
  virtual TFloatPoint GetSkew() const = 0;
  virtual void SetSkew(TFloatPoint value) = 0;
  virtual float GetAngle() const = 0;
  virtual void SetAngle(float value) = 0;
};

// Running (true at the start, false at the end) and the mode.
class TLayerTransformToolStateChangedMessage : public TNotifyMessageOf<bool, TLayerTransformToolMode> {
public:
  using TNotifyMessageOf::TNotifyMessageOf;
};

// The transformation's values changed: the panel reads them again.
class TLayerTransformToolSettingsChangedMessage : public TNotifyMessage {};
