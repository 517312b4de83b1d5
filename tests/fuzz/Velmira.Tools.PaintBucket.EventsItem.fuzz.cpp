// A recorded paint bucket fill or gradient replayed from damaged or hostile bytes: whatever the
// layer, point or line, opacity, tolerance, source, colours and gradient id, the replay refuses
// it without a history entry or event item, or leaves a layer whose change undoes bit for bit.

#include "core/Velmira.StandardResources.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"
#include "presets/Velmira.GradientLibrary.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.FuzzEngine.h"
#include "tests/support/Velmira.FuzzSelectionReplay.h"
#include "tests/support/Velmira.QuietServices.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tools/Velmira.Tools.Gradient.EventsExecutor.h"
#include "tools/Velmira.Tools.Gradient.EventsItem.h"
#include "tools/Velmira.Tools.PaintBucket.EventsExecutor.h"
#include "tools/Velmira.Tools.PaintBucket.EventsItem.h"

#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// A white background under a striped layer that reaches past the document's top left.
std::shared_ptr<TDataDocument> BucketDocument() {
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

// Every layer's bitmap bytes and place.
std::vector<std::vector<uint8_t>> LayerStates(TDocumentData& data) {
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

// A library holding one plain gradient under the id the seeds name.
std::shared_ptr<IGradientLibrary> BucketGradients() {
  static QTemporaryDir folder;
  static const std::shared_ptr<TGradientLibrary> library = [] {
    auto made = std::make_shared<TGradientLibrary>(
        std::make_shared<TStandardResources>(), std::make_shared<TTestMessenger>(), nullptr,
        std::make_shared<TStandInLocalization>(),
        TPresetFileFolders{folder.filePath(QStringLiteral("Standard")), folder.filePath(QStringLiteral("User"))});
    TGradientData gradient = TGradientData::Create(TGradientType::Radial, 0, TGradientBlendMode::Plain);
    TGradientDataSegment segment;
    segment.Right = 1;
    segment.Middle = 0.5f;
    segment.RightColor = TGradientColor::Create(1, 1, 1, 1);
    gradient.Segments = {segment};
    made->AddItem(QUuid(QStringLiteral("{00112233-4455-6677-8899-aabbccddeeff}")), QStringLiteral("Fuzz"), gradient);
    return made;
  }();
  return library;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  StartFuzzEngine();
  static const bool registered = [] {
    RegisterPaintBucketToolEventsItem();
    RegisterGradientToolEventsItem();
    return true;
  }();
  (void)registered;
  const bool gradient = size % 2 == 1;
  const std::shared_ptr<TEventsItem> item =
      LoadFuzzEventsItem(ToolEventsKey(gradient ? TToolEventsID::Gradient : TToolEventsID::PaintBucket), data, size);
  if (!item)
    return 0;

  auto documents = std::make_shared<TDataDocuments>();
  const std::shared_ptr<TDataDocument> document = BucketDocument();
  TDocumentData& documentData = *document->Data();
  if (size % 3 == 1)
    documentData.Selection().CreateMask({4, 4, 20, 20}, ZTKChannel16Full / 2);
  documents->Documents.push_back(document);
  const auto check = std::make_shared<TFuzzCheck>();
  const auto progress = std::make_shared<TQuietProgress>();
  const auto localization = std::make_shared<TStandInLocalization>();
  const auto messenger = std::make_shared<TTestMessenger>();
  const std::vector<std::vector<uint8_t>> before = LayerStates(documentData);
  const int32_t entries = documentData.History().EntryCount();
  const int32_t events = documentData.Events().Count();
  if (gradient)
    TGradientToolEventsExecutor(documents, check, progress, localization, messenger, BucketGradients()).Execute(item);
  else
    TPaintBucketToolEventsExecutor(documents, check, progress, localization, messenger, BucketGradients())
        .Execute(item);
  const bool changed = documentData.History().EntryCount() > entries;
  if (changed != (documentData.Events().Count() > events))
    std::abort();
  if (!changed) {
    if (LayerStates(documentData) != before)
      std::abort();
    return 0;
  }
  THistoryItemRestoreOptions options;
  documentData.History().StepBack(options);
  if (LayerStates(documentData) != before)
    std::abort();
  return 0;
}
