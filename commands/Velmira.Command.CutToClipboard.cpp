/*
 * Copies the selected pixels, records the layer for undo and then clears the area with
 * TLayerFiller. Execute keeps to that order: the clipboard must accept the data before anything is
 * recorded, and the record must be complete before a pixel changes. CopyArea and ClipboardBytes of
 * the copy command supply the size for the memory check.
 */
#include "commands/Velmira.Command.CutToClipboard.h"

#include "document/Velmira.ClipboardData.h"
#include "commands/Velmira.Command.CopyToClipboard.h"
#include "commands/Velmira.Command.Helpers.h"
#include "commands/Velmira.Command.LayerHelpers.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.LayerArrangement.h"
#include "document/Core.History.Item.LayerProperties.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "document/Core.Layer.Filler.h"
#include "engine/ZTK.UpdateBracket.h"
#include "engine/composite/ZTK.ColorConversion.h"

// Twice the clipboard size: 100 by 50 pixels at 4 bytes each are 20,000 bytes, so 40,000 are asked
// for.
int64_t CutMemoryEstimate(int64_t width, int64_t height, TZTKColorMode mode) {
  return ClipboardBytes(width, height, mode) * 2;
}

TCutToClipboardCommand::TCutToClipboardCommand(std::shared_ptr<IClipboard> clipboard,
                                               std::shared_ptr<ICheck> check,
                                               std::shared_ptr<ILocalization> localization,
                                               std::shared_ptr<IProgress> progress, std::shared_ptr<IColors> colors)
    : FClipboard(std::move(clipboard)),
      FCheck(std::move(check)),
      FLocalization(std::move(localization)),
      FProgress(std::move(progress)),
      FColors(std::move(colors)) {}

TCanExecuteResult TCutToClipboardCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                     const TCommandParameterPtr& parameter) {
  FDocument = DocumentDataOf(document);
  if (!FDocument || !ParameterAs<TCutToClipboardCommandParameter>(parameter))
    return TCanExecuteResult::InvalidParameter;
  const TPixelLayer* layer = FDocument->Layer().Active();
  // The null test has to stand before Style(), as a document may have no active layer. Group and
  // text layers are refused here.
  if (!FDocument->Selection().IsPresent() || !layer || layer->Style() != TLayerStyle::Pixel ||
      FDocument->Events().Protection().Enabled())
    return TCanExecuteResult::NotSupported;
  const TRect area = CopyArea(*FDocument, TCopyToClipboardSource::ActiveLayer);
  if (!IsVirtualMemoryOk(*FCheck, CutMemoryEstimate(area.Width(), area.Height(), FDocument->Mode())))
    return TCanExecuteResult::OutOfMemory;
  return TCanExecuteResult::Ok;
}

bool TCutToClipboardCommand::Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) {
  FDocument = DocumentDataOf(document);
  if (!FDocument || !ParameterAs<TCutToClipboardCommandParameter>(parameter)) return false;
  TZTKUpdateBracket update(FDocument->Data());
  TCommandProgress progress(*FProgress, *FLocalization, 0);
  TPixelLayer* layer = FDocument->Layer().Active();
  if (!layer) return false;
  // Comes before the history entry, so a refusal leaves no undo step behind and the pixels stay.
  if (!FClipboard->SetData(CopyLayerToClipboardData(*FDocument, layer))) return false;
  {
    TCommandHistoryEntry entry(*FDocument, *FLocalization, QStringLiteral("Cut"));
    // Without an item there is nothing to record into, and the cut goes on without its records.
    if (THistoryItem* item = entry.Item()) {
      item->LayerArrangement().Push(*FDocument);
      item->ActiveLayer().Push(*FDocument);
      item->LayerProperties().Push(layer);
      item->PixelLayerData().Push(layer);
    }
    // Follows the pushes, so the records hold the layer as it stood before this call.
    RequirePixelLayer(*layer);
  }
  TLayerFiller filler(*FDocument, layer->Index());
  // The range of 100 matches the percentages that the filler's callback passes to Update.
  FProgress->Show(FLocalization->TranslateText(QStringLiteral("Processing command")), 100);
  filler.OnProgress() = [this](uint8_t percent) { FProgress->Update(percent); };
  const TColorRGB8 background = FColors->GetBackgroundColor();
  // The filler takes a 16-bit colour, so each 8-bit channel is widened through the table, in the
  // order blue, green, red.
  filler.Clear(TColorRGB16{Channel8To16[background.B], Channel8To16[background.G], Channel8To16[background.R]},
               TLayerFillerOptions{TLayerFillerOption::Pixel, TLayerFillerOption::Impasto});
  FDocument->SetModified(true);
  return true;
}

void TCutToClipboardCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterCutToClipboardCommand() {
  RegisterCommand<TCutToClipboardCommand, TCutToClipboardCommandParameter>(TCommandName::CutToClipboard);
}
