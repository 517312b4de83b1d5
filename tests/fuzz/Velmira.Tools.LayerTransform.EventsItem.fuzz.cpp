// A recorded layer transformation replayed from damaged or hostile bytes: whatever the values,
// the bounds and the layer index, the replay refuses it or leaves a layer whose transformation
// undoes to the pixels and place before and redoes.

#include "engine/ZTK.BitmapHelper.h"
#include "tests/support/Velmira.FuzzEngine.h"
#include "tests/support/Velmira.FuzzEventsItem.h"
#include "tests/support/Velmira.QuietServices.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tools/transform/Velmira.Tools.LayerTransform.EventsExecutor.h"
#include "tools/transform/Velmira.Tools.LayerTransform.EventsItem.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// A layer's place and pixels copied out for comparison. Equality is exact in both members, so a
// shift of the rectangle fails even when the pixels match.
struct TFuzzLayerState {
  TFloatRect Location;
  std::vector<uint8_t> Pixels;
  bool operator==(const TFuzzLayerState&) const = default;
};

// Four bytes are taken per pixel, so the 16 by 12 layer built below gives 768 bytes. The buffer is
// sized first because ReadRect writes straight into it.
TFuzzLayerState LayerState(const TPixelLayer& layer) {
  TFuzzLayerState state{layer.Location(), {}};
  TZTKBitmap& pixel = layer.Pixel();
  state.Pixels.resize(size_t(pixel.Width()) * size_t(pixel.Height()) * 4);
  TZTKBitmapHelper(pixel).ReadRect(0, 0, pixel.Width(), pixel.Height(), state.Pixels.data());
  return state;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  StartFuzzEngine();
  // The fuzzer calls this function many times in one process; the static initializer registers the
  // item type on the first call only, ahead of the first item load.
  static const bool registered = [] {
    RegisterLayerTransformToolEventsItem();
    return true;
  }();
  (void)registered;
  const std::shared_ptr<TEventsItem> item = FuzzedEventsItem(ToolEventsKey(TToolEventsID::LayerTransform), data, size);
  if (!item)
    return 0;
  auto documents = std::make_shared<TDataDocuments>();
  const std::shared_ptr<TDataDocument> document = OpenFuzzDocument(*documents);
  TDocumentData& documentData = *document->Data();
  documentData.Layer().NewPixel(QStringLiteral("Layer 1"), 16, 12, TZTKColorFormat::RGBA8, TColorRGBA8{40, 80, 120, 200},
                                100, TLayerColor::Default(), TZTKBlendMode::Blend, false, 1);
  TPixelLayer& layer = *documentData.Layer().GetLayer(1);
  // The rectangle is 16 wide and 12 high (21 - 5, 18 - 6), the bitmap's own size, so the layer
  // starts unscaled.
  layer.SetLocation({5, 6, 21, 18});
  // Odd input sizes replay onto a layer with impasto. LayerState does not compare it.
  if (size % 2 == 1)
    layer.AddImpasto();
  const TFuzzLayerState before = LayerState(layer);
  TLayerTransformToolEventsExecutor executor(documents, std::make_shared<TFuzzCheck>(),
                                             std::make_shared<TQuietProgress>(), std::make_shared<TStandInLocalization>(),
                                             std::make_shared<TTestMessenger>());
  // Taken before the replay: a higher count afterwards tells a recorded change from a refusal.
  const int32_t entries = documentData.History().EntryCount();
  executor.Execute(item);
  if (documentData.History().EntryCount() > entries) {
    // Never larger than the memory check lets through.
    if (int64_t(layer.Pixel().Width()) * layer.Pixel().Height() * 7 >= (int64_t(64) << 20))
      std::abort();
    // Must be read before StepBack, as it is what StepForward has to restore.
    const TFuzzLayerState after = LayerState(layer);
    THistoryItemRestoreOptions options;
    documentData.History().StepBack(options);
    // The layer is looked up by index again, so the check does not rely on the earlier reference
    // outliving the step.
    if (!(LayerState(*documentData.Layer().GetLayer(1)) == before))
      std::abort();
    documentData.History().StepForward(options);
    if (!(LayerState(*documentData.Layer().GetLayer(1)) == after))
      std::abort();
  } else if (!(LayerState(layer) == before)) {
    // Without a new history entry nothing could be undone, so the layer must be untouched.
    std::abort();
  }
  return 0;
}
