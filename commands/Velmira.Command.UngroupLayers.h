#pragma once
// Layer > Ungroup: dissolves a layer group and keeps its layers.

#include "commands/Velmira.Command.LayerIndexParameter.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"

#include <cstdint>
#include <memory>

// LayerIndex: the group.
class TUngroupLayersCommandParameter : public TLayerIndexParameter {
public:
  using TLayerIndexParameter::TLayerIndexParameter;
};

class TUngroupLayersCommand : public ICommand {
public:
  using Inject = TInject<ILocalization>;
  explicit TUngroupLayersCommand(std::shared_ptr<ILocalization> localization);

  // NotSupported for a layer that is not a group, and for an empty group that is the
  // document's only layer, which cannot go.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  std::shared_ptr<ILocalization> FLocalization;
};

void RegisterUngroupLayersCommand();
