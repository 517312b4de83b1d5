// A recorded layer move, guide drag or move of selected pixels replayed from damaged or hostile
// bytes: the first byte chooses the item (odd: a guide drag; even: a layer move, or with bit 2
// a move of selected pixels) and whether the layer is locked, the rest is its stream. The
// replay is refused and changes nothing, or is one undoable change that keeps every layer
// whole (a pixel move may grow its layer but leaves no layer behind), and the interface is
// never left blocked.

#include "core/Core.MemoryStream.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/base/ZTK.Rounding.h"
#include "files/events/Core.Events.Factory.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.FuzzEngine.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.StandIn.Preferences.h"
#include "tests/support/Velmira.StandIn.RecordingQuickInfo.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tools/move/Velmira.Tools.Move.Guide.EventsExecutor.h"
#include "tools/move/Velmira.Tools.Move.Guide.EventsItem.h"
#include "tools/move/Velmira.Tools.Move.Layer.EventsExecutor.h"
#include "tools/move/Velmira.Tools.Move.Layer.EventsItem.h"
#include "tools/move/Velmira.Tools.Move.Selection.EventsExecutor.h"
#include "tools/move/Velmira.Tools.Move.Selection.EventsItem.h"

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Counts blocks against unblocks.
class TMoveCountingInteraction : public IUserInteraction {
public:
  // Both overloads count the same, so a block with exceptions needs its own unblock just as a
  // plain one does.
  void Block(TInteractions) override { ++Depth; }
  void Block(TInteractions, const TBlockExceptions&) override { ++Depth; }
  // The set of interactions is ignored: one unblock cancels one block whatever either covers. An
  // unblock too many takes Depth to -1, which the later test for zero catches as surely as a block
  // left standing.
  void Unblock(TInteractions) override { --Depth; }
  bool IsBlocked(TInteraction) override { return Depth > 0; }

  int Depth = 0;
};

// Places and Pixels run in layer order and Guides in guide order, so the comparison also notices a
// layer or guide that changed its position in the list. A new kind of state that a replay may
// change has to be added here, or the undo and refusal checks can't see it.
struct TMoveReplayState {
  std::vector<TRect> Places;
  std::vector<TZTKGuideItem> Guides;
  // Per layer, a hash of its pixels' bytes and places.
  std::vector<uint64_t> Pixels;
  friend bool operator==(const TMoveReplayState&, const TMoveReplayState&) = default;
};

