// A recorded shape replayed from damaged or hostile bytes: whatever the layer, rectangle, shape,
// options, custom shape id and colour, the replay refuses it without a history entry or event
// item, or leaves a change (a new layer included) that undoes bit for bit.

#include "tests/support/Velmira.FuzzEngine.h"
#include "tests/support/Velmira.FuzzLayerReplay.h"
#include "tests/support/Velmira.FuzzSelectionReplay.h"
#include "tests/support/Velmira.QuietServices.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tools/Velmira.Tools.Shape.EventsExecutor.h"
#include "tools/Velmira.Tools.Shape.EventsItem.h"

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  StartFuzzEngine();
  static const bool registered = [] {
    RegisterShapeToolEventsItem();
    return true;
  }();
  (void)registered;
  const std::shared_ptr<TEventsItem> item = LoadFuzzEventsItem(ToolEventsKey(TToolEventsID::Shape), data, size);
  if (!item)
    return 0;

  auto documents = std::make_shared<TDataDocuments>();
  const std::shared_ptr<TDataDocument> document = StripedFuzzDocument();
  TDocumentData& documentData = *document->Data();
  if (size % 3 == 1)
    documentData.Selection().CreateMask({4, 4, 20, 20}, ZTKChannel16Full / 2);
  documents->Documents.push_back(document);
  ExpectLayerReplayUndoes(documentData, [&] {
    TShapeToolEventsExecutor(documents, std::make_shared<TFuzzCheck>(), std::make_shared<TQuietProgress>(),
                             std::make_shared<TStandInLocalization>(), std::make_shared<TTestMessenger>(), nullptr)
        .Execute(item);
  });
  return 0;
}
