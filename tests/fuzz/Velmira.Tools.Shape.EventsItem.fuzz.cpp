// A recorded shape replayed from damaged or hostile bytes: whatever the layer, rectangle, shape,
// options, custom shape id and colour, the replay refuses it without a history entry or event
// item, or leaves a change (a new layer included) that undoes bit for bit.

#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.FuzzEngine.h"
#include "tests/support/Velmira.FuzzSelectionReplay.h"
#include "tests/support/Velmira.QuietServices.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tools/Velmira.Tools.Shape.EventsExecutor.h"
#include "tools/Velmira.Tools.Shape.EventsItem.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// A white background under a striped layer that reaches past the document's top left.
std::shared_ptr<TDataDocument> ShapeFuzzDocument() {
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
  return document;
}

// The layer count, then every layer's bitmap bytes and place.
std::vector<std::vector<uint8_t>> ShapeFuzzStates(TDocumentData& data) {
  std::vector<std::vector<uint8_t>> states;
  for (int32_t i = 0; i < data.Layer().Count(); ++i) {
    TZTKBitmap& bitmap = data.Layer().GetLayer(i)->Pixel();
    std::vector<uint8_t> bytes(size_t(bitmap.Width()) * size_t(bitmap.Height()) * size_t(bitmap.Bpp()));
    if (!bytes.empty())
      TZTKBitmapHelper(bitmap).ReadRect(0, 0, bitmap.Width(), bitmap.Height(), bytes.data());
    const TRect place = data.Layer().GetLayer(i)->Bounds();
    const int32_t values[4] = {place.Left, place.Top, place.Right, place.Bottom};
    bytes.insert(bytes.end(), reinterpret_cast<const uint8_t*>(values), reinterpret_cast<const uint8_t*>(values + 4));
    states.push_back(std::move(bytes));
  }
  return states;
}

}  // namespace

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
  const std::shared_ptr<TDataDocument> document = ShapeFuzzDocument();
  TDocumentData& documentData = *document->Data();
  if (size % 3 == 1)
    documentData.Selection().CreateMask({4, 4, 20, 20}, ZTKChannel16Full / 2);
  documents->Documents.push_back(document);
  const std::vector<std::vector<uint8_t>> before = ShapeFuzzStates(documentData);
  const int32_t entries = documentData.History().EntryCount();
  const int32_t events = documentData.Events().Count();
  TShapeToolEventsExecutor(documents, std::make_shared<TFuzzCheck>(), std::make_shared<TQuietProgress>(),
                           std::make_shared<TStandInLocalization>(), std::make_shared<TTestMessenger>(), nullptr)
      .Execute(item);
  const bool changed = documentData.History().EntryCount() > entries;
  if (changed != (documentData.Events().Count() > events))
    std::abort();
  if (!changed) {
    if (ShapeFuzzStates(documentData) != before)
      std::abort();
    return 0;
  }
  THistoryItemRestoreOptions options;
  documentData.History().StepBack(options);
  if (ShapeFuzzStates(documentData) != before)
    std::abort();
  return 0;
}
