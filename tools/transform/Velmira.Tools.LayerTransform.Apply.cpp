/*
 * Bakes transformation values into a layer's bitmaps as one undoable step. The overload taking a
 * layer reads its values, works out its index and bounds, and hands them to the overload taking an
 * index. That one looks up the document, makes its checks while nothing has changed yet, and only
 * then opens the change scope and calls Execute. Execute nests the progress display, the update
 * bracket and the history entry, so they close in reverse order even when an exception passes.
 * Between calls the class keeps nothing but its shared services.
 */
#include "tools/transform/Velmira.Tools.LayerTransform.Apply.h"

#include "core/Core.Logging.h"
#include "document/Core.DocumentData.ChangesScope.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.DocumentRecords.h"
#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.LayerProperties.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "document/Core.History.Item.TextLayerData.h"
#include "document/Core.Layer.h"
#include "engine/ZTK.UpdateBracket.h"
#include "engine/base/ZTK.Rounding.h"
#include "tools/Velmira.Tools.Base.Progress.h"
#include "tools/transform/Velmira.Tools.LayerTransform.EventsItem.h"
#include "tools/transform/Velmira.Tools.LayerTransform.Transformation.h"

#include <limits>
#include <utility>

using LayerTransformApplyLog = TLog<TLayerTransformToolApply>;

namespace {

// The apply's history entry while it lives, closed on every path.
class TLayerTransformHistoryEntry {
public:
  // FItem stays null when BeginAdd refuses, and the destructor then leaves the history alone. The
  // object has to be made before the change, while layer and selection still have the state that
  // undo must bring back.
  TLayerTransformHistoryEntry(TDocumentData& data, TPixelLayer& layer, const ILocalization& localization)
      : FHistory(data.History()),
        FItem(FHistory.BeginAdd(localization.TranslateText(QStringLiteral("Free transform")),
                                THistoryEntryKind::TransformTool)) {
    // Refused (another entry open): the apply goes unrecorded rather than into that entry.
    if (!FItem)
      return;
    try {
      FItem->ActiveLayer().Push(data);
      PushSelectionDrop(*FItem, data);
      FItem->LayerProperties().Push(&layer);
      FItem->PixelLayerData().Push(&layer);
      // A text layer becomes a pixel layer: its text could not carry the transformation.
      if (layer.Style() == TLayerStyle::Text)
        FItem->TextLayerData().Push(&layer);
    } catch (...) {
      // A constructor that throws gets no destructor call, so the entry opened by BeginAdd has to
      // be closed here before the exception goes on.
      FHistory.EndAdd();
      throw;
    }
  }
  ~TLayerTransformHistoryEntry() {
    if (FItem)
      FHistory.EndAdd();
  }
  // A copy would call EndAdd a second time for the same entry.
  TLayerTransformHistoryEntry(const TLayerTransformHistoryEntry&) = delete;
  TLayerTransformHistoryEntry& operator=(const TLayerTransformHistoryEntry&) = delete;

private:
  // Must stay declared before FItem: members are initialised in declaration order, and FItem's
  // initialiser calls BeginAdd through this reference.
  THistory& FHistory;
  THistoryItem* FItem;
};

// The order in the braces counts, since position, scaling and skew share one type and a swap would
// still compile.
TTransformValues LayerTransformValuesOf(const TPixelLayer& layer) {
  return {layer.Position(), layer.Scaling(), layer.PivotPoint(), layer.Skew(), layer.Angle()};
}

// The sides come in as int64_t so that the product is formed in 64 bits: 50000 x 50000 pixels at 4
// bytes each make 10000000000, more than an int32_t holds.
int64_t LayerTransformBitmapBytes(int64_t width, int64_t height, TZTKColorFormat format) {
  return width * height * BytesPerPixel(format);
}

}  // namespace

TLayerTransformToolApply::TLayerTransformToolApply(std::shared_ptr<IDocuments> documents, std::shared_ptr<ICheck> check,
                                                   std::shared_ptr<ILocalization> localization,
                                                   std::shared_ptr<IProgress> progress,
                                                   std::shared_ptr<IMessenger> messenger)
    : FDocuments(std::move(documents)), FCheck(std::move(check)), FLocalization(std::move(localization)),
      FProgress(std::move(progress)), FMessenger(std::move(messenger)) {}

