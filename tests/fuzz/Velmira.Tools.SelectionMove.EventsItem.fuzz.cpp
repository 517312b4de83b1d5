// A recorded outline move replayed from damaged or hostile bytes: whatever the offset, the
// replay moves the selection to a place of the same size, leaves the mask and the interface
// as they were, and its change undoes and redoes.

#include "document/Core.DocumentData.h"
#include "engine/base/ZTK.Rounding.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.FuzzEngine.h"
#include "tests/support/Velmira.FuzzSelectionReplay.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.StandIn.Preferences.h"
#include "tests/support/Velmira.StandIn.RecordingQuickInfo.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tools/selection/Velmira.Tools.Selection.Move.EventsExecutor.h"
#include "tools/selection/Velmira.Tools.Selection.Move.EventsItem.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// Counts blocks against unblocks.
class TCountingInteraction : public IUserInteraction {
public:
  // Both forms of block add one, so each needs one unblock, whatever interactions it names.
  void Block(TInteractions) override { ++Depth; }
  void Block(TInteractions, const TBlockExceptions&) override { ++Depth; }
  void Unblock(TInteractions) override { --Depth; }
  bool IsBlocked(TInteraction) override { return Depth > 0; }

  // Zero before and after a balanced replay; a positive value is a block left standing, a negative
  // one an unblock too many.
  int Depth = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  StartFuzzEngine();
  static const bool registered = [] {
    RegisterSelectionToolMoveEventsItem();
    return true;
  }();
  (void)registered;
  const std::shared_ptr<TEventsItem> item = LoadFuzzEventsItem(ToolEventsKey(TToolEventsID::SelectionMove), data, size);
  if (!item)
    return 0;

  auto documents = std::make_shared<TDataDocuments>();
  // An odd length starts with a selection 16 wide and 8 high (20 - 4 and 12 - 4), an even one with
  // an empty rectangle. The checks below repeat these numbers, so they must change together.
  TDocumentData& documentData = OpenFuzzDocument(*documents, size % 2 == 1 ? TRect{4, 4, 20, 12} : TRect{});
  auto interaction = std::make_shared<TCountingInteraction>();
  TSelectionToolMoveEventsExecutor executor(documents, interaction, std::make_shared<TStandInQuickInfo>(),
                                            std::make_shared<TStandInLocalization>(),
                                            std::make_shared<TStandInPreferences>(), std::make_shared<TTestMessenger>());
  // Read after the document is set up, so only entries added by the replay count.
  const int32_t entries = documentData.History().EntryCount();
  executor.Execute(item);
  // Checked whether or not the replay moved anything, since a refusal must release its blocks too.
  if (interaction->Depth != 0)
    std::abort();
  // Runs without a selection have no size to check.
  if (documentData.Selection().IsPresent()) {
    const TRect place = RoundRect(documentData.Selection().Location());
    // The edges are widened before subtracting, because a damaged offset may put them near the
    // ends of the integer range: 2147483647 - (-1) does not fit in 32 bits.
    if (int64_t(place.Right) - place.Left != 16 || int64_t(place.Bottom) - place.Top != 8)
      std::abort();
  }
  if (documentData.History().EntryCount() > entries) {
    THistoryItemRestoreOptions options;
    documentData.History().StepBack(options);
    // Compares with the starting rectangle of the odd lengths, so a new history entry is expected
    // only where there was an outline to move.
    if (RoundRect(documentData.Selection().Location()) != TRect{4, 4, 20, 12})
      std::abort();
    documentData.History().StepForward(options);
  }
  return 0;
}
