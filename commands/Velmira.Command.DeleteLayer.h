#pragma once
// Layer > Delete Layer: removes one layer, or a group with or without its layers.

#include "commands/Velmira.Command.EventsItem.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"

#include <cstdint>
#include <memory>

class TDeleteLayerCommandParameter : public TCommandEventsItem {
public:
  TDeleteLayerCommandParameter() = default;
  TDeleteLayerCommandParameter(int32_t layerIndex, bool deleteGrouped)
      : LayerIndex(layerIndex), DeleteGrouped(deleteGrouped) {}
  // The document's active layer; -1 without a document.
  TDeleteLayerCommandParameter(const std::shared_ptr<IDocument>& document, bool deleteGrouped);

  void SetDefaults() override { *this = TDeleteLayerCommandParameter(); }
  const TEventsPropertyList& Properties() const override;

  int32_t LayerIndex = -1;
  // A group goes with the layers grouped in it.
  bool DeleteGrouped = false;
};

class TDeleteLayerCommand : public ICommand {
public:
  using Inject = TInject<ILocalization>;
  explicit TDeleteLayerCommand(std::shared_ptr<ILocalization> localization);

  // NotSupported for the background, the only layer, and the last group when deleting it
  // would leave no layer: the document keeps at least one layer.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  std::shared_ptr<ILocalization> FLocalization;
};

void RegisterDeleteLayerCommand();
