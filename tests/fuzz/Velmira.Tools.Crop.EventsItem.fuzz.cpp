// A recorded crop replayed from damaged or hostile bytes: whatever the rectangle and the fill
// colour, the replay refuses it or leaves a document whose crop undoes to the state before and
// redoes.

#include "tests/support/Velmira.FuzzEngine.h"
#include "tests/support/Velmira.FuzzEventsItem.h"
#include "tests/support/Velmira.QuietServices.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tools/crop/Velmira.Tools.Crop.EventsExecutor.h"
#include "tools/crop/Velmira.Tools.Crop.EventsItem.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  StartFuzzEngine();
  static const bool registered = [] {
    RegisterCropToolEventsItem();
    return true;
  }();
  (void)registered;
  const std::shared_ptr<TEventsItem> item = FuzzedEventsItem(ToolEventsKey(TToolEventsID::Crop), data, size);
  if (!item)
    return 0;
  auto documents = std::make_shared<TDataDocuments>();
  const std::shared_ptr<TDataDocument> document = OpenFuzzDocument(*documents);
  TDocumentData& documentData = *document->Data();
  if (size % 2 == 1)
    documentData.Selection().CreateMask({4, 4, 20, 20}, ZTKChannel16Full);
  documentData.Grid().AddGuide(30, TZTKGuideOrientation::Vertical);
  TCropToolEventsExecutor executor(documents, std::make_shared<TFuzzCheck>(), std::make_shared<TQuietProgress>(),
                                   std::make_shared<TStandInLocalization>(), std::make_shared<TTestMessenger>());
  const int32_t entries = documentData.History().EntryCount();
  executor.Execute(item);
  // The crop keeps only what lay on the canvas.
  if (documentData.Width() < 2 || documentData.Width() > 48 || documentData.Height() < 2 || documentData.Height() > 32)
    std::abort();
  if (documentData.History().EntryCount() > entries) {
    THistoryItemRestoreOptions options;
    documentData.History().StepBack(options);
    if (documentData.Width() != 48 || documentData.Height() != 32 || documentData.Grid().GetGuide(0).Position != 30)
      std::abort();
    documentData.History().StepForward(options);
  }
  return 0;
}
