/*
 * Turns a set of transformation values into one undoable, recorded change of a document's
 * selection mask. Both Transform overloads end in the one taking values and bounds, which does all
 * its refusing before Execute touches the document. Execute then nests its steps: progress
 * display, update bracket, history entry, event item, resampling, new location. The object keeps
 * only shared services and no state between calls; what a run needs comes in as arguments.
 */
#include "tools/transform/Velmira.Tools.SelectionTransform.Apply.h"

#include "core/Core.Logging.h"
#include "document/Core.DocumentData.ChangesScope.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.SelectionData.h"
#include "document/Core.History.Item.h"
#include "engine/ZTK.UpdateBracket.h"
#include "engine/base/ZTK.Rounding.h"
#include "tools/Velmira.Tools.Base.Progress.h"
#include "tools/transform/Velmira.Tools.SelectionTransform.EventsItem.h"
#include "tools/transform/Velmira.Tools.SelectionTransform.Transformation.h"

#include <limits>
#include <utility>

using SelectionTransformApplyLog = TLog<TSelectionTransformToolApply>;

namespace {

// The apply's history entry while it lives, closed on every path.
class TSelectionTransformHistoryEntry {
public:
  // Both pushes must happen before the mask is resampled, because they hand the entry the active
  // layer and selection data as they are at that moment.
  TSelectionTransformHistoryEntry(TDocumentData& data, const ILocalization& localization)
      : FHistory(data.History()),
        FItem(FHistory.BeginAdd(localization.TranslateText(QStringLiteral("Transform selection")),
                                THistoryEntryKind::TransformTool)) {
    // Refused (another entry open): the apply goes unrecorded rather than into that entry.
    if (!FItem)
      return;
    try {
      FItem->ActiveLayer().Push(data);
      FItem->SelectionData().Push(data);
    } catch (...) {
      // A constructor that throws gets no destructor call, so the entry just begun has to be ended
      // here or it would stay open.
      FHistory.EndAdd();
      throw;
    }
  }
  ~TSelectionTransformHistoryEntry() {
    // A null FItem means BeginAdd refused, and ending then would close an entry that somebody else
    // began.
    if (FItem)
      FHistory.EndAdd();
  }
  // A copy would call EndAdd a second time for a single BeginAdd.
  TSelectionTransformHistoryEntry(const TSelectionTransformHistoryEntry&) = delete;
  TSelectionTransformHistoryEntry& operator=(const TSelectionTransformHistoryEntry&) = delete;

private:
  THistory& FHistory;
  THistoryItem* FItem;
};

}  // namespace

TSelectionTransformToolApply::TSelectionTransformToolApply(std::shared_ptr<IDocuments> documents,
                                                           std::shared_ptr<ICheck> check,
                                                           std::shared_ptr<ILocalization> localization,
                                                           std::shared_ptr<IProgress> progress,
                                                           std::shared_ptr<IMessenger> messenger)
    : FDocuments(std::move(documents)), FCheck(std::move(check)), FLocalization(std::move(localization)),
      FProgress(std::move(progress)), FMessenger(std::move(messenger)) {}

bool TSelectionTransformToolApply::IsValid(const TTransformValues& v, const TRect& bounds) {
  // With no skew, scaling, rotation or shift the pivot has no influence, so it is left out. The
  // comparison is exact: an angle of 360 is not 0 and so counts as a change.
  const bool identity = v.Skew == TFloatPoint{0, 0} && v.Scaling == TFloatPoint{1, 1} &&
                        v.Position == TFloatPoint{0, 0} && v.Angle == 0;
  return !identity && IsInvertibleTransform(v) && !bounds.IsEmpty();
}

bool TSelectionTransformToolApply::IsValid(const TSelectionTransformToolSelection& selection) {
  return IsValid(selection.Values(), selection.TransformedBounds);
}

TToolResult TSelectionTransformToolApply::Transform(int32_t documentID,
                                                    const TSelectionTransformToolSelection& selection,
                                                    TBitmapTransformQuality quality) {
  return Transform(documentID, selection.Values(), selection.TransformedBounds, quality);
}

