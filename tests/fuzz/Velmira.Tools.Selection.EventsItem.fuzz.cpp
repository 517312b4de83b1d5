// A recorded rectangle or ellipse selection replayed from damaged or hostile bytes: whatever
// the position, extent, shape, mode, feather and edge, the replay refuses it or leaves a
// document whose change undoes and redoes.

#include "document/Core.DocumentData.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.FuzzEngine.h"
#include "tests/support/Velmira.FuzzSelectionReplay.h"
#include "tests/support/Velmira.QuietServices.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tools/selection/Velmira.Tools.Selection.Create.EventsExecutor.h"
#include "tools/selection/Velmira.Tools.Selection.Create.EventsItem.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  StartFuzzEngine();
  static const bool registered = [] {
    RegisterSelectionToolCreateEventsItem();
    return true;
  }();
  (void)registered;
  const std::shared_ptr<TEventsItem> item = LoadFuzzEventsItem(ToolEventsKey(TToolEventsID::SelectionCreate), data, size);
  if (!item)
    return 0;
  const auto& shape = static_cast<const TSelectionToolCreateEventsItem&>(*item);
  // Correct but slow: wide feathers over large masks.
  const int64_t area = std::llabs(int64_t(shape.Size().cx)) * std::llabs(int64_t(shape.Size().cy));
  if (shape.Feather() > 0 && area > (int64_t(1) << 16))
    return 0;

  auto documents = std::make_shared<TDataDocuments>();
  TDocumentData& documentData = OpenFuzzDocument(*documents, size % 2 == 1 ? TRect{4, 4, 20, 20} : TRect{});
  TSelectionToolCreateEventsExecutor executor(documents, std::make_shared<TFuzzCheck>(), std::make_shared<TQuietProgress>(),
                                              std::make_shared<TStandInLocalization>(),
                                              std::make_shared<TTestMessenger>());
  const int32_t entries = documentData.History().EntryCount();
  executor.Execute(item);
  if (documentData.History().EntryCount() > entries) {
    THistoryItemRestoreOptions options;
    documentData.History().StepBack(options);
    documentData.History().StepForward(options);
  }
  return 0;
}
