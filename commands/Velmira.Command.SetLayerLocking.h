#pragma once
// Sets a layer's locks; not undoable, but the document counts as modified.

#include "commands/Velmira.Command.EventsItem.h"
#include "commands/Velmira.Command.LayerPropertyBase.h"
#include "document/Core.Layer.h"

#include <cstdint>

class TSetLayerLockingCommandParameter : public TCommandEventsItem {
public:
  TSetLayerLockingCommandParameter() = default;
  TSetLayerLockingCommandParameter(int32_t layerIndex, TLayerLocking value) : LayerIndex(layerIndex), Value(value) {}
  // The layer's list index.
  TSetLayerLockingCommandParameter(const TPixelLayer& layer, TLayerLocking value);

  void SetDefaults() override { *this = TSetLayerLockingCommandParameter(); }
  // Unknown bits of a recorded set are kept, so that the command refuses them.
  const TEventsPropertyList& Properties() const override;

  int32_t LayerIndex = -1;
  TLayerLocking Value;
};

class TSetLayerLockingCommand : public TLayerPropertyCommandBase {
public:
  using TLayerPropertyCommandBase::TLayerPropertyCommandBase;

  // InvalidParameter for an index that names no layer and for unknown locks; the background
  // may be unlocked.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;
};

void RegisterSetLayerLockingCommand();
