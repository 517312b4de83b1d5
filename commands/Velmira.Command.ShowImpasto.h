#pragma once
// View > Show Impasto: shows, hides or toggles the document's impasto lighting. A view
// setting: no history entry, no recording, the document stays unmodified.

#include "core/contracts/Velmira.Interfaces.Command.h"

#include <cstdint>

enum class TShowImpastoAction : uint8_t { Show, Hide, Toggle };

class TShowImpastoCommandParameter : public TCommandParameter {
public:
  explicit TShowImpastoCommandParameter(TShowImpastoAction action) : FAction(action) {}

  TShowImpastoAction FAction;
};

class TShowImpastoCommand : public ICommand {
public:
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;
};

void RegisterShowImpastoCommand();
