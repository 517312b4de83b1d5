/*
 * Tests how changes to a document are gathered, from the plain set up to the full model. The first
 * tests fill a TDocumentChanges directly and check how repeated, cancelling and overlapping
 * records are merged. The next ones drive the collector, which accepts records between Begin and
 * End and hands over the set when the outermost collection ends. The last group performs real
 * edits on a small three-layer document inside such a collection and compares the kinds, item IDs
 * and image area that come out.
 */
#include "document/Core.DocumentData.Changes.h"

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.LayerProperties.h"
#include "document/Core.Layer.Filler.h"
#include "tests/document/Core.DocumentTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

namespace {

using Part = TDocumentChange;
using TChangeItems = std::vector<int32_t>;

// ==========================================================================================
// The change set
// ==========================================================================================

TEST(DocumentChanges, AnItemIsNamedOnceInTheOrderOfRecording) {
  TDocumentChanges changes;
  changes.Include(Part::LayerProperties, 4);
  changes.Include(Part::LayerProperties, 2);
  changes.Include(Part::LayerProperties, 4);
  // The second 4 adds nothing and does not move the first one, so the order stays that of the
  // first recording.
  EXPECT_EQ(changes.Items(Part::LayerProperties), (TChangeItems{4, 2}));
  EXPECT_TRUE(changes.Has(Part::LayerProperties, 2));
  EXPECT_FALSE(changes.Has(Part::LayerPixels, 2));
  EXPECT_EQ(changes.Kinds(), TDocumentChangeKinds{Part::LayerProperties});
}

// A receiver that learns of a new or deleted layer deals with it as a whole, so separate property,
// pixel or move records for the same ID are dropped. This holds whichever comes first, and an item
// both added and deleted within one set leaves no trace.
TEST(DocumentChanges, AdditionsAndDeletionsSwallowTheChangesOfTheirItems) {
  struct TStep {
    Part Kind;
    int32_t ID;
  };
  // The steps are recorded in order; the other fields are what must remain. In the deletion case,
  // the property change of layer 1 vanishes with it while that of layer 2 stays.
  struct TCase {
    const char* Name;
    std::vector<TStep> Steps;
    TDocumentChangeKinds Kinds;
    TChangeItems Added, Deleted, Changed;
  };
  const TCase cases[] = {
      {"Changes of a new layer", {{Part::LayerAdded, 1}, {Part::LayerProperties, 1}, {Part::LayerPixels, 1}, {Part::LayerMoved, 1}},
       {Part::LayerAdded}, {1}, {}, {}},
      {"Changes before the addition", {{Part::LayerPixels, 1}, {Part::LayerAdded, 1}}, {Part::LayerAdded}, {1}, {}, {}},
      {"Changes of a deleted layer", {{Part::LayerProperties, 1}, {Part::LayerProperties, 2}, {Part::LayerDeleted, 1}},
       {Part::LayerDeleted, Part::LayerProperties}, {}, {1}, {2}},
      {"Added and deleted", {{Part::LayerAdded, 3}, {Part::LayerPixels, 3}, {Part::LayerDeleted, 3}}, {}, {}, {}, {}},
      {"Other layers stay", {{Part::LayerAdded, 3}, {Part::LayerProperties, 5}}, {Part::LayerAdded, Part::LayerProperties}, {3},
       {}, {5}},
      {"Saved selections alike",
       {{Part::SavedSelectionAdded, 7}, {Part::SavedSelectionProperties, 7}, {Part::SavedSelectionPixels, 8}},
       {Part::SavedSelectionAdded, Part::SavedSelectionPixels}, {7}, {}, {8}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TDocumentChanges changes;
    for (const TStep& step : c.Steps) changes.Include(step.Kind, step.ID);
    EXPECT_EQ(changes.Kinds(), c.Kinds);
    // The row about saved selections uses the same columns for its own kinds, so the lookups below
    // switch to the matching ones. Changed then means selection pixels instead of layer
    // properties.
    const bool selections = changes.Contains(Part::SavedSelectionAdded);
    EXPECT_EQ(changes.Items(selections ? Part::SavedSelectionAdded : Part::LayerAdded), c.Added);
    EXPECT_EQ(changes.Items(Part::LayerDeleted), c.Deleted);
    TChangeItems changed = changes.Items(selections ? Part::SavedSelectionPixels : Part::LayerProperties);
    EXPECT_EQ(changed, c.Changed);
  }
}

// Rectangles are left, top, right, bottom. The union of {1, 2, 3, 4} and {10, 0, 12, 1} takes the
// smallest left and top and the largest right and bottom, giving {1, 0, 12, 4}.
TEST(DocumentChanges, TheAreaIsTheUnionOfTheRecordedOnesAndTheWholeImageSwallowsAll) {
  struct TCase {
    const char* Name;
    std::vector<TRect> Areas;
    TRect Expected;
    bool Pixels;
  };
  // Empty covers both zero width, as in {5, 5, 5, 9}, and reversed edges, as in {3, 3, 1, 1}. The
  // whole-document value has to win in either order, since it is a marker for the full image and
  // not a rectangle to be merged.
  const TCase cases[] = {
      {"None", {}, {}, false},
      {"Empty ones count as nothing", {{5, 5, 5, 9}, {3, 3, 1, 1}}, {}, false},
      {"One", {{1, 2, 3, 4}}, {1, 2, 3, 4}, true},
      {"Union", {{1, 2, 3, 4}, {10, 0, 12, 1}}, {1, 0, 12, 4}, true},
      {"Whole first", {WholeDocumentArea, {10, 0, 12, 1}}, WholeDocumentArea, true},
      {"Whole last", {{10, 0, 12, 1}, WholeDocumentArea}, WholeDocumentArea, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TDocumentChanges changes;
    for (const TRect& area : c.Areas) changes.IncludeArea(area);
    EXPECT_EQ(changes.Area(), c.Expected);
    // Including an area also records the Pixels kind, but an empty area must not, or receivers
    // would repaint for nothing.
    EXPECT_EQ(changes.Contains(Part::Pixels), c.Pixels);
  }
}

// ==========================================================================================
// The collector
// ==========================================================================================

TEST(DocumentDataChanges, NothingIsRecordedOutsideACollection) {
  TDocumentDataChanges collector;
  // No collection is open yet, so this record is dropped; the set collected afterwards must not
  // contain it.
  collector.Record(Part::History);
  // End without Begin returns no set, which differs from the empty set that a collection without
  // records returns.
  EXPECT_FALSE(collector.End().has_value());
  collector.Begin();
  const std::optional<TDocumentChanges> changes = collector.End();
  ASSERT_TRUE(changes.has_value());
  EXPECT_TRUE(changes->IsEmpty());
}

TEST(DocumentDataChanges, NestedCollectionsHandTheSetOverOnceAtTheOutermostEnd) {
  TDocumentDataChanges collector;
  collector.Begin();
  collector.Record(Part::Selection);
  collector.Begin();
  collector.Record(Part::Guides);
  // The inner End closes one level and returns nothing, so nested operations cannot hand over a
  // partial set. The records of both levels arrive together at the outer End.
  EXPECT_FALSE(collector.End().has_value());
  EXPECT_TRUE(collector.Collecting());
  const std::optional<TDocumentChanges> changes = collector.End();
  ASSERT_TRUE(changes.has_value());
  EXPECT_EQ(changes->Kinds(), (TDocumentChangeKinds{Part::Selection, Part::Guides}));
  EXPECT_FALSE(collector.Collecting());
  // A fresh collection starts empty; the set handed over before must not leak into it.
  collector.Begin();
  EXPECT_TRUE(collector.End()->IsEmpty());
}

TEST(DocumentDataChanges, RecordsOfOtherThreadsJoinTheOpenCollection) {
  TDocumentDataChanges collector;
  collector.Begin();
  std::vector<std::thread> threads;
  for (int32_t i = 0; i < 4; ++i)
    threads.emplace_back([&collector, i] {
      // The IDs i * 100 + n give the four threads separate ranges, 0 to 99 up to 300 to 399.
      // Merging duplicates therefore cannot hide a lost record, and the set must hold exactly 400.
      for (int32_t n = 0; n < 100; ++n) collector.Record(Part::LayerPixels, i * 100 + n);
    });
  // The threads must have finished before End, or late records would fall outside the collection.
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(collector.End()->Items(Part::LayerPixels).size(), 400u);
}

// ==========================================================================================
// What the document model records
// ==========================================================================================

class DocumentModelChanges : public TDocumentTest {
protected:
  void SetUp() override {
    TDocumentTest::SetUp();
    Reset();
  }

  // A white background under a patterned layer at (2, 3) of 10 x 8 and a transparent top layer.
  void Reset() {
    // A new document replaces the one before, so Layer and Top have to be assigned again below.
    // Top is added last and is therefore the active layer.
    NewDocument(40, 30);
    Layers().NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, {});
    Layer = AddPatterned(2, 3, 10, 8, 1, TZTKBlendMode::Blend, 100);
    Top = AddPixel(40, 30);
  }

  // Runs the change in a collection of its own and returns what was recorded. It must not be
  // called while another collection is open on Doc: the inner End would return nothing, and there
  // would be no set to dereference.
  TDocumentChanges Collect(const std::function<void()>& change) {
    Doc->Changes().Begin();
    change();
    return *Doc->Changes().End();
  }

  // These point at layers of the current document and are valid only until the next Reset or the
  // deletion of the layer.
  TPixelLayer* Layer = nullptr;
  TPixelLayer* Top = nullptr;
};

TEST_F(DocumentModelChanges, EachChangeOfTheModelRecordsItsPartsAndTheImageAreaItShowsDifferently) {
  // The right and bottom edges follow from position and size: 2 + 10 = 12 and 3 + 8 = 11.
  const TRect layerBounds{2, 3, 12, 11};
  struct TCase {
    const char* Name;
    // The lambdas reach Layer and Top through the fixture when they run, not when the table is
    // built, so they see the layers made by the Reset just before.
    std::function<void()> Change;
    TDocumentChangeKinds Kinds;
    TRect Area;
  };
  // Setting a value that is already there records nothing. A new place shows differently both
  // where the layer was and where it is now: {2, 3, 12, 11} and {4, 3, 14, 11} give {2, 3, 14,
  // 11}. Names and locks do not alter the image, so their area is empty.
  const TCase cases[] = {
      {"Renamed", [&] { Layer->SetName(QStringLiteral("Renamed")); }, {Part::LayerProperties}, {}},
      {"Same name", [&] { Layer->SetName(Layer->Name()); }, {}, {}},
      {"Locked", [&] { Layer->SetLocking({TLayerLock::All}); }, {Part::LayerProperties}, {}},
      {"Hidden", [&] { Layer->SetVisible(false); }, {Part::LayerProperties, Part::Pixels}, layerBounds},
      {"Opacity", [&] { Layer->SetOpacity(40); }, {Part::LayerProperties, Part::Pixels}, layerBounds},
      {"Blend mode", [&] { Layer->SetBlendMode(TZTKBlendMode::Multiply); }, {Part::LayerProperties, Part::Pixels},
       layerBounds},
      {"Moved down", [&] { Top->SetIndex(1); }, {Part::LayerMoved, Part::Pixels}, {0, 0, 40, 30}},
      {"Placed", [&] { Layer->SetLocation({4, 3, 14, 11}); }, {Part::LayerPixels, Part::Pixels}, {2, 3, 14, 11}},
      {"Active", [&] { Layers().SetActive(Layer); }, {Part::ActiveLayer}, {}},
      {"Same active", [&] { Layers().SetActive(Top); }, {}, {}},
      {"Filled", [&] { TLayerFiller(*Doc, Layer->Index()).Fill({0, 0, 0, 32768}, 255, {}); },
       {Part::LayerPixels, Part::Pixels}, layerBounds},
      {"Selection", [&] { Doc->Selection().CreateMask({1, 1, 5, 5}, 32768); }, {Part::Selection}, {}},
      {"Guide", [&] { Doc->Grid().AddGuide(5, TZTKGuideOrientation::Vertical); }, {Part::Guides}, {}},
      {"Grid", [&] { Doc->Grid().SetGridVisible(true); }, {Part::Grid}, {}},
      {"Size", [&] { Doc->Adjust(50, 30, 72, TZTKColorMode::RGB8); }, {Part::Size}, {}},
      {"Resolution", [&] { Doc->SetDpi(300); }, {Part::Resolution}, {}},
      {"Mode", [&] { Doc->Adjust(40, 30, 72, TZTKColorMode::RGB16); }, {Part::Mode}, {}},
      {"History entry", [&] {
         Doc->History().BeginAdd(QStringLiteral("Step"), THistoryEntryKind::Default);
         Doc->History().EndAdd();
       }, {Part::History}, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Gives the case an unchanged document and runs before the collection opens, so that building
    // the layers is not recorded.
    Reset();
    const TDocumentChanges changes = Collect(c.Change);
    EXPECT_EQ(changes.Kinds(), c.Kinds);
    EXPECT_EQ(changes.Area(), c.Area);
    // In this table the changes of these two kinds concern Layer, so its ID must be the sole item.
    // The moved layer is Top and is not covered by this check.
    for (Part kind : {Part::LayerProperties, Part::LayerPixels}) {
      if (changes.Contains(kind)) {
        EXPECT_EQ(changes.Items(kind), TChangeItems{Layer->ID()});
      }
    }
  }
}

TEST_F(DocumentModelChanges, ANewLayerIsReportedAsAddedAndActiveOnly) {
  const TDocumentChanges changes = Collect([&] { AddPixel(); });
  // The new layer is transparent and has nothing to show, so no pixel area is reported.
  EXPECT_EQ(changes.Kinds(), (TDocumentChangeKinds{Part::LayerAdded, Part::ActiveLayer}));
  EXPECT_EQ(changes.Items(Part::LayerAdded), TChangeItems{Layers().Active()->ID()});
}

TEST_F(DocumentModelChanges, ANewLayerShowsOnlyWhatItsPixelsCover) {
  // Opacity and blend mode of a layer added in the same collection count as part of the addition,
  // and without visible pixels they affect no area.
  TDocumentChanges changes = Collect([&] {
    TPixelLayer* layer = AddPixel(10, 10);
    layer->SetOpacity(40);
    layer->SetBlendMode(TZTKBlendMode::Multiply);
  });
  EXPECT_EQ(changes.Kinds(), (TDocumentChangeKinds{Part::LayerAdded, Part::ActiveLayer}));
  changes = Collect([&] {
    TPixelLayer* layer = AddPixel(10, 10);
    WriteEveryValue(layer->Pixel(), 7);
    layer->SetLocation({5, 5, 15, 15});
  });
  EXPECT_EQ(changes.Kinds(), (TDocumentChangeKinds{Part::LayerAdded, Part::ActiveLayer, Part::Pixels}));
  // The layer had pixels at {0, 0, 10, 10} before it moved to {5, 5, 15, 15}, and the union of
  // both places is reported even though the separate LayerPixels record is swallowed.
  EXPECT_EQ(changes.Area(), (TRect{0, 0, 15, 15}));
  // Adding and deleting in one collection cancel out, so neither kind may remain.
  changes = Collect([&] {
    AddPixel(10, 10);
    Layers().Delete(Layers().ActiveIndex(), false);
  });
  EXPECT_FALSE(changes.Contains(Part::LayerAdded));
  EXPECT_FALSE(changes.Contains(Part::LayerDeleted));
}

TEST_F(DocumentModelChanges, ADeletedLayerGivesBackTheAreaItShowed) {
  // Read beforehand, because the layer can no longer be asked once it is deleted.
  const int32_t id = Layer->ID();
  const TDocumentChanges changes = Collect([&] { Layers().Delete(Layer->Index(), false); });
  // Top was active and stays so, which is why no change of the active layer is recorded.
  EXPECT_EQ(changes.Kinds(), (TDocumentChangeKinds{Part::LayerDeleted, Part::Pixels}));
  EXPECT_EQ(changes.Items(Part::LayerDeleted), TChangeItems{id});
  EXPECT_EQ(changes.Area(), (TRect{2, 3, 12, 11}));
}

TEST_F(DocumentModelChanges, JoiningAGroupMovesTheLayer) {
  TGroupLayer* group = AddGroup();
  const TDocumentChanges changes = Collect([&] { group->LinkLayer(Layer, false); });
  // Checks for the one record that matters and leaves room for others that joining a group may
  // cause.
  EXPECT_TRUE(changes.Has(Part::LayerMoved, Layer->ID()));
}

TEST_F(DocumentModelChanges, SavedSelectionsRecordAdditionsRenamesAndDeletions) {
  TSelections& selections = Doc->Selections();
  // Declared outside the lambda because Collect returns just the change set; the later steps
  // compare against this ID.
  int32_t id = -1;
  TDocumentChanges changes = Collect([&] { id = selections.Add(QStringLiteral("A"), {0, 0, 4, 4})->ID(); });
  EXPECT_EQ(changes.Kinds(), (TDocumentChangeKinds{Part::SavedSelectionAdded, Part::ActiveSavedSelection}));
  changes = Collect([&] { selections.Get(0)->SetName(QStringLiteral("B")); });
  EXPECT_EQ(changes.Items(Part::SavedSelectionProperties), TChangeItems{id});
  changes = Collect([&] { selections.Delete(0); });
  // Deleting the last saved selection is reported as the deletion alone, without a change of the
  // active one.
  EXPECT_EQ(changes.Kinds(), TDocumentChangeKinds{Part::SavedSelectionDeleted});
  EXPECT_EQ(changes.Items(Part::SavedSelectionDeleted), TChangeItems{id});
}

TEST_F(DocumentModelChanges, UndoRecordsTheStepWithWhatItRestored) {
  {
    // The layer's properties must be pushed before it is hidden, since the entry has to hold the
    // state that undo brings back.
    Doc->History().BeginAdd(QStringLiteral("Hide"), THistoryEntryKind::Default)->LayerProperties().Push(Layer);
    Layer->SetVisible(false);
    Doc->History().EndAdd();
  }
  THistoryItemRestoreOptions options;
  // StepBack fills in options, which the last check compares with the recorded area. The ASSERT
  // inside the lambda leaves only the lambda when it fails, so the collection is still ended
  // properly.
  const TDocumentChanges changes = Collect([&] { ASSERT_TRUE(Doc->History().StepBack(options)); });
  EXPECT_TRUE(changes.Contains(Part::History));
  EXPECT_TRUE(changes.Contains(Part::HistoryStep));
  EXPECT_EQ(changes.Restore().Area, options.Area);
}

}  // namespace
