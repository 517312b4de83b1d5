// A recorded magic wand click replayed from damaged or hostile bytes: whatever the point, mode,
// sample size, tolerance and flags, the replay refuses it without a history entry or event
// item, or leaves a document whose change undoes to the selection before and redoes.

#include "document/Core.DocumentData.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.FuzzEngine.h"
#include "tests/support/Velmira.FuzzLayerReplay.h"
#include "tests/support/Velmira.FuzzSelectionReplay.h"
#include "tests/support/Velmira.QuietServices.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tools/magicwand/Velmira.Tools.MagicWand.Create.EventsExecutor.h"
#include "tools/magicwand/Velmira.Tools.MagicWand.Create.EventsItem.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// A white background under a striped layer that reaches past the document's top left, or a
// group on top when group is set.
std::shared_ptr<TDataDocument> StripedDocument(bool group) {
  std::shared_ptr<TDataDocument> document = StripedFuzzDocument();
  if (group)
    document->Data()->Layer().NewGroup(QStringLiteral("Group"), TLayerColor::Default(), false, -1);
  return document;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  StartFuzzEngine();
  static const bool registered = [] {
    RegisterMagicWandToolCreateEventsItem();
    return true;
  }();
  (void)registered;
  const std::shared_ptr<TEventsItem> item = LoadFuzzEventsItem(ToolEventsKey(TToolEventsID::MagicWandCreate), data, size);
  if (!item)
    return 0;

  auto documents = std::make_shared<TDataDocuments>();
  const std::shared_ptr<TDataDocument> document = StripedDocument(size % 3 == 2);
  TDocumentData& documentData = *document->Data();
  if (size % 2 == 1)
    documentData.Selection().CreateMask({4, 4, 20, 20}, ZTKChannel16Full);
  documents->Documents.push_back(document);
  TMagicWandToolCreateEventsExecutor executor(documents, std::make_shared<TFuzzCheck>(),
                                              std::make_shared<TQuietProgress>(),
                                              std::make_shared<TStandInLocalization>(),
                                              std::make_shared<TTestMessenger>());
  ExpectReplayUndoes(documentData, [&] { executor.Execute(item); }, {4, 4, 20, 20});
  return 0;
}
