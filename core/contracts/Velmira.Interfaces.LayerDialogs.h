#pragma once
// The layer dialogs that the layers palette hands to the command factory, by kind. Each one's
// form returns its command's parameter when confirmed.

#include "core/contracts/Velmira.Interfaces.Command.h"

#include <cstdint>

// The forms: DuplicateLayer for the DuplicateLayer command, NewPixelLayer and NewGroupLayer for
// NewLayer, BackgroundToLayer for BackgroundToLayer, and LayerProperties and
// LayerGroupProperties for SetLayerProperties, LockGroupedLayer for LockGroupedLayer.
enum class TLayerDialogKind : uint8_t {
  DuplicateLayer,
  NewPixelLayer,
  NewGroupLayer,
  BackgroundToLayer,
  LayerProperties,
  LayerGroupProperties,
  LockGroupedLayer
};

class ILayerDialogs {
public:
  virtual ~ILayerDialogs() = default;
  // The dialog class of the kind's form for the command factory.
  virtual TCommandDialogClass DialogClass(TLayerDialogKind kind) const = 0;
};
