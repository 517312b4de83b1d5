/*
 * Checks a lasso request completely before touching the document, then makes the change in one
 * bracketed step. The refusals come first and return early, so neither history nor selection is
 * involved in them. The event item keeps the raw outline and its parameters rather than the mask,
 * which is why a replay can build the mask anew.
 */
#include "tools/lasso/Velmira.Tools.Lasso.Create.h"

#include "document/Core.DocumentData.ChangesScope.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.UpdateBracket.h"
#include "tools/lasso/Velmira.Tools.Lasso.Create.EventsItem.h"
#include "tools/lasso/Velmira.Tools.Lasso.Create.Mask.h"
#include "tools/selection/Velmira.Tools.Selection.Change.h"
#include "tools/selection/Velmira.Tools.Selection.ShapeMask.h"

#include <utility>

TLassoToolCreate::TLassoToolCreate(std::shared_ptr<IDocuments> documents, std::shared_ptr<ICheck> check,
                                   std::shared_ptr<IProgress> progress, std::shared_ptr<ILocalization> localization,
                                   std::shared_ptr<IMessenger> messenger)
    : FDocuments(std::move(documents)), FCheck(std::move(check)), FProgress(std::move(progress)),
      FLocalization(std::move(localization)), FMessenger(std::move(messenger)) {}

// Also asked by the gesture's end, before any work is started, to tell an area from a mere click.
bool TLassoToolCreate::IsValid(const TRect& bounds) {
  return int64_t(bounds.Right) - bounds.Left >= 1 && int64_t(bounds.Bottom) - bounds.Top >= 1;
}

TToolResult TLassoToolCreate::Select(int32_t documentID, std::vector<TPoint> points, const TRect& bounds,
                                     TZTKSelectionAddMode mode, uint8_t feather, bool antiAlias) {
  const std::shared_ptr<IDocument> document = FDocuments->Get(documentID);
  TDocumentData* data = document ? document->Data() : nullptr;
  // In 64 bits: far-apart points make bounds whose extent has no 32-bit value.
  const int64_t width = int64_t(bounds.Right) - bounds.Left, height = int64_t(bounds.Bottom) - bounds.Top;
  const int64_t margin = ShapeMaskMargin(feather);
  // The null check stands first because data is used right below. The margin counts towards the
  // limit: with feather 10 it is 15, so a left edge of -16777201 just passes and -16777202 is
  // refused. The mode is compared as a number, since a replayed item may carry any value.
  if (!data || !IsValid(bounds) || width > MaxSide || height > MaxSide ||
      int64_t(bounds.Left) - margin < -MaxCoordinate || int64_t(bounds.Top) - margin < -MaxCoordinate ||
      int64_t(bounds.Right) + margin > MaxCoordinate || int64_t(bounds.Bottom) + margin > MaxCoordinate ||
      uint8_t(mode) > uint8_t(TZTKSelectionAddMode::Cut))
    return TToolResult::Invalid;
  const TZTKColorFormat format = data->ToColorFormat(TZTKColorFormat::Gray8);
  // Cannot overflow: both sides are at most 25000 here, so there are at most 625,000,000 pixels.
  // Either memory check can refuse alone.
  const int64_t bytes = width * height * BytesPerPixel(format);
  if (!FCheck->IsMemoryOk(TCheckMemory::Virtual, bytes) || !FCheck->IsMemoryOk(TCheckMemory::Physical, bytes))
    return TToolResult::NotEnoughMemory;
  TDocumentChangesScope changes(document, FMessenger);
  ExecuteSelectionChange(*data, *FProgress, *FLocalization,
                         {QStringLiteral("Lasso tool"), THistoryEntryKind::LassoTool,
                          std::make_shared<TLassoToolCreateEventsItem>(points, mode, feather, antiAlias)},
                         [&] {
                           // Lives to the end of the lambda, so the mask is built and added within
                           // one update of the selection.
                           const TZTKUpdateBracket update(data->Data().Selection());
                           const std::unique_ptr<TZTKBitmap> mask =
                               CreateLassoMask(points, bounds, format, feather, antiAlias);
                           // The mask is larger than the bounds when feathered: bounds 100 wide
                           // with feather 10 give a mask 130 wide, placed 15 further left.
                           data->Selection().AddMask(GetLassoMaskLocation(bounds, *mask), *mask, mode,
                                                     TSelectionTrimMode::Auto);
                         });
  // An exception from the change skips this line.
  changes.Publish();
  return TToolResult::Ok;
}
