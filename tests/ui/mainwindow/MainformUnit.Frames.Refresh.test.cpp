/*
 * Checks the functions that turn a set of document changes into the refreshes each palette needs,
 * by comparing returned values, so no palette takes part. The fixture builds a real document,
 * because most of these functions look up the active layer, the saved selection or the live mask
 * in it. Small helpers build the change sets, and tables pair them with the expected refreshes.
 */
#include "ui/mainwindow/MainformUnit.Frames.Refresh.h"

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "document/Core.DocumentData.h"
#include "tests/engine/ZTK.EngineTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using Part = TDocumentChange;
using Row = TFrameUpdateOption;
using TRefreshes = std::vector<TFrameRefresh>;

// A background, two layers ("Layer 2" active) and a group of one member, with a saved selection.
class FramesRefresh : public TEngineTest {
protected:
  // The engine is set up before the document is made, and TearDown undoes this in reverse: the
  // document goes while the engine is still there.
  void SetUp() override {
    TEngineTest::SetUp();
    Data = std::make_unique<TDocumentData>(QString(), 40, 30, 72, TZTKColorMode::RGB8, false, QString());
    TLayerAccess& layers = Data->Layer();
    layers.NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, {});
    Background = layers.Active()->ID();
    for (const char* name : {"Layer 1", "Layer 2"}) {
      layers.NewPixel(QString::fromLatin1(name), 40, 30, TZTKColorFormat::RGBA8, {}, 100, {}, TZTKBlendMode::Blend,
                      false, -1);
    }
    // Index 0 is the background, so the two layers from the loop are at 1 and 2.
    Layer1 = layers.GetLayer(1)->ID();
    Layer2 = layers.GetLayer(2)->ID();
    layers.NewGroup(QStringLiteral("Group"), {}, false, -1);
    // A new layer or group becomes the active one, which is how its ID is read here and for the
    // background above.
    Group = layers.Active()->ID();
    layers.NewPixel(QStringLiteral("Member"), 40, 30, TZTKColorFormat::RGBA8, {}, 100, {}, TZTKBlendMode::Blend, true,
                    -1);
    // Creating the group and its member moved the active layer away. The tables count on Layer 2
    // being active, so it is chosen again.
    layers.SetActiveIndex(2);
    Saved = Data->Selections().Add(QStringLiteral("Saved"), {0, 0, 4, 4})->ID();
  }
  void TearDown() override {
    Data.reset();
    TEngineTest::TearDown();
  }

  // The changes of a document whose every pixel layer changed.
  TDocumentChanges EveryLayer() const {
    // The group is passed over, so a full set of changed pixel layers must be recognised without
    // it. Were its ID needed too, the "Every layer flipped" case would not give a single refresh
    // with all previews.
    TDocumentChanges changes;
    for (int32_t i = 0; i < Data->Layer().Count(); ++i)
      if (Data->Layer().GetLayer(i)->Style() != TLayerStyle::Group)
        changes.Include(Part::LayerPixels, Data->Layer().GetLayer(i)->ID());
    changes.IncludeArea(WholeDocumentArea);
    return changes;
  }

  // The changes an undo reports: the history plus restore options whose area covers the whole 40
  // by 30 document. Just the repaint mode differs between callers, and for the layers palette it
  // decides whether previews are made again.
  static TDocumentChanges Restored(TRestoreRepaintMode mode) {
    THistoryItemRestoreOptions options;
    options.Area = {0, 0, 40, 30};
    options.RepaintMode = mode;
    TDocumentChanges changes;
    changes.Include(Part::History);
    changes.IncludeRestore(options);
    return changes;
  }

  std::unique_ptr<TDocumentData> Data;
  // SetUp replaces these with real IDs. Test bodies and their lambdas read them afterwards, so the
  // tables hold the IDs of the current document.
  int32_t Background = -1, Layer1 = -1, Layer2 = -1, Group = -1, Saved = -1;
};

// Changes is a function, so a set is built when its case runs. Expected is an ordered list: the
// same refreshes in another order would fail.
struct TCase {
  const char* Name;
  std::function<TDocumentChanges()> Changes;
  TRefreshes Expected;
};

// Builds a change set from kinds that name an item and kinds that stand alone. The second loop
// walks through the enum values because a set of kinds is asked by Contains; {Part::ActiveLayer,
// Part::History} thus adds two changes without an ID.
TDocumentChanges Of(std::initializer_list<std::pair<Part, int32_t>> items, TDocumentChangeKinds kinds = {}) {
  TDocumentChanges changes;
  for (const auto& [kind, id] : items) changes.Include(kind, id);
  for (int32_t i = 0; i < DocumentChangeCount; ++i)
    if (kinds.Contains(Part(i))) changes.Include(Part(i));
  return changes;
}