TToolResult TSelectionTransformToolApply::Transform(int32_t documentID, const TTransformValues& values,
                                                    const TRect& bounds, TBitmapTransformQuality quality) {
  // The shared pointer is held to the end of the call because data is only a raw pointer obtained
  // from it.
  const std::shared_ptr<IDocument> document = FDocuments->Get(documentID);
  TDocumentData* data = document ? document->Data() : nullptr;
  // The order matters: data is tested before its selection is read. The quality may come from a
  // recorded item, so its number is checked against Linear, the highest one accepted.
  if (!data || !data->Selection().IsPresent() || uint8_t(quality) > uint8_t(TBitmapTransformQuality::Linear) ||
      !IsValid(values, bounds))
    return TToolResult::Invalid;
  const TZTKBitmap& mask = data->Selection().Mask();
  // The size of the result follows from the values and the mask alone: a recorded bounds may
  // not decide it.
  TTransformBounds result;
  if (!TransformCoveredBounds(values, {mask.Width(), mask.Height()}, result))
    return TToolResult::Invalid;
  // Only the sizes are compared, not the positions. Given 100 x 50 and a computed 120 x 50, the
  // line is logged and the checks go on with 120 x 50, while the event item added later still gets
  // the 100 x 50 it was handed.
  if (result.Width() != bounds.Width() || result.Height() != bounds.Height())
    SelectionTransformApplyLog::Info("Recorded bounds %lld x %lld ignored for the computed %lld x %lld",
                                     int64_t(bounds.Width()), int64_t(bounds.Height()), int64_t(result.Width()),
                                     int64_t(result.Height()));
  // The sides are compared before they are narrowed for IsSizeOk: a side of 4294967297 cast to
  // int32_t would come out as 1 and pass.
  constexpr int64_t maxSide = std::numeric_limits<int32_t>::max();
  if (result.Width() <= 0 || result.Height() <= 0 || result.Width() > maxSide || result.Height() > maxSide ||
      !FCheck->IsSizeOk(int32_t(result.Width()), int32_t(result.Height())))
    return TToolResult::SizeUnsupported;
  // The mask's own pixel format sets the amount: 2000 x 1000 at one byte a pixel asks for
  // 2,000,000 bytes.
  if (!FCheck->IsMemoryOk(TCheckMemory::Virtual, result.Width() * result.Height() * BytesPerPixel(mask.ColorFormat())))
    return TToolResult::NotEnoughMemory;
  TDocumentChangesScope changes(document, FMessenger);
  Execute(*data, values, bounds, quality);
  // Not reached when Execute throws, so the explicit publish follows only a run that returned.
  changes.Publish();
  return TToolResult::Ok;
}

void TSelectionTransformToolApply::Execute(TDocumentData& data, const TTransformValues& values, const TRect& bounds,
                                           TBitmapTransformQuality quality) {
  const TToolProgress progress(*FProgress, *FLocalization, 100);
  // The callback keeps its own reference to the progress service; the captured name hides the
  // display object declared above.
  const TProcessProgressEvent onProgress = [progress = FProgress](uint8_t percent) { progress->Update(percent); };
  bool done = false;
  {
    // Locals are destroyed in reverse, so leaving this block ends the history entry first and the
    // update bracket second, both before the document is marked modified.
    TZTKSelection& selection = data.Data().Selection();
    const TZTKUpdateBracket update(selection);
    const TSelectionTransformHistoryEntry entry(data, *FLocalization);
    data.Events().Add(std::make_shared<TSelectionTransformToolEventsItem>(
        values.Skew, values.Scaling, values.Pivot, values.Position, values.Angle, bounds, quality));
    TFloatRect location = selection.Location();
    try {
      done = TransformMask(selection.Mask(), location, values, quality, onProgress);
    } catch (...) {
      // The location is written back on this path too, so the selection ends with the value the
      // resampling left in it, whether it returned or threw.
      selection.SetLocation(location);
      throw;
    }
    selection.SetLocation(location);
    // The mask notice and the modified flag depend on done, but the location was set in either
    // case, so the change is recorded in both.
    if (done)
      selection.MaskChanged();
    data.Changes().Record(TDocumentChange::Selection);
  }
  if (done)
    data.SetModified(true);
}
