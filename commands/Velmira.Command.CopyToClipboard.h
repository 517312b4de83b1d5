#pragma once
// Edit > Copy and Copy Merged: the selected part of the active layer, or of the visible
// document, onto the clipboard.

#include "commands/Velmira.Command.EventsItem.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Clipboard.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "engine/base/ZTK.ColorTypes.h"
#include "engine/base/ZTK.Types.h"

#include <cstdint>
#include <memory>

class TDocumentData;

// Stored in recordings by ordinal.
enum class TCopyToClipboardSource : uint8_t { ActiveLayer, Document };

class TCopyToClipboardCommandParameter : public TCommandEventsItem {
public:
  TCopyToClipboardCommandParameter() = default;
  explicit TCopyToClipboardCommandParameter(TCopyToClipboardSource source) : Source(source) {}

  void SetDefaults() override { Source = TCopyToClipboardSource::ActiveLayer; }
  // A recorded source outside the enumeration is kept, so that the command refuses it.
  const TEventsPropertyList& Properties() const override;

  TCopyToClipboardSource Source = TCopyToClipboardSource::ActiveLayer;
};

class TCopyToClipboardCommand : public ICommand {
public:
  using Inject = TInject<IClipboard, ICheck, ILocalization, IProgress>;
  TCopyToClipboardCommand(std::shared_ptr<IClipboard> clipboard, std::shared_ptr<ICheck> check,
                          std::shared_ptr<ILocalization> localization, std::shared_ptr<IProgress> progress);

  // NotSupported without a selection or in a protected recording.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  // True whatever the clipboard answers; a group layer puts nothing on it.
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  TDocumentData* FDocument = nullptr;
  std::shared_ptr<IClipboard> FClipboard;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IProgress> FProgress;
};

// The area a copy takes, in whole pixels: the selection in the active layer for ActiveLayer,
// in the document for Document.
TRect CopyArea(const TDocumentData& document, TCopyToClipboardSource source);
// Bytes of clipboard pixels of that size in the RGBA format of a document of mode.
int64_t ClipboardBytes(int64_t width, int64_t height, TZTKColorMode mode);

void RegisterCopyToClipboardCommand();
