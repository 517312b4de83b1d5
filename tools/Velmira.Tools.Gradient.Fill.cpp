/*
 * Runs one gradient fill as a fixed sequence: check the request, put back the layer as it was
 * before an earlier preview, record the undo state, enlarge the layer and draw. FHistoryData links
 * the calls: CreateHistoryItem fills it, each Fill restores from it, and an accepted history entry
 * or ReleaseHistoryItem empties it. A preview takes no snapshot itself, so CreateHistoryItem has
 * to come before the first one, or the next fill has nothing to put back.
 */
#include "tools/Velmira.Tools.Gradient.Fill.h"

#include "document/Core.DocumentData.ChangesScope.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Layer.Extender.h"
#include "document/gradient/Core.Gradient.h"
#include "engine/base/ZTK.Rounding.h"
#include "tools/Velmira.Tools.Base.Helper.h"
#include "tools/Velmira.Tools.Base.Progress.h"
#include "tools/Velmira.Tools.Gradient.EventsItem.h"
#include "tools/Velmira.Tools.Gradient.Iterator.h"
#include "tools/Velmira.Tools.PaintBucket.Fill.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// The gradient of the library with the id; none for the empty id or an unknown one.
std::shared_ptr<const TGradientData> LibraryGradient(IGradientLibrary* library, const QUuid& id) {
  if (!library || id.isNull())
    return nullptr;
  const std::shared_ptr<IGradientItem> item = library->GetItem(id);
  return item ? item->GetData() : nullptr;
}

}  // namespace

TGradientToolFill::TGradientToolFill(std::shared_ptr<IDocuments> documents, std::shared_ptr<ICheck> check,
                                     std::shared_ptr<IProgress> progress, std::shared_ptr<ILocalization> localization,
                                     std::shared_ptr<IMessenger> messenger,
                                     std::shared_ptr<IGradientLibrary> gradientLibrary)
    : FDocuments(std::move(documents)), FCheck(std::move(check)), FProgress(std::move(progress)),
      FLocalization(std::move(localization)), FMessenger(std::move(messenger)),
      FGradientLibrary(std::move(gradientLibrary)) {}

TGradientToolFill::~TGradientToolFill() = default;

bool TGradientToolFill::IsValid(const TDocumentData* data, int32_t layerIndex, const TRect& area) {
  if (!data)
    return false;
  const TPixelLayer* layer = data->Layer().GetLayer(layerIndex);
  if (!layer || layer->Style() != TLayerStyle::Pixel)
    return false;
  // One direction is enough: a line from (10, 10) to (12, 14) has extents 2 and 4 and passes, one
  // to (13, 13) has 3 and 3 and is refused. The subtraction is done in 64 bits because two 32-bit
  // coordinates can lie further apart than 32 bits hold.
  return std::llabs(int64_t(area.Right) - area.Left) >= 4 || std::llabs(int64_t(area.Bottom) - area.Top) >= 4;
}

TToolResult TGradientToolFill::Fill(int32_t documentID, const TGradientFillRequest& request, bool preview) {
  std::shared_ptr<IDocument> document;
  TDocumentData* data = GetDocumentAndData(*FDocuments, documentID, document);
  // Execute has no document parameter for the number; it reads this field when it takes the
  // snapshot.
  FDocumentID = documentID;
  TGradientFillRequest checked = request;
  checked.Opacity = std::min<uint8_t>(request.Opacity, 100);
  if (!IsValid(data, checked.LayerIndex, checked.Area) || !LibraryGradient(FGradientLibrary.get(), checked.Gradient))
    return TToolResult::Invalid;
  // Multiplied in 64 bits, since 50000 x 50000 pixels already exceed a 32-bit integer.
  const int64_t pixels = int64_t(data->Width()) * int64_t(data->Height());
  if (!FCheck->IsMemoryOk(TCheckMemory::Virtual, pixels * BytesPerPixel(data->ToColorFormat(TZTKColorFormat::RGBA8))))
    return TToolResult::NotEnoughMemory;
  // Opened before Execute, because the restore in there publishes nothing itself; the single
  // Publish below covers both the restored and the newly drawn state.
  TDocumentChangesScope changes(document, FMessenger);
  // A preview leaves the modified flag alone. A drawing that returns false leaves it alone too,
  // though the result is still Ok.
  if (Execute(*data, checked, preview) && !preview)
    data->SetModified(true);
  changes.Publish();
  return TToolResult::Ok;
}

