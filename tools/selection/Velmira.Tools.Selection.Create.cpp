#include "tools/selection/Velmira.Tools.Selection.Create.h"

#include "document/Core.DocumentData.ChangesScope.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.UpdateBracket.h"
#include "tools/selection/Velmira.Tools.Selection.Change.h"
#include "tools/selection/Velmira.Tools.Selection.Create.EventsItem.h"
#include "tools/selection/Velmira.Tools.Selection.ShapeMask.h"

#include <cstdlib>
#include <utility>

TSelectionToolCreate::TSelectionToolCreate(std::shared_ptr<IDocuments> documents, std::shared_ptr<ICheck> check,
                                           std::shared_ptr<IProgress> progress,
                                           std::shared_ptr<ILocalization> localization,
                                           std::shared_ptr<IMessenger> messenger)
    : FDocuments(std::move(documents)), FCheck(std::move(check)), FProgress(std::move(progress)),
      FLocalization(std::move(localization)), FMessenger(std::move(messenger)) {}

TToolResult TSelectionToolCreate::Select(int32_t documentID, TPoint pos, TSize size, TSelectionToolShape shape,
                                         TZTKSelectionAddMode mode, uint8_t feather, bool antiAlias) {
  const std::shared_ptr<IDocument> document = FDocuments->Get(documentID);
  TDocumentData* data = document ? document->Data() : nullptr;
  FPos = pos;
  FSize = size;
  FShape = shape;
  FMode = mode;
  FFeather = feather;
  FAntiAlias = antiAlias;
  // In 64 bits: |INT32_MIN| has no 32-bit value.
  const int64_t width = std::llabs(int64_t(size.cx)), height = std::llabs(int64_t(size.cy));
  if (!data || !IsSizeValid(size) || width > MaxSide || height > MaxSide || uint8_t(mode) > uint8_t(TZTKSelectionAddMode::Cut) ||
      uint8_t(shape) > uint8_t(TSelectionToolShape::Ellipse) || !PlaceShapeMask(pos, size, ShapeMaskMargin(feather)))
    return TToolResult::Invalid;
  const int64_t bytes = width * height * BytesPerPixel(data->ToColorFormat(TZTKColorFormat::Gray8));
  if (!FCheck->IsMemoryOk(TCheckMemory::Virtual, bytes) || !FCheck->IsMemoryOk(TCheckMemory::Physical, bytes))
    return TToolResult::NotEnoughMemory;
  TDocumentChangesScope changes(document, FMessenger);
  Execute(*data);
  changes.Publish();
  return TToolResult::Ok;
}

void TSelectionToolCreate::Execute(TDocumentData& data) {
  ExecuteSelectionChange(
      data, *FProgress, *FLocalization,
      {QStringLiteral("Selection tool"), THistoryEntryKind::SelectionTool,
       std::make_shared<TSelectionToolCreateEventsItem>(FPos, FSize, FShape, FMode, FFeather, FAntiAlias)},
      [&] { Apply(data); });
}

void TSelectionToolCreate::Apply(TDocumentData& data) {
  const TZTKUpdateBracket update(data.Data().Selection());
  const std::unique_ptr<TZTKBitmap> mask =
      BuildShapeMask(FSize, data.ToColorFormat(TZTKColorFormat::Gray8), FShape, FFeather, FAntiAlias);
  const TRect area = *PlaceShapeMask(FPos, FSize, ShapeMaskMargin(FFeather));
  data.Selection().AddMask(area, *mask, FMode, TSelectionTrimMode::Auto);
}
