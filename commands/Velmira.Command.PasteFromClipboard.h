#pragma once
// Edit > Paste: the clipboard's content as a new layer above the active one, as one undo step.

#include "commands/Velmira.Command.EventsItem.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Clipboard.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"

#include <memory>

class TPasteFromClipboardCommandParameter : public TCommandEventsItem {
public:
  void SetDefaults() override {}
};

class TPasteFromClipboardCommand : public ICommand {
public:
  using Inject = TInject<IClipboard, ICheck, ILocalization, IProgress, ITools>;
  TPasteFromClipboardCommand(std::shared_ptr<IClipboard> clipboard,
                             std::shared_ptr<ICheck> check, std::shared_ptr<ILocalization> localization,
                             std::shared_ptr<IProgress> progress, std::shared_ptr<ITools> tools);

  // NotSupported for an empty clipboard and for pixels of no size (copied from an empty
  // area); SizeNotSupported for pixels larger than a document may be.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  // Undo removes the new layer and makes the layer active before it active again.
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  std::shared_ptr<IClipboard> FClipboard;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IProgress> FProgress;
  std::shared_ptr<ITools> FTools;
};

void RegisterPasteFromClipboardCommand();
