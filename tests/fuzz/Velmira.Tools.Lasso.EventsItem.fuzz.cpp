// A recorded lasso replayed from damaged or hostile bytes: whatever the points (any count, a
// short tail, coordinates near the ends of the 32-bit range), mode, feather and edge, the replay
// refuses it without a history entry or event item, or leaves a document whose change undoes
// to the selection before and redoes.

#include "document/Core.DocumentData.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.FuzzEngine.h"
#include "tests/support/Velmira.FuzzSelectionReplay.h"
#include "tests/support/Velmira.QuietServices.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tools/Velmira.Tools.Helpers.h"
#include "tools/lasso/Velmira.Tools.Lasso.Create.EventsExecutor.h"
#include "tools/lasso/Velmira.Tools.Lasso.Create.EventsItem.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  StartFuzzEngine();
  static const bool registered = [] {
    RegisterLassoToolCreateEventsItem();
    return true;
  }();
  (void)registered;
  const std::shared_ptr<TEventsItem> item = LoadFuzzEventsItem(ToolEventsKey(TToolEventsID::LassoCreate), data, size);
  if (!item)
    return 0;
  const auto& lasso = static_cast<const TLassoToolCreateEventsItem&>(*item);
  // Correct but slow: wide feathers over large masks (sides beyond 25000 are refused anyway).
  const TRect bounds = PointsBoundingRect(lasso.Points());
  const int64_t width = int64_t(bounds.Right) - bounds.Left, height = int64_t(bounds.Bottom) - bounds.Top;
  if (lasso.Feather() > 0 && width <= 25000 && height <= 25000 && width * height > (int64_t(1) << 16))
    return 0;

  auto documents = std::make_shared<TDataDocuments>();
  TDocumentData& documentData = OpenFuzzDocument(*documents, size % 2 == 1 ? TRect{4, 4, 20, 20} : TRect{});
  TLassoToolCreateEventsExecutor executor(documents, std::make_shared<TFuzzCheck>(), std::make_shared<TQuietProgress>(),
                                          std::make_shared<TStandInLocalization>(),
                                          std::make_shared<TTestMessenger>());
  ExpectReplayUndoes(documentData,
                     [&] {
                       if (!executor.Execute(item))
                         std::abort();
                     },
                     {4, 4, 20, 20});
  return 0;
}
