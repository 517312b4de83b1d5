// A recorded paint bucket fill or gradient replayed from damaged or hostile bytes: whatever the
// layer, point or line, opacity, tolerance, source, colours and gradient id, the replay refuses
// it without a history entry or event item, or leaves a layer whose change undoes bit for bit.

#include "core/Velmira.StandardResources.h"
#include "document/Core.DocumentData.h"
#include "presets/Velmira.GradientLibrary.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.FuzzEngine.h"
#include "tests/support/Velmira.FuzzLayerReplay.h"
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
#include <memory>

namespace {

// A library holding one plain gradient under the id the seeds name.
std::shared_ptr<IGradientLibrary> BucketGradients() {
  // Declared before the library, so it is destroyed after it at exit and the folder outlives the
  // object that was given its paths.
  static QTemporaryDir folder;
  // Built on the first call and shared by all later runs in the process, so nothing in a run
  // should alter it, or an input's outcome would depend on the inputs before it.
  static const std::shared_ptr<TGradientLibrary> library = [] {
    auto made = std::make_shared<TGradientLibrary>(
        std::make_shared<TStandardResources>(), std::make_shared<TTestMessenger>(), nullptr,
        std::make_shared<TStandInLocalization>(),
        TPresetFileFolders{folder.filePath(QStringLiteral("Standard")), folder.filePath(QStringLiteral("User"))});
    TGradientData gradient = TGradientData::Create(TGradientType::Radial, 0, TGradientBlendMode::Plain);
    // Only the right end, the middle and the right colour are set; the other fields keep the
    // struct's defaults.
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
  // Both kinds are registered whatever this input chooses, since the block runs once per process
  // and a later input may need the other one.
  static const bool registered = [] {
    RegisterPaintBucketToolEventsItem();
    RegisterGradientToolEventsItem();
    return true;
  }();
  (void)registered;
  // The choice comes from the input's length, so every byte stays available to the item. With the
  // test for remainder 1 by three below, the length covers all four cases: 4 is a bucket fill with
  // a mask, 6 one without, 7 a gradient with a mask, 9 one without.
  const bool gradient = size % 2 == 1;
  const std::shared_ptr<TEventsItem> item =
      LoadFuzzEventsItem(ToolEventsKey(gradient ? TToolEventsID::Gradient : TToolEventsID::PaintBucket), data, size);
  if (!item)
    return 0;

  auto documents = std::make_shared<TDataDocuments>();
  const std::shared_ptr<TDataDocument> document = StripedFuzzDocument();
  TDocumentData& documentData = *document->Data();
  // Half of full strength, so the replay also meets partly selected pixels and not just selected
  // or unselected ones.
  if (size % 3 == 1)
    documentData.Selection().CreateMask({4, 4, 20, 20}, ZTKChannel16Full / 2);
  // The executors receive the list, not the document, so it must be in there before the replay
  // runs.
  documents->Documents.push_back(document);
  const auto check = std::make_shared<TFuzzCheck>();
  const auto progress = std::make_shared<TQuietProgress>();
  const auto localization = std::make_shared<TStandInLocalization>();
  const auto messenger = std::make_shared<TTestMessenger>();
  // The executor is created inside the lambda and is gone when the lambda returns. The lambda
  // captures by reference, so it must not be kept beyond this call.
  ExpectLayerReplayUndoes(documentData, [&] {
    if (gradient)
      TGradientToolEventsExecutor(documents, check, progress, localization, messenger, BucketGradients()).Execute(item);
    else
      TPaintBucketToolEventsExecutor(documents, check, progress, localization, messenger, BucketGradients())
          .Execute(item);
  });
  return 0;
}
