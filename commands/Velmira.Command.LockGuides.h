#pragma once
// View > Lock Guides: locks, unlocks or toggles the lock of the guides. A view setting: no
// history entry, no recording, the document stays unmodified.

#include "core/contracts/Velmira.Interfaces.Command.h"

#include <cstdint>

enum class TLockGuidesAction : uint8_t { Lock, Unlock, Toggle };

class TLockGuidesCommandParameter : public TCommandParameter {
public:
  explicit TLockGuidesCommandParameter(TLockGuidesAction action) : FAction(action) {}

  TLockGuidesAction FAction;
};

class TLockGuidesCommand : public ICommand {
public:
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>&) override {}
};

void RegisterLockGuidesCommand();
