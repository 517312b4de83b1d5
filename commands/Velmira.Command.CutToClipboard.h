#pragma once
// Edit > Cut: the selected part of the active pixel layer onto the clipboard, then cleared
// (transparent, or the background colour on the background layer), as one undo step.

#include "commands/Velmira.Command.EventsItem.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Clipboard.h"
#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"

#include <cstdint>
#include <memory>

class TDocumentData;

class TCutToClipboardCommandParameter : public TCommandEventsItem {
public:
  void SetDefaults() override {}
};

class TCutToClipboardCommand : public ICommand {
public:
  using Inject = TInject<IClipboard, ICheck, ILocalization, IProgress, IColors>;
  TCutToClipboardCommand(std::shared_ptr<IClipboard> clipboard,
                         std::shared_ptr<ICheck> check, std::shared_ptr<ILocalization> localization,
                         std::shared_ptr<IProgress> progress, std::shared_ptr<IColors> colors);

  // NotSupported without a selection, without an active pixel layer or in a protected recording.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  // False, nothing cleared and nothing recorded, when the clipboard refuses the data.
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  TDocumentData* FDocument = nullptr;
  std::shared_ptr<IClipboard> FClipboard;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IProgress> FProgress;
  std::shared_ptr<IColors> FColors;
};

// Bytes of a cut: the copy of the active layer's selected area and its cleared state.
int64_t CutMemoryEstimate(int64_t width, int64_t height, TZTKColorMode mode);

void RegisterCutToClipboardCommand();
