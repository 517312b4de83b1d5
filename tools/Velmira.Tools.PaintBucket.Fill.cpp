/*
 * Carries a fill from request to painted layer. Fill limits the opacity, validates, checks the
 * memory and then calls Execute, which opens the history entry, records the event, enlarges the
 * layer, builds the mask and lets TPaintBucketToolIterator paint. That order matters: each step
 * relies on the one before. Execute's result decides only whether the document counts as modified;
 * the changes are published in both cases.
 */
#include "tools/Velmira.Tools.PaintBucket.Fill.h"

#include "document/Core.DocumentData.ChangesScope.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Layer.Extender.h"
#include "document/gradient/Core.Gradient.h"
#include "engine/ZTK.Document.h"
#include "engine/base/ZTK.Rounding.h"
#include "tools/Velmira.Tools.Base.Helper.h"
#include "tools/Velmira.Tools.Base.Progress.h"
#include "tools/Velmira.Tools.Gradient.Fill.HistoryData.h"
#include "tools/Velmira.Tools.PaintBucket.EventsItem.h"
#include "tools/Velmira.Tools.PaintBucket.Iterator.h"
#include "tools/Velmira.Tools.PaintBucket.Mask.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The fill's history entry while it lives, closed on every path.
class TPaintBucketHistoryEntry {
public:
  TPaintBucketHistoryEntry(TDocumentData& data, const TPixelLayer& layer, const ILocalization& localization)
      : FHistory(data.History()),
        FItem(FHistory.BeginAdd(localization.TranslateText(QStringLiteral("Paint Bucket tool")),
                                THistoryEntryKind::PaintBucketTool)) {
    // BeginAdd can give null; then no state is pushed and the destructor calls no EndAdd, which
    // keeps begin and end paired. The state is pushed here, before Execute enlarges or paints the
    // layer.
    if (FItem)
      PushFillLayerState(*FItem, data, layer);
  }
  ~TPaintBucketHistoryEntry() {
    if (FItem)
      FHistory.EndAdd();
  }
  // A copy would call EndAdd a second time for the same entry.
  TPaintBucketHistoryEntry(const TPaintBucketHistoryEntry&) = delete;
  TPaintBucketHistoryEntry& operator=(const TPaintBucketHistoryEntry&) = delete;

private:
  THistory& FHistory;
  THistoryItem* FItem;
};

// Right and bottom are excluded: with Left 0 and Right 100, X = 99 is inside and X = 100 is not.
bool InsideRect(TPoint p, const TRect& r) {
  return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom;
}

}  // namespace

TPaintBucketToolFill::TPaintBucketToolFill(std::shared_ptr<IDocuments> documents, std::shared_ptr<ICheck> check,
                                           std::shared_ptr<IProgress> progress,
                                           std::shared_ptr<ILocalization> localization,
                                           std::shared_ptr<IMessenger> messenger,
                                           std::shared_ptr<IGradientLibrary> gradientLibrary)
    : FDocuments(std::move(documents)), FCheck(std::move(check)), FProgress(std::move(progress)),
      FLocalization(std::move(localization)), FMessenger(std::move(messenger)),
      FGradientLibrary(std::move(gradientLibrary)) {}

// The limit comes before the scaling because 200 % would otherwise give 510, which a byte cuts to
// 254; with it, 200 % gives 255 like 100 %.
uint8_t TPaintBucketToolFill::Opacity8(uint8_t percent) {
  // 2.55 is not exact in binary: 50 % lies just below 127.5 and gives 127.
  return uint8_t(std::nearbyint(std::min<int>(percent, 100) * 2.55));
}

// The request keeps its default source StartColor, so this tests the document, the layer and the
// position, but no gradient.
bool TPaintBucketToolFill::IsValid(int32_t documentID, int32_t layerIndex, TPoint pos) const {
  TPaintBucketFillRequest request;
  request.LayerIndex = layerIndex;
  request.Pos = pos;
  return IsValidFor(GetDocumentData(*FDocuments, documentID), request);
}

bool TPaintBucketToolFill::IsValidFor(const TDocumentData* data, const TPaintBucketFillRequest& request) const {
  if (!data)
    return false;
  const TPixelLayer* layer = data->Layer().GetLayer(request.LayerIndex);
  if (!layer || layer->Style() != TLayerStyle::Pixel)
    return false;
  if (request.Source == TPaintBucketToolSource::Gradient) {
    if (request.Gradient.isNull() || !FGradientLibrary || !FGradientLibrary->GetItem(request.Gradient))
      return false;
  } else if (request.Source != TPaintBucketToolSource::StartColor) {
    // A replayed item can carry any byte as its source. Refusing it here means that Fill returns
    // Invalid before anything is recorded, and the exception in Run is not reached.
    return false;
  }
  // Only the rectangle counts here, not the selection's mask: a point on an unselected pixel
  // within the rectangle passes, and the fill mask later decides what is painted.
  const TRect area = data->Selection().IsPresent() ? RoundRect(data->Selection().Location()) : data->Bounds();
  return InsideRect(request.Pos, area);
}

