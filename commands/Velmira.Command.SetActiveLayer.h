#pragma once
// Makes another layer the active one; not undoable.

#include "commands/Velmira.Command.EventsItem.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"

#include <cstdint>
#include <memory>

class TPixelLayer;

class TSetActiveLayerCommandParameter : public TCommandEventsItem {
public:
  TSetActiveLayerCommandParameter() = default;
  explicit TSetActiveLayerCommandParameter(int32_t layerIndex) : LayerIndex(layerIndex) {}
  // The layer's list index.
  explicit TSetActiveLayerCommandParameter(const TPixelLayer& layer);

  void SetDefaults() override { LayerIndex = -1; }
  const TEventsPropertyList& Properties() const override;

  // An index that names no layer is refused.
  int32_t LayerIndex = -1;
};

class TSetActiveLayerCommand : public ICommand {
public:
  // InvalidParameter for an index below 0 or beyond the last layer.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  // Marks the document modified only when the active layer changes; records no history entry.
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;
};

void RegisterSetActiveLayerCommand();