// Null answers false, which lets the indexed Transform pass on the result of its lookup without a
// test of its own.
bool TLayerTransformToolApply::IsLayerTransformable(const TPixelLayer* layer) {
  if (!layer || (layer->Style() != TLayerStyle::Pixel && layer->Style() != TLayerStyle::Text) ||
      layer->Pixel().Empty())
    return false;
  const TZTKColorFormat pixel = layer->Pixel().ColorFormat();
  if (pixel != TZTKColorFormat::RGBA8 && pixel != TZTKColorFormat::RGBA16)
    return false;
  return !layer->HasImpasto() || IsTransformColorFormat(layer->Impasto().ColorFormat());
}

bool TLayerTransformToolApply::IsValid(const TTransformValues& v, const TRect& bounds) {
  // The comparison is exact, so a position of (0.5, 0) with all else neutral already counts as a
  // transformation. The pivot is left out because it moves nothing without a turn, scale or skew.
  const bool identity = v.Skew == TFloatPoint{0, 0} && v.Scaling == TFloatPoint{1, 1} &&
                        v.Position == TFloatPoint{0, 0} && v.Angle == 0;
  return !identity && IsInvertibleTransform(v) && !bounds.IsEmpty();
}

bool TLayerTransformToolApply::IsValid(const TPixelLayer& layer) {
  const TTransformValues values = LayerTransformValuesOf(layer);
  TTransformBounds bounds;
  if (!ResultBounds(values, layer.GetNativeSize(), bounds))
    return false;
  // The 64-bit edges are clamped, not just cast: a Right of 3000000000 becomes 2147483647, where a
  // plain cast would wrap to -1294967296 and turn the rectangle inside out.
  const TRect rect{int32_t(std::clamp<int64_t>(bounds.Left, INT32_MIN, INT32_MAX)),
                   int32_t(std::clamp<int64_t>(bounds.Top, INT32_MIN, INT32_MAX)),
                   int32_t(std::clamp<int64_t>(bounds.Right, INT32_MIN, INT32_MAX)),
                   int32_t(std::clamp<int64_t>(bounds.Bottom, INT32_MIN, INT32_MAX))};
  return IsValid(values, rect);
}

bool TLayerTransformToolApply::ResultBounds(const TTransformValues& values, TSize size, TTransformBounds& bounds) {
  return TransformCoveredBounds(values, size, bounds);
}

TToolResult TLayerTransformToolApply::Transform(int32_t documentID, TPixelLayer& layer,
                                                TBitmapTransformQuality quality) {
  // When the bounds cannot be computed, the rectangle keeps its initial value; the indexed
  // overload then fails on the same values and answers Invalid.
  TTransformBounds b;
  TRect bounds;
  if (ResultBounds(LayerTransformValuesOf(layer), layer.GetNativeSize(), b))
    bounds = {int32_t(std::clamp<int64_t>(b.Left, INT32_MIN, INT32_MAX)),
              int32_t(std::clamp<int64_t>(b.Top, INT32_MIN, INT32_MAX)),
              int32_t(std::clamp<int64_t>(b.Right, INT32_MIN, INT32_MAX)),
              int32_t(std::clamp<int64_t>(b.Bottom, INT32_MIN, INT32_MAX))};
  const std::shared_ptr<IDocument> document = FDocuments->Get(documentID);
  const TDocumentData* data = document ? document->Data() : nullptr;
  const int32_t index = data ? data->Layer().IndexOf(layer.ID()) : -1;
  return Transform(documentID, index, LayerTransformValuesOf(layer), bounds, quality);
}

