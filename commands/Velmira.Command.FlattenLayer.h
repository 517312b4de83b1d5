/*
 * Declares the flatten command, which inherits its constructor and services from the merge base,
 * and a parameter without values of which only the class is checked.
 */
#pragma once
// Layer > Flatten: every layer into one background named "Background".

#include "commands/Velmira.Command.EventsItem.h"
#include "commands/Velmira.Command.MergeBase.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"

#include <cstdint>
#include <memory>

class TFlattenLayerCommandParameter : public TCommandEventsItem {
public:
  // Nothing to reset, as the class adds no fields of its own.
  void SetDefaults() override {}
};

class TFlattenLayerCommand : public TMergeCommandBase {
public:
  using TMergeCommandBase::TMergeCommandBase;

  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
};

void RegisterFlattenLayerCommand();
