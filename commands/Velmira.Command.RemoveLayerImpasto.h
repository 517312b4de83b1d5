#pragma once
// Layer > Clear Impasto: a layer's impasto deleted, optionally with its lighting merged into
// the colours first, as one undo step.

#include "commands/Velmira.Command.EventsItem.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"

#include <cstdint>
#include <memory>

class TPixelLayer;

class TRemoveLayerImpastoCommandParameter : public TCommandEventsItem {
public:
  TRemoveLayerImpastoCommandParameter() = default;
  TRemoveLayerImpastoCommandParameter(int32_t layerIndex, bool merge) : LayerIndex(layerIndex), Merge(merge) {}
  // The document's active layer; -1 and no merge without a document.
  TRemoveLayerImpastoCommandParameter(const std::shared_ptr<IDocument>& document, bool merge);

  void SetDefaults() override { *this = TRemoveLayerImpastoCommandParameter(); }
  const TEventsPropertyList& Properties() const override;

  int32_t LayerIndex = -1;
  bool Merge = false;
};

class TRemoveLayerImpastoCommand : public ICommand {
public:
  using Inject = TInject<ILocalization, ICheck, IProgress>;
  TRemoveLayerImpastoCommand(std::shared_ptr<ILocalization> localization, std::shared_ptr<ICheck> check,
                             std::shared_ptr<IProgress> progress);

  // InvalidParameter for a negative index; NotSupported past the last layer or for a layer
  // without impasto.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  // False, without a history entry, when the layer is gone or has no impasto.
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  TPixelLayer* FLayer = nullptr;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<IProgress> FProgress;
};

void RegisterRemoveLayerImpastoCommand();
