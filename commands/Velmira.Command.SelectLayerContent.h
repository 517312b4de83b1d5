#pragma once
// Layer > Select Content: the selection made from a layer's transparency.

#include "commands/Velmira.Command.EventsItem.h"
#include "commands/Velmira.Command.SelectionBase.h"

#include <cstdint>

class TPixelLayer;

class TSelectLayerContentCommandParameter : public TCommandEventsItem {
public:
  TSelectLayerContentCommandParameter() = default;
  explicit TSelectLayerContentCommandParameter(int32_t layerIndex);
  // The layer's list index.
  explicit TSelectLayerContentCommandParameter(const TPixelLayer& layer);

  void SetDefaults() override { LayerIndex = -1; }
  const TEventsPropertyList& Properties() const override;

  int32_t LayerIndex = -1;
};

class TSelectLayerContentCommand : public TSelectionCommandBase {
public:
  using Inject = TInject<ILocalization, ICheck, IProgress, ISelectionValidator>;
  TSelectLayerContentCommand(std::shared_ptr<ILocalization> localization,
                             std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress,
                             std::shared_ptr<ISelectionValidator> selectionValidator);

  // InvalidParameter for an index that names no layer (a recording replayed on another
  // document); NotSupported for the background and groups.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  // Over an existing selection the entry is made before the change, so undo brings the old
  // mask back; without one it is made after, so undo removes the new selection.
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;
};

void RegisterSelectLayerContentCommand();
