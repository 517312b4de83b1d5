#include "tools/selection/Velmira.Tools.Selection.Create.h"

#include "document/Core.DocumentData.ChangesScope.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.SelectionData.h"
#include "document/Core.History.Item.SelectionPresence.h"
#include "engine/ZTK.UpdateBracket.h"
#include "tools/Velmira.Tools.Base.Progress.h"
#include "tools/selection/Velmira.Tools.Selection.Create.EventsItem.h"
#include "tools/selection/Velmira.Tools.Selection.ShapeMask.h"

#include <cstdlib>
#include <utility>

namespace {

// An entry of the history, closed when it goes, also when a push raises.
class THistoryEntryOpen {
public:
  THistoryEntryOpen(THistory& history, const QString& caption)
      : FHistory(history), FItem(history.BeginAdd(caption, THistoryEntryKind::SelectionTool)) {}
  ~THistoryEntryOpen() {
    if (FItem)
      FHistory.EndAdd();
  }
  THistoryEntryOpen(const THistoryEntryOpen&) = delete;
  THistoryEntryOpen& operator=(const THistoryEntryOpen&) = delete;

  // Null when the history refused the entry.
  THistoryItem* Item() const { return FItem; }

private:
  THistory& FHistory;
  THistoryItem* FItem;
};

const THistoryItemSelectionDataContents MaskAndLocation{THistoryItemSelectionDataContent::Mask,
                                                        THistoryItemSelectionDataContent::Location};

}  // namespace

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
  const TToolProgress progress(*FProgress, *FLocalization, 0);
  const bool hadSelection = data.Selection().IsPresent();
  if (hadSelection)
    AddHistoryEntry(data, false);
  data.Events().Add(std::make_shared<TSelectionToolCreateEventsItem>(FPos, FSize, FShape, FMode, FFeather, FAntiAlias));
  Apply(data);
  if (!hadSelection)
    AddHistoryEntry(data, true);
  data.SetModified(true);
}

void TSelectionToolCreate::AddHistoryEntry(TDocumentData& data, bool created) {
  const THistoryEntryOpen entry(data.History(), FLocalization->TranslateText(QStringLiteral("Selection tool")));
  THistoryItem* item = entry.Item();
  if (!item)
    return;
  item->ActiveLayer().Push(data);
  if (created) {
    item->SelectionCreation().Push(data);
    item->SelectionData().SetPopDirections(TRestoreDirections{TRestoreDirection::Forward});
  }
  item->SelectionData().Push(data, MaskAndLocation);
}

void TSelectionToolCreate::Apply(TDocumentData& data) {
  const TZTKUpdateBracket update(data.Data().Selection());
  const std::unique_ptr<TZTKBitmap> mask =
      BuildShapeMask(FSize, data.ToColorFormat(TZTKColorFormat::Gray8), FShape, FFeather, FAntiAlias);
  const TRect area = *PlaceShapeMask(FPos, FSize, ShapeMaskMargin(FFeather));
  data.Selection().AddMask(area, *mask, FMode, TSelectionTrimMode::Auto);
}
