#pragma once
// Edit > Purge: frees memory by clearing the clipboard data, the document's undo history, or
// both. Not recorded, not undoable, and the document stays unmodified.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Clipboard.h"
#include "core/contracts/Velmira.Interfaces.Command.h"

#include <cstdint>
#include <memory>

enum class TPurgeMemoryContent : uint8_t { Clipboard, Histories, All };

class TPurgeMemoryCommandParameter : public TCommandParameter {
public:
  explicit TPurgeMemoryCommandParameter(TPurgeMemoryContent content) : FContent(content) {}

  TPurgeMemoryContent FContent;
};

class TPurgeMemoryCommand : public ICommand {
public:
  using Inject = TInject<IClipboard>;
  explicit TPurgeMemoryCommand(std::shared_ptr<IClipboard> clipboard);

  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  std::shared_ptr<IClipboard> FClipboard;
};

void RegisterPurgeMemoryCommand();
