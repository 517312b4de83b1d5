#pragma once
// Shows or hides a layer; not undoable, but the document counts as modified.

#include "commands/Velmira.Command.EventsItem.h"
#include "commands/Velmira.Command.LayerPropertyBase.h"

#include <cstdint>

class TPixelLayer;

class TSetLayerVisibilityCommandParameter : public TCommandEventsItem {
public:
  TSetLayerVisibilityCommandParameter() = default;
  TSetLayerVisibilityCommandParameter(int32_t layerIndex, bool value) : LayerIndex(layerIndex), Value(value) {}
  // The layer's list index.
  TSetLayerVisibilityCommandParameter(const TPixelLayer& layer, bool value);

  void SetDefaults() override { *this = TSetLayerVisibilityCommandParameter(); }
  const TEventsPropertyList& Properties() const override;

  int32_t LayerIndex = -1;
  bool Value = false;
};

class TSetLayerVisibilityCommand : public TLayerPropertyCommandBase {
public:
  using TLayerPropertyCommandBase::TLayerPropertyCommandBase;

  // InvalidParameter for an index that names no layer; the background may be hidden.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;
};

void RegisterSetLayerVisibilityCommand();