int64_t TPaintBucketToolFill::RequiredBytes(int32_t width, int32_t height, TZTKColorMode mode,
                                            int64_t selectionBytes) {
  // Widened before multiplying, since 50000 x 50000 = 2,500,000,000 exceeds 32 bits. Where the
  // mode keeps RGBA8 and Gray8, 1000 x 1000 pixels need 4,000,000 + 1,000,000 bytes plus the
  // selection mask.
  const int64_t pixels = int64_t(width) * int64_t(height);
  return pixels * BytesPerPixel(TZTKDocument::AdjustColorFormat(mode, TZTKColorFormat::RGBA8)) +
         pixels * BytesPerPixel(TZTKDocument::AdjustColorFormat(mode, TZTKColorFormat::Gray8)) + selectionBytes;
}

int64_t TPaintBucketToolFill::RequiredBytes(const TDocumentData& data) {
  int64_t selection = 0;
  if (data.Selection().IsPresent()) {
    const TZTKBitmap& mask = data.Selection().Mask();
    selection = int64_t(mask.Width()) * int64_t(mask.Height()) * BytesPerPixel(mask.ColorFormat());
  }
  return RequiredBytes(data.Width(), data.Height(), data.Mode(), selection);
}

TToolResult TPaintBucketToolFill::Fill(int32_t documentID, const TPaintBucketFillRequest& request) {
  std::shared_ptr<IDocument> document;
  TDocumentData* data = GetDocumentAndData(*FDocuments, documentID, document);
  TPaintBucketFillRequest checked = request;
  // Limited before Execute records the request, so the event item also holds the limited value:
  // 150 is stored as 100.
  checked.Opacity = std::min<uint8_t>(request.Opacity, 100);
  // Must precede the memory check, which dereferences data; a missing document is refused here as
  // null.
  if (!IsValidFor(data, checked))
    return TToolResult::Invalid;
  if (!FCheck->IsMemoryOk(TCheckMemory::Virtual, RequiredBytes(*data)))
    return TToolResult::NotEnoughMemory;
  TDocumentChangesScope changes(document, FMessenger);
  if (Execute(*data, checked))
    data->SetModified(true);
  // Also after an empty mask: the history gained its entry, which the palette shows.
  changes.Publish();
  return TToolResult::Ok;
}

bool TPaintBucketToolFill::Execute(TDocumentData& data, const TPaintBucketFillRequest& request) {
  // Declared first and so destroyed last: the history entry closes before the progress ends, also
  // when the painting throws.
  const TToolProgress progress(*FProgress, *FLocalization, 0);
  TPixelLayer& layer = *data.Layer().GetLayer(request.LayerIndex);
  // The painting happens inside the entry, as every change the history records.
  const TPaintBucketHistoryEntry entry(data, layer, *FLocalization);
  // Recorded before the mask exists, so a fill that finds nothing to paint still leaves its event.
  data.Events().Add(std::make_shared<TPaintBucketToolEventsItem>(request));
  TLayerExtender extender(data, request.LayerIndex);
  if (data.Selection().IsPresent())
    extender.Extend(RoundRect(data.Selection().Location()));
  else
    extender.ExtendToDocument();
  // The mask is built after the layer grew, so that it has the layer's new size.
  const std::unique_ptr<TZTKBitmap> mask =
      CreateFillMask(data, layer, request.Pos, request.Contiguous, request.Tolerance);
  // Stays at its defaults for a plain colour, where Run does not use it.
  TGradientData gradient;
  if (request.Source == TPaintBucketToolSource::Gradient) {
    // The library is asked again and may answer differently than during validation. Without an
    // item or its data nothing is painted, and Fill leaves the modified flag alone.
    const std::shared_ptr<IGradientItem> item = FGradientLibrary->GetItem(request.Gradient);
    const std::shared_ptr<const TGradientData> shared = item ? item->GetData() : nullptr;
    if (!shared)
      return false;
    gradient = *shared;
  }
  return TPaintBucketToolIterator::Run(&data, request.LayerIndex, mask.get(), Opacity8(request.Opacity),
                                       request.Source, request.StartColor, request.StopColor, gradient);
}