// Adding, deleting or moving a layer, or changing a group, asks for all rows and names the active
// layer. A plain layer's properties ask for its own row, and its pixels for row and preview.
// Moving Layer 1 gives two refreshes: all rows with Layer 2 as the item, then the preview of Layer
// 1.
TEST_F(FramesRefresh, TheLayersPaletteRefreshesAsTheChangesAsk) {
  // An ID that no layer of the document has, as is the case for a layer already deleted when the
  // changes arrive. Changed pixels under this ID must give no refresh.
  const int32_t removed = 9999;
  const TCase cases[] = {
      {"Layer added", [&] { return Of({{Part::LayerAdded, Layer2}}, {Part::ActiveLayer, Part::History}); },
       {{Layer2, {Row::AllItems}}}},
      {"Layer deleted", [&] { return Of({{Part::LayerDeleted, removed}}, {Part::ActiveLayer, Part::Pixels}); },
       {{Layer2, {Row::AllItems}}}},
      {"Merged down into the active layer", [&] { return Of({{Part::LayerDeleted, removed}, {Part::LayerPixels, Layer2}}); },
       {{Layer2, {Row::AllItems, Row::SelectedPreview}}}},
      {"Active layer moved", [&] { return Of({{Part::LayerMoved, Layer2}}, {Part::Pixels}); },
       {{Layer2, {Row::AllItems, Row::SelectedPreview}}}},
      {"Another layer moved", [&] { return Of({{Part::LayerMoved, Layer1}}); },
       {{Layer2, {Row::AllItems}}, {Layer1, {Row::SelectedPreview}}}},
      {"Blend mode of another layer", [&] { return Of({{Part::LayerProperties, Layer1}}, {Part::Pixels}); },
       {{Layer1, {Row::SelectedItem}}}},
      {"Group properties", [&] { return Of({{Part::LayerProperties, Group}}); }, {{Layer2, {Row::AllItems}}}},
      {"Layer converted", [&] { return Of({{Part::LayerProperties, Background}, {Part::LayerPixels, Background}}); },
       {{Background, {Row::SelectedItem, Row::SelectedPreview}}}},
      {"Stroke", [&] { return Of({{Part::LayerPixels, Layer2}}, {Part::History}); },
       {{Layer2, {Row::SelectedItem, Row::SelectedPreview}}}},
      {"Active layer chosen", [&] { return Of({}, {Part::ActiveLayer}); }, {{Layer2, {Row::Selected}}}},
      {"Active layer chosen and renamed", [&] { return Of({{Part::LayerProperties, Layer2}}, {Part::ActiveLayer}); },
       {{Layer2, {Row::SelectedItem, Row::Selected}}}},
      {"Size", [&] {
         // The size change comes along with the pixels of the non-group layers. The result is
         // still one refresh for the active layer, not one per changed layer.
         TDocumentChanges changes = EveryLayer();
         changes.Include(Part::Size);
         return changes;
       }, {{Layer2, {Row::AllItems, Row::AllPreviews}}}},
      {"Mode", [&] { return Of({}, {Part::Mode}); }, {{Layer2, {Row::AllItems, Row::AllPreviews}}}},
      {"Resolution alone", [&] { return Of({}, {Part::Resolution, Part::History}); }, {}},
      {"Every layer flipped", [&] { return EveryLayer(); }, {{Layer2, {Row::AllItems, Row::AllPreviews}}}},
      {"Undo drawing pixels again", [&] { return Restored(TRestoreRepaintMode::Invalidate); },
       {{Layer2, {Row::AllItems, Row::AllPreviews}}}},
      {"Undo repainting only", [&] { return Restored(TRestoreRepaintMode::Repaint); }, {{Layer2, {Row::AllItems}}}},
      {"Undo with what it restored", [&] {
         TDocumentChanges changes = Restored(TRestoreRepaintMode::Repaint);
         // Alone, this change would ask for the row of Layer 1, as in the blend mode case. Here
         // the undo already asks for all rows, so no second refresh may appear.
         changes.Include(Part::LayerProperties, Layer1);
         return changes;
       }, {{Layer2, {Row::AllItems}}}},
      {"A layer that is gone", [&] { return Of({{Part::LayerPixels, removed}}); }, {}},
      {"Nothing of the layers", [&] { return Of({}, {Part::Selection, Part::History, Part::Guides}); }, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // EXPECT lets the remaining cases run after a failure, and the trace above tells which case
    // failed.
    EXPECT_EQ(LayersRefresh(c.Changes(), *Data), c.Expected);
  }
}

// The history functions take no document, and their refresh carries -1 in place of an item ID. An
// undo counts as well, since its changes include History.
TEST_F(FramesRefresh, TheHistoryPaletteShowsAllEntriesAfterAnyHistoryChange) {
  EXPECT_EQ(HistoryRefresh(Of({}, {Part::History})), (TRefreshes{{-1, {Row::AllItems}}}));
  EXPECT_EQ(HistoryRefresh(Restored(TRestoreRepaintMode::Repaint)), (TRefreshes{{-1, {Row::AllItems}}}));
  EXPECT_TRUE(HistoryRefresh(Of({}, {Part::Selection, Part::ActiveLayer})).empty());
}

// The refreshes name Saved, the one saved selection there is, even where the change names the
// deleted 77 or no ID. Unlike the layers palette, an undo that merely repaints still asks for all
// previews here.
TEST_F(FramesRefresh, TheSelectionsPaletteRefreshesAsTheChangesAsk) {
  const TCase cases[] = {
      {"Live selection", [&] { return Of({}, {Part::Selection, Part::History}); }, {{Saved, {Row::AllItems}}}},
      {"Saved selection added", [&] { return Of({{Part::SavedSelectionAdded, Saved}}); }, {{Saved, {Row::AllItems}}}},
      {"Saved selection deleted", [&] { return Of({{Part::SavedSelectionDeleted, 77}}); }, {{Saved, {Row::AllItems}}}},
      {"Another one active", [&] { return Of({}, {Part::ActiveSavedSelection}); }, {{Saved, {Row::AllItems}}}},
      {"Mask saved over", [&] { return Of({{Part::SavedSelectionPixels, Saved}}); },
       {{Saved, {Row::AllItems, Row::AllPreviews}}}},
      {"Renamed", [&] { return Of({{Part::SavedSelectionProperties, Saved}}); }, {{Saved, {Row::SelectedItem}}}},
      {"Size", [&] { return Of({}, {Part::Size}); }, {{Saved, {Row::AllItems, Row::AllPreviews}}}},
      {"Resolution alone", [&] { return Of({}, {Part::Resolution}); }, {}},
      {"Undo", [&] { return Restored(TRestoreRepaintMode::Repaint); }, {{Saved, {Row::AllItems, Row::AllPreviews}}}},
      {"Nothing of the selections", [&] { return Of({{Part::LayerPixels, Layer2}}, {Part::Guides}); }, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(SelectionsRefresh(c.Changes(), *Data), c.Expected);
  }
}

TEST_F(FramesRefresh, TheInfoPaletteShowsTheSizeAndTheLiveSelectionsMaskSize) {
  using I = TFrameInfoUpdateOption;
  using TInfos = std::vector<TFrameInfoRefresh>;
  // A resolution change refreshes the size too. The two zeros are not the document's measures: the
  // entry just says that the size has to be shown again.
  EXPECT_EQ(InfoRefresh(Of({}, {Part::Size}), *Data), (TInfos{{{I::Size}, 0, 0}}));
  EXPECT_EQ(InfoRefresh(Of({}, {Part::Resolution}), *Data), (TInfos{{{I::Size}, 0, 0}}));
  // There is no mask yet, so Show is missing and the size is 0 by 0.
  EXPECT_EQ(InfoRefresh(Of({}, {Part::Selection}), *Data), (TInfos{{{I::Selection}, 0, 0}}));
  // The rectangle gives its edges, so the mask is 13 - 3 = 10 wide and 10 - 4 = 6 high, the
  // numbers expected below.
  Data->Selection().CreateMask({3, 4, 13, 10}, 32768);
  EXPECT_EQ(InfoRefresh(Of({}, {Part::Selection}), *Data), (TInfos{{{I::Show, I::Selection}, 10, 6}}));
  // An undo may have changed both, so it gives two entries, the size first and then the selection.
  EXPECT_EQ(InfoRefresh(Restored(TRestoreRepaintMode::Repaint), *Data),
            (TInfos{{{I::Size}, 0, 0}, {{I::Show, I::Selection}, 10, 6}}));
  EXPECT_TRUE(InfoRefresh(Of({{Part::LayerPixels, Layer2}}, {Part::History, Part::Pixels}), *Data).empty());
}

// The result is a bare set of options without an ID; the caller has to know which document it is
// for. Changed properties or another active layer leave the preview as it is.
TEST_F(FramesRefresh, TheNavigatorShowsANewPreviewWhenLayersPixelsChanged) {
  EXPECT_EQ(NavigatorRefresh(Of({{Part::LayerPixels, Layer2}}, {Part::History})),
            TFrameNavigatorUpdateOptions{TFrameNavigatorUpdateOption::Preview});
  EXPECT_TRUE(NavigatorRefresh(Of({{Part::LayerProperties, Layer2}}, {Part::ActiveLayer})).IsEmpty());
}

}  // namespace
