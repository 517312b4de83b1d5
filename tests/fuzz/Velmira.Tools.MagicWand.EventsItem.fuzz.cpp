// A recorded magic wand click replayed from damaged or hostile bytes: whatever the point, mode,
// sample size, tolerance and flags, the replay refuses it without a history entry or event
// item, or leaves a document whose change undoes to the selection before and redoes.

#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.FuzzEngine.h"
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
  auto document = std::make_shared<TDataDocument>(
      1, std::make_unique<TDocumentData>(QString(), 48, 32, 72, TZTKColorMode::RGB8, QStringLiteral("New"), 8, false,
                                         QString()));
  TDocumentData& data = *document->Data();
  data.Layer().NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
  data.Layer().NewPixel(QStringLiteral("Stripes"), 40, 40, TZTKColorFormat::RGBA8, TColorRGBA8{0, 0, 0, 0}, 100,
                        TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
  TPixelLayer& layer = *data.Layer().Active();
  layer.SetLocation({-4, -4, 36, 36});
  TZTKBitmapHelper helper(layer.Pixel());
  for (int32_t x = 0; x < 40; x += 5)
    helper.FillRect(x, 0, x + 3, 40, TColorRGBA8{uint8_t(x * 6), 90, 200, uint8_t(x * 6)});
  if (group)
    data.Layer().NewGroup(QStringLiteral("Group"), TLayerColor::Default(), false, -1);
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
