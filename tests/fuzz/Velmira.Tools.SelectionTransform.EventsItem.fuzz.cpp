// A recorded selection transformation replayed from damaged or hostile bytes: whatever the
// values and the bounds, the replay refuses it or leaves a selection whose transformation
// undoes to the mask and place before and redoes.

#include "document/Core.History.Item.h"
#include "tests/support/Velmira.DocumentSnapshot.h"
#include "tests/support/Velmira.FuzzEngine.h"
#include "tests/support/Velmira.FuzzEventsItem.h"
#include "tests/support/Velmira.QuietServices.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tools/transform/Velmira.Tools.SelectionTransform.EventsExecutor.h"
#include "tools/transform/Velmira.Tools.SelectionTransform.EventsItem.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// Presence is kept apart from place and mask, so losing the selection counts as a change in its
// own right.
struct TFuzzSelectionState {
  bool Present = false;
  // Kept unrounded, so undo and redo must bring back the fractions of the place too.
  TFloatRect Location;
  TBitmapState Mask;
  bool operator==(const TFuzzSelectionState&) const = default;
};

TFuzzSelectionState SelectionState(const TDocumentData& data) {
  return {data.Selection().IsPresent(), data.Selection().Location(), StateOf(data.Selection().Mask())};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  StartFuzzEngine();
  static const bool registered = [] {
    RegisterSelectionTransformToolEventsItem();
    return true;
  }();
  (void)registered;
  // The item type must be registered before this call, which looks it up by its key.
  const std::shared_ptr<TEventsItem> item =
      FuzzedEventsItem(ToolEventsKey(TToolEventsID::SelectionTransform), data, size);
  if (!item)
    return 0;
  auto documents = std::make_shared<TDataDocuments>();
  const std::shared_ptr<TDataDocument> document = OpenFuzzDocument(*documents);
  TDocumentData& documentData = *document->Data();
  // An item with a negative pivot replays on no selection at all.
  const auto* typed = dynamic_cast<const TSelectionTransformToolEventsItem*>(item.get());
  // Written as "not below zero", so a pivot that is not a number still gets a mask: -1 gives none,
  // while 0 and NaN do. An item of another type gets none either. The mask is 16 by 12 at half
  // strength.
  if (typed && !(typed->Pivot().X < 0))
    documentData.Selection().CreateMask(TRect{5, 6, 21, 18}, ZTKChannel16Full / 2);
  // Taken once the mask exists or has been left out, so undo is measured against what the replay
  // really started from.
  const TFuzzSelectionState before = SelectionState(documentData);
  TSelectionTransformToolEventsExecutor executor(documents, std::make_shared<TFuzzCheck>(),
                                                 std::make_shared<TQuietProgress>(),
                                                 std::make_shared<TStandInLocalization>(),
                                                 std::make_shared<TTestMessenger>());
  const int32_t entries = documentData.History().EntryCount();
  executor.Execute(item);
  if (documentData.History().EntryCount() > entries) {
    // Never larger than the memory check lets through.
    const TZTKBitmap& mask = documentData.Selection().Mask();
    // Counts two bytes for each mask pixel against 64 MiB, in 64 bits so the product can't wrap at
    // 32. A mask of 8192 by 4096 comes to exactly 67108864 bytes and already fails; 8191 by 4096
    // passes.
    if (int64_t(mask.Width()) * mask.Height() * 2 >= (int64_t(64) << 20))
      std::abort();
    // Must be recorded before stepping back, as it is what the redo is compared with.
    const TFuzzSelectionState after = SelectionState(documentData);
    THistoryItemRestoreOptions options;
    documentData.History().StepBack(options);
    if (!(SelectionState(documentData) == before))
      std::abort();
    documentData.History().StepForward(options);
    if (!(SelectionState(documentData) == after))
      std::abort();
  } else if (!(SelectionState(documentData) == before)) {
    // Without a new entry there is nothing to undo, so the selection must be just as it was,
    // whatever the reason the replay added none.
    std::abort();
  }
  return 0;
}
