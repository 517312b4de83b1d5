/*
 * Duplicates and clones documents and checks what the new one shares with its source. A whole
 * duplicate takes over layers, saved selections and recorded events, and shares the pixel tiles
 * until one side is painted, so it asks for no memory. A flattened duplicate and a clone each get
 * one layer of their own and must ask for its bytes. The tests compare bitmaps on both sides after
 * painting, undo, redo and closing, and count tiles in the cache to see that sharing ends cleanly.
 * New documents arrive in Documents->Opened, which also keeps them alive.
 */
#include "commands/Velmira.Command.CloneDocument.h"
#include "commands/Velmira.Command.DuplicateDocument.h"
#include "commands/Velmira.Command.MirrorDocument.h"

#include "engine/ZTK.BitmapHelper.h"
#include "engine/tiles/ZTK.MemoryManager.h"
#include "engine/tiles/ZTK.TileCache.h"
#include "tests/commands/Velmira.Commands.FileKit.h"

#include <gtest/gtest.h>

namespace {

class DuplicateDocument : public TFileCommandTest {
protected:
  // Every layer's pixels and impasto, in order.
  static std::vector<TBitmapState> Bitmaps(const TDocumentState& state) {
    std::vector<TBitmapState> bitmaps;
    for (const TLayerSnapshot& layer : state.Layers) {
      // Two entries per layer: layer i has its pixels at 2 * i and its impasto at 2 * i + 1.
      bitmaps.push_back(layer.Pixel);
      bitmaps.push_back(layer.Impasto);
    }
    return bitmaps;
  }
  // The painted document with a saved selection and one recorded event.
  std::shared_ptr<TRecordingDocument> Rich(int32_t id, TZTKColorMode mode = TZTKColorMode::RGB8) {
    auto document = Painted(id, QStringLiteral("Source"), mode);
    TDocumentData& data = *document->Data();
    data.Selections().Add(QStringLiteral("Saved"), TRect{1, 1, 6, 5});
    // Added straight to the recording, so the count of 1 is known before any command runs.
    data.Events().Add(std::make_shared<TNewDocumentCommandParameter>(QStringLiteral("Source"), 24, 16, 72, mode,
                                                                     false, TColorRGB8{}));
    return document;
  }
};

TEST_F(DuplicateDocument, AWholeCopyOpensModifiedAndNothingIsRecorded) {
  auto source = Rich(1);
  TDocumentData& data = *source->Data();
  const TDocumentState before = CaptureState(data);
  // Starts from an impossible value, so the 0 seen later must come from this run's request.
  Check->LastRequired = -1;
  Execute(source, TCommandName::DuplicateDocument,
          std::make_shared<TDuplicateDocumentCommandParameter>(QStringLiteral("Twin"), false));
  ASSERT_TRUE(LastResult());
  EXPECT_EQ(Check->LastRequired, 0);
  ASSERT_EQ(Documents->Opened.size(), 1u);
  const TDocumentData& copy = *Documents->Opened[0]->Data();
  EXPECT_EQ(copy.FileName(), QStringLiteral("Twin"));
  EXPECT_TRUE(copy.Modified());
  EXPECT_EQ(copy.Layer().Count(), data.Layer().Count());
  EXPECT_EQ(copy.Selections().Count(), 1);
  EXPECT_EQ(copy.Events().Count(), 1);
  // Still the one event from the setup: duplicating is not recorded in the source, and the copy
  // carries the same single event.
  EXPECT_EQ(data.Events().Count(), 1);
  EXPECT_SAME_STATE(CaptureState(data), before);
  EXPECT_TRUE(source->Calls().filter(QStringLiteral("Update")).isEmpty());
}

TEST_F(DuplicateDocument, TheCopySharesTilesYetPaintingEitherLeavesTheOtherByteForByte) {
  // Layers of several tiles, one with impasto, and the background.
  auto source = Open(1, 300, 200, TZTKColorMode::RGB8);
  TDocumentData& data = *source->Data();
  TPixelLayer& layer = *data.Layer().Active();
  layer.AddImpasto();
  PaintPattern(layer.Impasto(), 7);
  const TDocumentState before = CaptureState(data);
  Execute(source, TCommandName::DuplicateDocument,
          std::make_shared<TDuplicateDocumentCommandParameter>(QStringLiteral("Twin"), false));
  ASSERT_EQ(Documents->Opened.size(), 1u);
  TDocumentData& copy = *Documents->Opened[0]->Data();
  ASSERT_EQ(Bitmaps(CaptureState(copy)), Bitmaps(before));

  // Paints every layer's pixels (and impasto) of a document across tile borders.
  const auto paint = [](TDocumentData& document, uint8_t value) {
    for (int32_t i = 0; i < document.Layer().Count(); ++i) {
      TPixelLayer& target = *document.Layer().GetLayer(i);
      // The rectangle covers parts of tiles only, so a tile split from its shared original has to
      // keep the old pixels around it.
      TZTKBitmapHelper(target.Pixel()).FillRect(10, 10, 100, 80, TColorRGBA8{value, value, value, 255});
      if (target.HasImpasto())
        TZTKBitmapHelper(target.Impasto()).FillRect(0, 0, 70, 70, TColorGray8{value});
    }
  };
  paint(copy, 9);
  const TDocumentState painted = CaptureState(copy);
  // Makes sure that the paint did land; otherwise the unchanged source below would prove nothing.
  ASSERT_NE(painted.Layers[1].Pixel, before.Layers[1].Pixel);
  ASSERT_NE(painted.Layers[1].Impasto, before.Layers[1].Impasto);
  EXPECT_SAME_STATE(CaptureState(data), before);

  // The reverse direction. 200 differs from the copy's 9, so a stray write into the copy would
  // show.
  paint(data, 200);
  EXPECT_NE(CaptureState(data).Layers[0].Pixel, before.Layers[0].Pixel);
  EXPECT_SAME_STATE(CaptureState(copy), painted);
}

// Each side's undo restores its own pixels alone; closing either side gives back only the
// tiles it held alone and leaves the other byte for byte.
TEST_F(DuplicateDocument, UndoOnEitherSideRestoresItAloneAndClosingOneGivesBackOnlyItsOwnTiles) {
  const TZTKTileCache& cache = *MemoryManager()->Cache();
  for (const bool closeSource : {true, false}) {
    SCOPED_TRACE(closeSource ? "the source closes" : "the copy closes");
    // Taken before anything is opened in this round, as the count to return to once both documents
    // are gone.
    const uint64_t baseline = cache.TileCount();
    auto source = Open(1, 300, 200, TZTKColorMode::RGB8);
    TDocumentData& data = *source->Data();
    data.Layer().Active()->AddImpasto();
    PaintPattern(data.Layer().Active()->Impasto(), 7);
    const std::vector<TBitmapState> before = Bitmaps(CaptureState(data));
    const uint64_t sourceTiles = cache.TileCount();
    Execute(source, TCommandName::DuplicateDocument,
            std::make_shared<TDuplicateDocumentCommandParameter>(QStringLiteral("Twin"), false));
    ASSERT_EQ(Documents->Opened.size(), 1u);
    std::shared_ptr<TRecordingDocument> twin = Documents->Opened[0];
    TDocumentData& copy = *twin->Data();
    // Duplicating adds no tile to the cache: both documents point to the same ones.
    EXPECT_EQ(cache.TileCount(), sourceTiles);

    TMirrorDocumentCommand mirror(Localization, Check, Progress);
    ASSERT_TRUE(Run(mirror, twin, std::make_shared<TMirrorDocumentCommandParameter>(TBitmapMirrorKind::Horizontal)));
    const std::vector<TBitmapState> mirrored = Bitmaps(CaptureState(copy));
    ASSERT_NE(mirrored, before);
    EXPECT_EQ(Bitmaps(CaptureState(data)), before);
    // The source is mirrored along the other axis, so the two sides get different pixels and a
    // mix-up between them cannot go unnoticed.
    ASSERT_TRUE(Run(mirror, source, std::make_shared<TMirrorDocumentCommandParameter>(TBitmapMirrorKind::Vertical)));
    const std::vector<TBitmapState> flipped = Bitmaps(CaptureState(data));
    ASSERT_NE(flipped, before);
    EXPECT_EQ(Bitmaps(CaptureState(copy)), mirrored);

    THistoryItemRestoreOptions options;
    // The steps alternate between the sides, and both are compared after each: copy back, source
    // back, copy forward. The histories are separate although they started from shared tiles.
    ASSERT_TRUE(copy.History().StepBack(options));
    EXPECT_EQ(Bitmaps(CaptureState(copy)), before);
    EXPECT_EQ(Bitmaps(CaptureState(data)), flipped);
    ASSERT_TRUE(data.History().StepBack(options));
    EXPECT_EQ(Bitmaps(CaptureState(data)), before);
    ASSERT_TRUE(copy.History().StepForward(options));
    EXPECT_EQ(Bitmaps(CaptureState(copy)), mirrored);
    EXPECT_EQ(Bitmaps(CaptureState(data)), before);

    // The copy is mirrored, the source as it was: closing either leaves the other's tiles.
    std::shared_ptr<TRecordingDocument>& gone = closeSource ? source : twin;
    std::shared_ptr<TRecordingDocument>& kept = closeSource ? twin : source;
    // Bitmaps and tile count have to be taken before the close, while both documents still hold
    // their tiles.
    const std::vector<TBitmapState> keptBitmaps = Bitmaps(CaptureState(*kept->Data()));
    const uint64_t bothTiles = cache.TileCount();
    Documents->Close(gone->ID());
    // The list holds a reference to the copy too; without clearing it, the copy would stay alive
    // and keep its tiles.
    Documents->Opened.clear();
    // From here on, the data or copy reference of the closed side must not be used; the checks go
    // through kept.
    gone.reset();
    EXPECT_LT(cache.TileCount(), bothTiles);
    EXPECT_EQ(Bitmaps(CaptureState(*kept->Data())), keptBitmaps);
    Documents->Close(kept->ID());
    kept.reset();
    // Back at the starting count: neither the documents nor their histories have left a tile
    // behind.
    EXPECT_EQ(cache.TileCount(), baseline);
  }
}

TEST_F(DuplicateDocument, AFlattenedCopyHasOneBackgroundLayerAndAsksForItsBytes) {
  auto source = Rich(1, TZTKColorMode::RGB16);
  Execute(source, TCommandName::DuplicateDocument,
          std::make_shared<TDuplicateDocumentCommandParameter>(QStringLiteral("Flat"), true));
  ASSERT_TRUE(LastResult());
  // 24 * 16 pixels at 8 bytes make 3072, where the whole copy asked for 0.
  EXPECT_EQ(Check->LastRequired, int64_t(24) * 16 * 8);
  const TDocumentData& copy = *Documents->Opened.at(0)->Data();
  ASSERT_EQ(copy.Layer().Count(), 1);
  EXPECT_EQ(copy.Layer().GetLayer(0)->Name(), QStringLiteral("Background"));
  EXPECT_EQ(copy.Layer().GetLayer(0)->Opacity(), 100);
}

TEST_F(DuplicateDocument, RefusalsOfProtectedRecordingsAndOfMemory) {
  auto source = Rich(1);
  TDuplicateDocumentCommand duplicate(Documents, Localization, Check, Progress);
  TCloneDocumentCommand clone(Documents, Localization, Check, Progress, Tools);
  const auto flat = std::make_shared<TDuplicateDocumentCommandParameter>(QStringLiteral("F"), true);
  const auto whole = std::make_shared<TDuplicateDocumentCommandParameter>(QStringLiteral("W"), false);
  const auto cloned = std::make_shared<TCloneDocumentCommandParameter>(QStringLiteral("C"), 25);
  // 24 * 16 * 4 = 1536 bytes is exactly what one flattened eight-bit layer needs, and an equal
  // limit is refused. The whole copy shares its tiles and passes under the same limit.
  Check->MemoryLimit = 24 * 16 * 4;
  EXPECT_EQ(duplicate.CanExecute(source, flat), TCanExecuteResult::OutOfMemory);
  EXPECT_EQ(duplicate.CanExecute(source, whole), TCanExecuteResult::Ok);
  EXPECT_EQ(clone.CanExecute(source, cloned), TCanExecuteResult::OutOfMemory);
  Check->MemoryLimit = std::numeric_limits<int64_t>::max();
  EXPECT_EQ(duplicate.CanExecute(nullptr, whole), TCanExecuteResult::InvalidParameter);
  // A duplicate's parameter is of the wrong type for the clone command, even though both carry a
  // name.
  EXPECT_EQ(clone.CanExecute(source, whole), TCanExecuteResult::InvalidParameter);
  // Comes last, since it changes the source: with memory freely available again, both refusals are
  // due to the protection.
  source->Data()->Events().Protection().ProtectFull();
  EXPECT_EQ(duplicate.CanExecute(source, whole), TCanExecuteResult::NotSupported);
  EXPECT_EQ(clone.CanExecute(source, cloned), TCanExecuteResult::NotSupported);
}

TEST_F(DuplicateDocument, TheFlattenedCopyEstimateOfAHugeSixteenBitDocumentDoesNotOverflow) {
  // 40000 * 40000 = 1.6 billion still fits a 32-bit signed integer, but times 4 or 8 bytes it does
  // not, so the multiplication by the pixel size has to be 64-bit.
  EXPECT_EQ(FlattenedCopyEstimate(40000, 40000, TZTKColorMode::RGB16), 12'800'000'000);
  EXPECT_EQ(FlattenedCopyEstimate(40000, 40000, TZTKColorMode::RGB8), 6'400'000'000);
}

TEST_F(DuplicateDocument, ACloneIsOneFlattenedLayerAtItsOpacityAndTheSourceBecomesTheCloneSource) {
  auto source = Rich(4);
  Execute(source, TCommandName::CloneDocument, std::make_shared<TCloneDocumentCommandParameter>(QStringLiteral("C"), 0));
  // The second clone uses a parameter as newly created, so it also tests the default opacity.
  Execute(source, TCommandName::CloneDocument, NewEventsItem<TCloneDocumentCommandParameter>());
  ASSERT_TRUE(LastResult());
  ASSERT_EQ(Documents->Opened.size(), 2u);
  // Over the source's white background: nothing of the layers at 0 percent, some at 25.
  const TBitmapState none = StateOf(Documents->Opened[0]->Data()->Layer().GetLayer(0)->Pixel());
  // Each byte is 255: at opacity 0 the white background alone is left.
  EXPECT_EQ(none.Bytes.count(char(255)), none.Bytes.size());
  const TDocumentData& clone = *Documents->Opened[1]->Data();
  ASSERT_EQ(clone.Layer().Count(), 1);
  const TBitmapState quarter = StateOf(clone.Layer().GetLayer(0)->Pixel());
  EXPECT_LT(quarter.Bytes.count(char(255)), quarter.Bytes.size());
  // A clone starts with an empty recording, unlike a whole duplicate, which takes the source's
  // events along.
  EXPECT_EQ(clone.Events().Count(), 0);
  EXPECT_EQ(source->Data()->Events().Count(), 1);
  // 4 is the ID of the source document, so the brush clones from the original and not from the new
  // window.
  EXPECT_EQ(Tools->Brush->CloneSource, 4);
  EXPECT_TRUE(Tools->Brush->OnMainThread);
  // Name and opacity have to survive recording, or a replay would build a different clone.
  const auto replayed = Replayed(TCloneDocumentCommandParameter(QStringLiteral("N"), 60));
  EXPECT_EQ(replayed->Name, QStringLiteral("N"));
  EXPECT_EQ(replayed->Opacity, 60);
}

}  // namespace