// Reads the document without changing it, so it can be called before the replay, after it and
// around each history step, and the results compared directly.
TMoveReplayState MoveReplayStateOf(const TDocumentData& data) {
  TMoveReplayState state;
  for (int32_t i = 0; i < data.Layer().Count(); ++i) {
    TPixelLayer* layer = data.Layer().GetLayer(i);
    // Rounded to whole pixels, so a difference that disappears in rounding doesn't count as a
    // move.
    state.Places.push_back(RoundRect(layer->Location()));
    uint64_t sum = 0;
    // At least one byte, so the buffer is never empty even if Bpp() gives 0.
    std::vector<uint8_t> pixel(std::size_t(std::max(layer->Pixel().Bpp(), 1)));
    const TZTKBitmapHelper helper(layer->Pixel());
    for (int32_t y = 0; y < layer->Pixel().Height(); ++y)
      for (int32_t x = 0; x < layer->Pixel().Width(); ++x) {
        // A tile never filled reads as zeros, as the same tile filled with them does.
        if (!helper.GetPixel(x, y, pixel.data()))
          std::fill(pixel.begin(), pixel.end(), uint8_t(0));
        // The multiplication by 31 makes the order of bytes count, and the coordinates make the
        // place count. Bytes 1 and 2 at (0, 0) give 1, then 1 * 31 + 2 = 33; the same bytes at (1,
        // 0), starting from zero, give 8, then 8 * 31 + 2 + 7 = 257. The sum is unsigned, so on
        // large layers it wraps instead of overflowing.
        for (const uint8_t byte : pixel)
          sum = sum * 31 + byte + uint64_t(x) * 7 + uint64_t(y) * 13;
      }
    state.Pixels.push_back(sum);
  }
  for (int32_t i = 0; i < data.Grid().GuidesCount(); ++i)
    state.Guides.push_back(data.Grid().GetGuide(i));
  return state;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  StartFuzzEngine();
  // The fuzzer calls this function many times in one process; the static's initializer runs the
  // registrations once, before the first item is created by its key.
  static const bool registered = [] {
    RegisterMoveToolLayerEventsItem();
    RegisterMoveToolGuideEventsItem();
    RegisterMoveToolSelectionEventsItem();
    return true;
  }();
  (void)registered;
  if (size == 0)
    return 0;
  // The lowest bit wins over bit 2: a first byte of 1 or 5 is a guide drag, 4 a move of selected
  // pixels, 0 a layer move. Bit 1 is independent of these, so 2 is a layer move and 6 a pixel
  // move, both with the layer locked.
  const bool guide = data[0] % 2 == 1;
  const bool pixels = !guide && (data[0] & 4) != 0;
  const std::shared_ptr<TEventsItem> item = CreateEventsItem(ToolEventsKey(
      guide ? TToolEventsID::MoveGuide : pixels ? TToolEventsID::MoveSelection : TToolEventsID::MoveLayer));
  // The choosing byte is left out, so an input of one byte gives the item an empty stream.
  TMemoryStream stream(QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
  // A false result and EStreamError both count as refused bytes and end the run quietly. Any other
  // exception leaves the function and stops the fuzzer.
  try {
    if (!item->LoadFrom(&stream))
      return 0;
  } catch (const EStreamError&) {
    return 0;
  }

  auto documents = std::make_shared<TDataDocuments>();
  auto document = std::make_shared<TDataDocument>(
      1, std::make_unique<TDocumentData>(QString(), 48, 32, 72, TZTKColorMode::RGB8, QStringLiteral("New"), 8, false,
                                         QString()));
  TDocumentData& documentData = *document->Data();
  documentData.Layer().NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
  documentData.Layer().NewPixel(QStringLiteral("Layer"), 20, 10, TZTKColorFormat::RGBA8, TColorRGBA8{1, 2, 3, 255},
                                100, TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
  documentData.Grid().AddGuide(12, TZTKGuideOrientation::Vertical);
  documentData.Grid().AddGuide(7, TZTKGuideOrientation::Horizontal);
  // Applied whichever item was chosen, and before the state is recorded, so the lock belongs to
  // the starting document and not to the replay's changes.
  if (data[0] & 2)
    documentData.Layer().GetLayer(1)->SetLocking(TLayerLocking{TLayerLock::Position});
  if (pixels)
    documentData.Selection().CreateMask({2, 2, 30, 8}, ZTKChannel16Full);
  documents->Documents.push_back(document);
  // Kept in a local as well as in the services, so its count can be read once the executor is
  // gone.
  auto interaction = std::make_shared<TMoveCountingInteraction>();
  const TMoveToolServices services{documents,
                                   interaction,
                                   std::make_shared<TStandInQuickInfo>(),
                                   std::make_shared<TStandInLocalization>(),
                                   std::make_shared<TStandInPreferences>(),
                                   std::make_shared<TTestMessenger>()};
  // Taken after the layers, guides, lock and mask are in place. The entry count is taken here too,
  // so entries made by the setup are not mistaken for the replay's.
  const TMoveReplayState before = MoveReplayStateOf(documentData);
  const int32_t entries = documentData.History().EntryCount();
  // Each executor is a temporary that is destroyed at the end of this statement, so an unblock
  // made in its destructor is already counted when Depth is read below.
  const bool replayed = guide    ? TMoveToolGuideEventsExecutor(services).Execute(item)
                        : pixels ? TMoveToolSelectionEventsExecutor(services).Execute(item)
                                 : TMoveToolLayerEventsExecutor(services).Execute(item);
  if (interaction->Depth != 0)
    std::abort();
  const TMoveReplayState after = MoveReplayStateOf(documentData);
  // Has to come before the loop below, which uses an index into the later list to read the earlier
  // one.
  if (after.Places.size() != before.Places.size())
    std::abort();
  // The test of pixels in the loop condition skips the whole loop for a pixel move, whose layer
  // may change size.
  for (std::size_t i = 0; i < after.Places.size() && !pixels; ++i)
    if (after.Places[i].Width() != before.Places[i].Width() || after.Places[i].Height() != before.Places[i].Height())
      std::abort();
  // A refusal must leave the history alone as well as the layers and guides: an entry that changes
  // nothing would still fail here.
  if (!replayed && (after != before || documentData.History().EntryCount() != entries))
    std::abort();
  // The entry count decides here, not the executor's result. Exactly one step back must restore
  // the whole starting state, so a change spread over several entries would fail.
  if (documentData.History().EntryCount() > entries) {
    THistoryItemRestoreOptions options;
    documentData.History().StepBack(options);
    if (MoveReplayStateOf(documentData) != before)
      std::abort();
    // The redo must reach the state recorded after the replay, not merely succeed.
    documentData.History().StepForward(options);
    if (MoveReplayStateOf(documentData) != after)
      std::abort();
  }
  return 0;
}