bool TGradientToolFill::Execute(TDocumentData& data, const TGradientFillRequest& request, bool preview) {
  const TToolProgress progress(*FProgress, *FLocalization, 100);
  // Has to come first, or previews would pile up: black at 50 % turns a channel of 200 into about
  // 100, and a second pass over that result would give about 50.
  RestoreHistoryItem(false);
  if (!preview) {
    // Keeps a snapshot held since before the first preview; without one it is taken now, while the
    // layer is still neither enlarged nor drawn on.
    CreateHistoryItem(FDocumentID, request.LayerIndex);
    AddHistory(data);
    data.Events().Add(std::make_shared<TGradientToolEventsItem>(request));
  }
  // Enlarging comes after the snapshot, so the recorded state is the layer at its former size.
  TLayerExtender extender(data, request.LayerIndex);
  if (data.Selection().IsPresent())
    extender.Extend(RoundRect(data.Selection().Location()));
  else
    extender.ExtendToDocument();
  return Draw(data, request);
}

void TGradientToolFill::AddHistory(TDocumentData& data) {
  THistory& history = data.History();
  const QString caption = FLocalization->TranslateText(QStringLiteral("Gradient tool"));
  // Accepted, the history owns the snapshot and the record is empty; refused, it stays here.
  if (history.BeginAdd(caption, THistoryEntryKind::GradientTool, FHistoryData.Item)) {
    // Resets the document and layer numbers as well, so the next fill finds no snapshot and does
    // not undo the one just recorded.
    FHistoryData.Release();
    history.EndAdd();
  }
}

// Looks the gradient up a second time, since Fill kept no reference to the one it checked.
bool TGradientToolFill::Draw(TDocumentData& data, const TGradientFillRequest& request) {
  const std::shared_ptr<const TGradientData> shared = LibraryGradient(FGradientLibrary.get(), request.Gradient);
  if (!shared)
    return false;
  // The drawing works on its own copy for its whole duration, apart from the object the library
  // hands out.
  const TGradientData gradient = *shared;
  // The percentage is converted to the 0..255 scale Process expects. The callback holds its own
  // reference to the progress object.
  return TGradientToolIterator::Process(&data, request.LayerIndex, request.Area,
                                        TPaintBucketToolFill::Opacity8(request.Opacity), request.Reverse,
                                        request.StartColor, request.StopColor, gradient,
                                        [progress = FProgress](uint8_t percent) { progress->Update(percent); });
}

// The first snapshot wins: with one held, the call returns before looking at its arguments.
// Without the document or the layer the record stays unallocated, so HasHistoryItem tells whether
// the call had an effect.
void TGradientToolFill::CreateHistoryItem(int32_t documentID, int32_t layerIndex) {
  if (FHistoryData.IsAllocated())
    return;
  const TDocumentData* data = GetDocumentData(*FDocuments, documentID);
  const TPixelLayer* layer = data ? data->Layer().GetLayer(layerIndex) : nullptr;
  if (!layer)
    return;
  // Allocate creates the item that the next line dereferences, so the two cannot be swapped.
  FHistoryData.Allocate(documentID, layerIndex);
  PushFillLayerState(*FHistoryData.Item, *data, *layer);
}

void TGradientToolFill::RestoreHistoryItem(bool publish) {
  if (!FHistoryData.IsAllocated())
    return;
  std::shared_ptr<IDocument> document;
  // The document is found by the number stored with the snapshot, not by FDocumentID, so the state
  // returns to where it was taken even when the current fill is for another document.
  TDocumentData* data = GetDocumentAndData(*FDocuments, FHistoryData.DocumentID, document);
  if (!data)
    return;
  // Without publish, the caller's own changes scope has to report the change, as the one in Fill
  // does.
  if (!publish) {
    FHistoryData.Item->Restore(*data, nullptr, TRestoreDirection::Back);
    return;
  }
  TDocumentChangesScope changes(document, FMessenger);
  FHistoryData.Item->Restore(*data, nullptr, TRestoreDirection::Back);
  changes.Publish();
}

void TGradientToolFill::UndoHistoryItem() { RestoreHistoryItem(true); }

// Cancels a preview. The snapshot is freed even when its document is gone and nothing could be put
// back; after an accepted history entry there is none left, so the finished drawing stays.
void TGradientToolFill::ReleaseHistoryItem() {
  RestoreHistoryItem(true);
  FHistoryData.Release();
}
