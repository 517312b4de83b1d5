#pragma once
// The move tool as its option panel drives it: the enumeration of its auto-select setting, the
// settings themselves and the notices the tool sends for the panel to show.
// Their ordinals are stored in the program's files: keep the order and append only.

#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"

#include <cstdint>

enum class TMoveToolAutoSelect : uint8_t { None, Layer, Group };

// Each setter stores a value that differs from the stored one; the same value does nothing.
class IMoveTool {
public:
  virtual ~IMoveTool() = default;
  virtual TMoveToolAutoSelect GetAutoSelect() const = 0;
  virtual void SetAutoSelect(TMoveToolAutoSelect value) = 0;
  virtual bool GetShowTransform() const = 0;
  virtual void SetShowTransform(bool value) = 0;
};

// A press could not move the layer, or any member of the group, because it is locked.
class TMoveToolLayerLockedMessage : public TNotifyMessage {};

// A press in the selection found nothing to lift: the selected area of the layer is empty.
class TMoveToolLayerEmptyMessage : public TNotifyMessage {};

// A press on a handle of the move tool's transform box, taken from the move tool: the layer
// transform tool is to start and continue the drag from this press. The document ID and the
// press's mouse data.
class TMoveToolStartLayerTransformMessage : public TNotifyMessageOf<int32_t, TToolMouseEventData> {
public:
  using TNotifyMessageOf::TNotifyMessageOf;
};
