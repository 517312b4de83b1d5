#pragma once
// The dropper tool: what it samples and the colour it announces while the pointer hovers.
// Their ordinals are stored in the program's files: keep the order and append only.

#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "engine/base/ZTK.ColorTypes.h"

#include <cstdint>

// One pixel, or the average of the 3 x 3 or 5 x 5 square around it.
enum class TDropperToolMode : uint8_t { One, Three, Five };

class IDropperTool {
public:
  virtual ~IDropperTool() = default;
  virtual TDropperToolMode GetMode() const = 0;
  virtual void SetMode(TDropperToolMode value) = 0;
  // Whether the visible layers are sampled together instead of the active layer.
  virtual bool GetAllLayer() const = 0;
  virtual void SetAllLayer(bool value) = 0;
};

// The colour under the pointer (16-bit channels) and whether there is one.
class TDropperToolDropColorMessage : public TNotifyMessageOf<TColorRGBA16, bool> {
public:
  using TNotifyMessageOf::TNotifyMessageOf;
};
