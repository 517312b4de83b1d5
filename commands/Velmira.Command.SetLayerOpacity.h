#pragma once
// Sets a layer's opacity; a series of changes of one layer (a slider drag) folds into one undo
// step on request.

#include "commands/Velmira.Command.EventsItem.h"
#include "commands/Velmira.Command.LayerPropertyBase.h"

#include <cstdint>

class TDocumentData;
class TPixelLayer;

class TSetLayerOpacityCommandParameter : public TCommandEventsItem {
public:
  TSetLayerOpacityCommandParameter() = default;
  TSetLayerOpacityCommandParameter(int32_t layerIndex, uint8_t value, bool mergeUndo)
      : LayerIndex(layerIndex), Value(value), MergeUndo(mergeUndo) {}

  void SetDefaults() override { *this = TSetLayerOpacityCommandParameter(); }
  const TEventsPropertyList& Properties() const override;

  int32_t LayerIndex = -1;
  // Percent; the layer clamps it into 0..100.
  uint8_t Value = 100;
  // Folds into the current entry when it already holds this layer's opacity change.
  bool MergeUndo = false;
};

class TSetLayerOpacityCommand : public TLayerPropertyCommandBase {
public:
  using TLayerPropertyCommandBase::TLayerPropertyCommandBase;

  // NotSupported for groups and the background.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  // Whether the current entry already holds the layer's state from before this series of changes.
  bool FoldsIntoCurrentEntry(const TDocumentData& document, const TPixelLayer& layer) const;
};

void RegisterSetLayerOpacityCommand();
