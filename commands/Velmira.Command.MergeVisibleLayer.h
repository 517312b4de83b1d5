#pragma once
// Layer > Merge Visible: the visible layers into one layer; hidden layers stay.

#include "commands/Velmira.Command.LayerIndexParameter.h"
#include "commands/Velmira.Command.MergeBase.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"

#include <cstdint>
#include <memory>

// LayerIndex: the layer whose place and name a merged pixel layer takes.
class TMergeVisibleLayerCommandParameter : public TLayerIndexParameter {
public:
  using TLayerIndexParameter::TLayerIndexParameter;
};

class TMergeVisibleLayerCommand : public TMergeCommandBase {
public:
  using TMergeCommandBase::TMergeCommandBase;

  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
};

void RegisterMergeVisibleLayerCommand();