TToolResult TLayerTransformToolApply::Transform(int32_t documentID, int32_t layerIndex, const TTransformValues& values,
                                                const TRect& bounds, TBitmapTransformQuality quality) {
  const std::shared_ptr<IDocument> document = FDocuments->Get(documentID);
  TDocumentData* data = document ? document->Data() : nullptr;
  if (!data)
    return TToolResult::Invalid;
  // With 3 layers, index 3 or -1 gives null here, which IsLayerTransformable refuses below.
  TPixelLayer* layer = layerIndex >= 0 && layerIndex < data->Layer().Count() ? data->Layer().GetLayer(layerIndex)
                                                                               : nullptr;
  // The quality is compared as a number, so a value cast from outside the enumeration is refused
  // as well.
  if (!IsLayerTransformable(layer) || uint8_t(quality) > uint8_t(TBitmapTransformQuality::Linear) ||
      !IsValid(values, bounds))
    return TToolResult::Invalid;
  // The size of the result follows from the values alone: a recorded bounds may not decide it.
  TTransformBounds result;
  if (!ResultBounds(values, layer->GetNativeSize(), result))
    return TToolResult::Invalid;
  if (result.Width() != bounds.Width() || result.Height() != bounds.Height())
    LayerTransformApplyLog::Info("Recorded bounds %lld x %lld ignored for the computed %lld x %lld", int64_t(bounds.Width()),
              int64_t(bounds.Height()), int64_t(result.Width()), int64_t(result.Height()));
  constexpr int64_t maxSide = std::numeric_limits<int32_t>::max();
  // The limits are tested in 64 bits before the casts: a width of 4294967297 would become 1 as an
  // int32_t and reach IsSizeOk as a tiny bitmap.
  if (result.Width() <= 0 || result.Height() <= 0 || result.Width() > maxSide || result.Height() > maxSide ||
      !FCheck->IsSizeOk(int32_t(result.Width()), int32_t(result.Height())))
    return TToolResult::SizeUnsupported;
  // Pixels and impasto each need a bitmap of the result's size. At 4000 x 3000, RGBA8 pixels take
  // 48000000 bytes, and the impasto's share comes on top.
  int64_t required = LayerTransformBitmapBytes(result.Width(), result.Height(), layer->Pixel().ColorFormat());
  if (layer->HasImpasto())
    required += LayerTransformBitmapBytes(result.Width(), result.Height(), layer->Impasto().ColorFormat());
  if (!FCheck->IsMemoryOk(TCheckMemory::Virtual, required))
    return TToolResult::NotEnoughMemory;
  // The scope is made before the first change and published after the last; an exception from
  // Execute skips Publish.
  TDocumentChangesScope changes(document, FMessenger);
  Execute(*data, *layer, layerIndex, values, bounds, quality);
  changes.Publish();
  return TToolResult::Ok;
}

void TLayerTransformToolApply::Execute(TDocumentData& data, TPixelLayer& layer, int32_t layerIndex,
                                       const TTransformValues& values, const TRect& bounds,
                                       TBitmapTransformQuality quality) {
  // Declared first and so destroyed last, after the history entry and the bracket below. The name
  // progress inside the lambda means the captured shared service, not this object.
  const TToolProgress progress(*FProgress, *FLocalization, 100);
  // With impasto a reported 80 percent is passed on as 40, without it as 80.
  const double factor = layer.HasImpasto() ? 0.5 : 1.0;
  const TProcessProgressEvent onProgress = [progress = FProgress, factor](uint8_t percent) {
    progress->Update(RoundToInt32(percent * factor));
  };
  bool done = false;
  {
    // The entry is declared after the bracket, so at the closing brace the history entry ends
    // first and the update bracket after it.
    const TZTKUpdateBracket update(data.Data());
    const TLayerTransformHistoryEntry entry(data, layer, *FLocalization);
    data.Events().Add(std::make_shared<TLayerTransformToolEventsItem>(layerIndex, values.Skew, values.Scaling,
                                                                      values.Pivot, values.Position, values.Angle,
                                                                      bounds, quality));
    // Must come after the entry, whose constructor pushes the selection drop first.
    data.Selection().ReleaseMask();
    // The class alone does not tell: a text layer converted earlier is still a TTextLayer object
    // but has the Pixel style, and needs no second conversion.
    if (auto* text = dynamic_cast<TTextLayer*>(&layer); text && text->Style() == TLayerStyle::Text)
      text->ConvertTo(TLayerStyle::Pixel);
    // The old area has to be reported before the bake, because Bounds() no longer describes it
    // afterwards.
    layer.PixelsChanged(layer.Bounds());
    layer.SetApplyTransformation(false);
    done = TransformLayer(&layer, values.Skew, values.Scaling, values.Pivot, values.Position, values.Angle, quality,
                          onProgress);
    // The pixels carry the transformation now: no stale value may act on the layer again.
    layer.ResetTransformation();
    // Reads the size of the new bitmap, so it must follow TransformLayer. Casting before the
    // division keeps the half: 301 x 200 pixels give (150.5, 100).
    layer.SetPivotPoint({float(layer.Pixel().Width()) / 2, float(layer.Pixel().Height()) / 2});
    layer.PixelsChanged();
  }
  if (done)
    data.SetModified(true);
}
