/*
 * Sizes the selected area, then hands its pixels to the clipboard service. CanExecute turns the
 * area into a byte count and asks for that much memory, while Execute builds the clipboard data
 * and passes it on. Both fetch the document from their argument again, so FDocument carries
 * nothing from one to the other. No history entry is made and the document is not marked as
 * modified.
 */
#include "commands/Velmira.Command.CopyToClipboard.h"

#include "document/Velmira.ClipboardData.h"
#include "commands/Velmira.Command.Helpers.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.UpdateBracket.h"
#include "engine/base/ZTK.Rounding.h"

TRect CopyArea(const TDocumentData& document, TCopyToClipboardSource source) {
  const TSelectionAccess& selection = document.Selection();
  const TRect area = RoundRect(source == TCopyToClipboardSource::Document
                                   ? selection.Location()
                                   : selection.LocationToLayer(document.Layer().Active()));
  // An empty result becomes the default rectangle, so callers never see the leftover coordinates
  // of an empty one.
  return area.IsEmpty() ? TRect{} : area;
}

// RGB16 counts 8 bytes a pixel, every other mode 4. The pixels of 100 by 50 in RGB16 thus come to
// 40,000 bytes.
int64_t ClipboardBytes(int64_t width, int64_t height, TZTKColorMode mode) {
  return BitmapBytes(width, height, mode == TZTKColorMode::RGB16 ? 8 : 4);
}

const TEventsPropertyList& TCopyToClipboardCommandParameter::Properties() const {
  // Built on the first call and shared by all instances: it holds a pointer to the member, not a
  // value.
  static const TEventsPropertyList properties = TEventsPropertiesOf<TCopyToClipboardCommandParameter>().Enumeration(
      "Source", &TCopyToClipboardCommandParameter::Source, 256);
  return properties;
}

TCopyToClipboardCommand::TCopyToClipboardCommand(std::shared_ptr<IClipboard> clipboard, std::shared_ptr<ICheck> check,
                                                 std::shared_ptr<ILocalization> localization,
                                                 std::shared_ptr<IProgress> progress)
    : FClipboard(std::move(clipboard)),
      FCheck(std::move(check)),
      FLocalization(std::move(localization)),
      FProgress(std::move(progress)) {}

TCanExecuteResult TCopyToClipboardCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                      const TCommandParameterPtr& parameter) {
  FDocument = DocumentDataOf(document);
  auto* values = ParameterAs<TCopyToClipboardCommandParameter>(parameter);
  // The enumeration is a byte and can hold values without a name, so the number is compared: 2 is
  // above Document (1) and is refused.
  if (!FDocument || !values || uint8_t(values->Source) > uint8_t(TCopyToClipboardSource::Document))
    return TCanExecuteResult::InvalidParameter;
  if (!FDocument->Selection().IsPresent() || FDocument->Events().Protection().Enabled())
    return TCanExecuteResult::NotSupported;
  const TRect area = CopyArea(*FDocument, values->Source);
  if (!IsVirtualMemoryOk(*FCheck, ClipboardBytes(area.Width(), area.Height(), FDocument->Mode())))
    return TCanExecuteResult::OutOfMemory;
  return TCanExecuteResult::Ok;
}

bool TCopyToClipboardCommand::Execute(const std::shared_ptr<IDocument>& document,
                                      const TCommandParameterPtr& parameter) {
  FDocument = DocumentDataOf(document);
  auto* values = ParameterAs<TCopyToClipboardCommandParameter>(parameter);
  if (!FDocument || !values) return false;
  // Bracket and progress both last until the return, so they cover the copying and the handover.
  TZTKUpdateBracket update(FDocument->Data());
  TCommandProgress progress(*FProgress, *FLocalization, 0);
  std::shared_ptr<IClipboardData> data = values->Source == TCopyToClipboardSource::Document
                                             ? CopyMergedToClipboardData(*FDocument)
                                             : CopyLayerToClipboardData(*FDocument, FDocument->Layer().Active());
  // Nothing (a group layer) leaves the clipboard as it was.
  if (data) FClipboard->SetData(std::move(data));
  return true;
}

void TCopyToClipboardCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterCopyToClipboardCommand() {
  RegisterCommand<TCopyToClipboardCommand, TCopyToClipboardCommandParameter>(TCommandName::CopyToClipboard);
}
