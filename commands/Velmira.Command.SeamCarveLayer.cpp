/*
 * Resizes one pixel layer by seam carving, with the old state recorded for undo. CanExecute checks
 * the request from cheap to costly: the sides, the layer, whether anything would change, then
 * memory through CheckMemory, and last the supported size. Execute finds the layer again by its
 * index, records the document state that carving affects and leaves the pixel work to
 * TLayerSeamCarve. CheckMemory reads FDocumentData, so it may be called just after CanExecute has
 * set and tested that pointer.
 */
#include "commands/Velmira.Command.SeamCarveLayer.h"

#include "commands/Velmira.Command.Helpers.h"
#include "commands/Velmira.Command.LayerHelpers.h"
#include "core/bitmap/Core.Bitmap.SeamCarving.Seams.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.LayerArrangement.h"
#include "document/Core.History.Item.LayerProperties.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "document/Core.Layer.SeamCarve.h"

#include <algorithm>

// Keeps the index and not the layer: if the layers are reordered before the command runs, it acts
// on whichever layer then has that index.
TSeamCarveLayerCommandParameter::TSeamCarveLayerCommandParameter(const TPixelLayer& layer, int32_t width,
                                                                 int32_t height)
    : TSeamCarveLayerCommandParameter(layer.Index(), width, height) {}

const TEventsPropertyList& TSeamCarveLayerCommandParameter::Properties() const {
  using P = TSeamCarveLayerCommandParameter;
  // The strings are the names the values are recorded under. Renaming one would leave that field
  // at its default when an existing recording is replayed.
  static const TEventsPropertyList properties = TEventsPropertiesOf<P>()
                                                    .Integer("LayerIndex", &P::LayerIndex)
                                                    .Integer("Width", &P::Width)
                                                    .Integer("Height", &P::Height);
  return properties;
}

TSeamCarveLayerCommand::TSeamCarveLayerCommand(std::shared_ptr<ILocalization> localization,
                                               std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress)
    : TDocumentCommandBase(std::move(localization), std::move(check), std::move(progress)) {}

TCanExecuteResult TSeamCarveLayerCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                     const TCommandParameterPtr& parameter) {
  FDocumentData = DocumentDataOf(document);
  auto* values = ParameterAs<TSeamCarveLayerCommandParameter>(parameter);
  if (!FDocumentData || !values) return TCanExecuteResult::InvalidParameter;
  // Both ends are included: 1 and 25000 pass, 0 and 25001 do not.
  const auto side = [](int32_t value) { return value >= 1 && value <= MaxSide; };
  if (!side(values->Width) || !side(values->Height)) return TCanExecuteResult::InvalidParameter;
  const TPixelLayer* layer = LayerAt(FDocumentData, values->LayerIndex);
  if (!layer) return TCanExecuteResult::InvalidParameter;
  // Tested before the bitmap's size is read below, so the comparison and the memory check deal
  // with pixel layers alone.
  if (layer->Style() != TLayerStyle::Pixel) return TCanExecuteResult::NotSupported;
  // Carving to the size the layer has would change nothing but still make a step.
  if (values->Width == layer->Pixel().Width() && values->Height == layer->Pixel().Height())
    return TCanExecuteResult::InvalidParameter;
  // Memory comes before the supported size, so a request that fails both is reported as
  // OutOfMemory.
  if (const TCanExecuteResult memory = CheckMemory(*layer, values->Width, values->Height);
      memory != TCanExecuteResult::Ok)
    return memory;
  if (!FCheck->IsSizeOk(values->Width, values->Height)) return TCanExecuteResult::SizeNotSupported;
  return TCanExecuteResult::Ok;
}

// Makes two separate checks: the bitmaps and the mask as one sum, then the work maps against
// physical memory. The sides are int64_t because 25000 by 25000 pixels at 4 bytes is
// 2,500,000,000, more than an int32_t can hold.
TCanExecuteResult TSeamCarveLayerCommand::CheckMemory(const TPixelLayer& layer, int64_t width, int64_t height) {
  // An enlargement holds the new, larger bitmaps: each term counts the larger of the two sizes.
  const int64_t wide = std::max<int64_t>(width, layer.Pixel().Width());
  // Each axis is compared by itself, so the result can exceed both sizes. A 3000 by 2000 layer
  // carved to 2000 by 2500 is counted as 3000 by 2500.
  const int64_t high = std::max<int64_t>(height, layer.Pixel().Height());
  int64_t required = BitmapBytes(wide, high, BytesPerPixel(layer.Pixel().ColorFormat()));
  if (layer.HasImpasto()) {
    const int32_t impastoBytes = BytesPerPixel(layer.GetImpastoFormat());
    // The impasto's own bytes and its two bytes a pixel of work.
    required += BitmapBytes(wide, high, impastoBytes) + BitmapBytes(wide, high, 2);
  }
  // The live mask counts too, because Execute records its removal and undo has to bring it back.
  if (FDocumentData->Selection().IsPresent()) required += BitmapBytes(FDocumentData->Selection().Mask());
  if (!IsMemoryOk(required)) return TCanExecuteResult::OutOfMemory;
  // The work maps are not added to the sum above; they have to fit in physical memory on their
  // own.
  if (!FCheck->IsMemoryOk(TCheckMemory::Physical, BitmapBytes(wide, high, TSeams::TempBpp())))
    return TCanExecuteResult::OutOfMemory;
  return TCanExecuteResult::Ok;
}

bool TSeamCarveLayerCommand::Execute(const std::shared_ptr<IDocument>& document,
                                     const TCommandParameterPtr& parameter) {
  FDocumentData = DocumentDataOf(document);
  auto* values = ParameterAs<TSeamCarveLayerCommandParameter>(parameter);
  // A parameter of another type gives a null layer, so the one test below covers both that and an
  // index naming no layer.
  TPixelLayer* layer = values ? LayerAt(FDocumentData, values->LayerIndex) : nullptr;
  if (!layer) return false;
  RequirePixelLayer(*layer);
  return RunInHistory(
      QStringLiteral("Content-Aware scale"),
      [&](THistoryItem& item) {
        item.LayerArrangement().Push(*FDocumentData);
        item.ActiveLayer().Push(*FDocumentData);
        PushSelectionDrop(item, *FDocumentData);
        // These two records cover just the carved layer, where scaling the whole document has to
        // record every layer.
        item.LayerProperties().Push(layer);
        item.PixelLayerData().Push(layer);
      },
      [&] {
        TLayerSeamCarve carve(*FDocumentData, values->LayerIndex);
        // Has to be set before SeamCarve is called, since the carving runs inside that call.
        carve.OnProgress = ProgressEvent();
        return carve.SeamCarve(TSize{values->Width, values->Height});
      });
}

void TSeamCarveLayerCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterSeamCarveLayerCommand() {
  RegisterCommand<TSeamCarveLayerCommand, TSeamCarveLayerCommandParameter>(TCommandName::SeamCarveLayer);
}
