#pragma once
// Layer > Merge Down: a layer into the one below it, or a group with its layers into one
// layer in the group's place.

#include "commands/Velmira.Command.LayerIndexParameter.h"
#include "commands/Velmira.Command.MergeBase.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"

#include <cstdint>
#include <memory>

// LayerIndex: the layer merged into the one below.
class TMergeLayerDownCommandParameter : public TLayerIndexParameter {
public:
  using TLayerIndexParameter::TLayerIndexParameter;
};

class TMergeLayerDownCommand : public TMergeCommandBase {
public:
  using TMergeCommandBase::TMergeCommandBase;

  // NotSupported wherever the merger would refuse: the background, the bottom layer, a group
  // on either side of a pixel merge, or layers of different group membership.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
};

void RegisterMergeLayerDownCommand();
