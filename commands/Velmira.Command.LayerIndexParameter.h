#pragma once
// A recorded command parameter whose first value is the list index of the layer the command
// works on; commands whose parameter holds nothing else derive theirs from it.

#include "commands/Velmira.Command.EventsItem.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"

#include <cstdint>
#include <memory>

class TLayerIndexParameter : public TCommandEventsItem {
public:
  TLayerIndexParameter() = default;
  explicit TLayerIndexParameter(int32_t layerIndex) : LayerIndex(layerIndex) {}
  // The document's active layer; -1 without a document.
  explicit TLayerIndexParameter(const std::shared_ptr<IDocument>& document);

  void SetDefaults() override { LayerIndex = -1; }
  const TEventsPropertyList& Properties() const override;

  int32_t LayerIndex = -1;
};
