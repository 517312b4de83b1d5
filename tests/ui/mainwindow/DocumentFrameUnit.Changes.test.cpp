/*
 * Checks two functions that turn a description of what changed into what the frame must redraw.
 * UndoRedoRefresh reads the options of a single restore and answers with a viewport flag, an
 * optional area and an update option. CanvasRefresh reads a whole set of collected changes and
 * answers with a list of refreshes, whose order and number are compared exactly. A restore can
 * also enter such a set through IncludeRestore, and the last test follows that path.
 */
#include "ui/mainwindow/DocumentFrameUnit.Changes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(UndoRedo, RefreshFollowsTheRestoreOptions) {
  using O = TDocumentUpdateOption;
  constexpr TRect area{1, 2, 5, 7};
  struct TCase {
    TRect Area;
    bool Invalidate, Viewport, Size;
    bool ExpectViewport;
    std::optional<TRect> ExpectArea;
    O ExpectOption;
  };
  // Size wins over the repaint mode: an area reported with it is always a Resize. The viewport
  // flag survives only when the area is empty or invalidated. A plain repaint of an area without a
  // size change widens to the whole document, as do a viewport and size change together, unless an
  // area comes with a plain repaint. An empty area with no viewport update asks for nothing, even
  // with the size flag set.
  const TCase cases[] = {
      {{}, false, false, false, false, std::nullopt, O::Repaint},
      {{}, true, false, true, false, std::nullopt, O::Repaint},
      {{}, false, true, false, true, std::nullopt, O::Repaint},
      {{}, false, true, true, true, WholeDocumentArea, O::Resize},
      {area, false, false, false, false, WholeDocumentArea, O::Repaint},
      {area, true, false, false, false, area, O::Rebuild},
      {area, false, false, true, false, area, O::Resize},
      {area, true, false, true, false, area, O::Resize},
      {area, false, true, false, false, WholeDocumentArea, O::Repaint},
      {area, false, true, true, false, area, O::Resize},
      {area, true, true, false, true, area, O::Rebuild},
      {area, true, true, true, true, WholeDocumentArea, O::Resize},
  };
  for (const TCase& c : cases) {
    THistoryItemRestoreOptions options;
    options.Area = c.Area;
    options.RepaintMode = c.Invalidate ? TRestoreRepaintMode::Invalidate : TRestoreRepaintMode::Repaint;
    options.UpdateViewport = c.Viewport;
    options.UpdateSize = c.Size;
    const TUndoRedoRefresh refresh = UndoRedoRefresh(options);
    SCOPED_TRACE(testing::Message() << "area " << !c.Area.IsEmpty() << " invalidate " << c.Invalidate << " viewport "
                                    << c.Viewport << " size " << c.Size);
    EXPECT_EQ(refresh.Viewport, c.ExpectViewport);
    EXPECT_EQ(refresh.Area, c.ExpectArea);
    // Without an area there is nothing to update, so the option is not compared.
    if (c.ExpectArea) {
      EXPECT_EQ(refresh.Option, c.ExpectOption);
    }
  }
}

TEST(CanvasRefresh, EachChangeDrawsWhatItAltered) {
  using C = TDocumentChange;
  using K = TCanvasRefresh::TKind;
  using U = TDocumentUpdateOption;
  const TCanvasRefresh grid{K::Grid, {}, U::Repaint}, ants{K::Select, {}, U::Repaint},
      repaint{K::Update, WholeDocumentArea, U::Repaint}, resize{K::Update, WholeDocumentArea, U::Resize};
  const TRect area{2, 3, 22, 18};
  const TCanvasRefresh rebuild{K::Update, area, U::Rebuild};
  struct TCase {
    const char* Name;
    TDocumentChangeKinds Kinds;
    std::vector<TCanvasRefresh> Expected;
  };
  // The overlay entries come first and the updates last. A size change replaces the pixel area by
  // one resize of everything. In the last row guides and selection each want a whole repaint, but
  // it is listed once, after the area's rebuild.
  const TCase cases[] = {
      {"Nothing the view shows", {C::History, C::LayerProperties, C::ActiveLayer, C::Resolution}, {}},
      {"Pixels", {C::Pixels}, {rebuild}},
      {"Selection", {C::Selection}, {ants, repaint}},
      {"Guides", {C::Guides}, {grid, repaint}},
      {"Grid", {C::Grid}, {grid, repaint}},
      {"Size swallows the area", {C::Size, C::Pixels}, {resize}},
      {"Everything", {C::Guides, C::Selection, C::Pixels}, {grid, ants, rebuild, repaint}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TDocumentChanges changes;
    // Casting the index relies on the enum's values running from 0 without gaps. Pixels is left
    // out because it needs an area and goes through IncludeArea.
    for (int32_t i = 0; i < DocumentChangeCount; ++i)
      if (c.Kinds.Contains(C(i)) && C(i) != C::Pixels) changes.Include(C(i));
    if (c.Kinds.Contains(C::Pixels)) changes.IncludeArea(area);
    EXPECT_EQ(CanvasRefresh(changes, false), c.Expected);
  }
}

TEST(CanvasRefresh, AnUndoRebuildsTheOverlayTheAntsWithASelectionAndWhatTheRestoresAskFor) {
  using K = TCanvasRefresh::TKind;
  using U = TDocumentUpdateOption;
  THistoryItemRestoreOptions restored;
  restored.Area = {0, 0, 40, 30};
  restored.RepaintMode = TRestoreRepaintMode::Invalidate;
  TDocumentChanges changes;
  changes.Include(TDocumentChange::History);
  changes.IncludeRestore(restored);
  // What the restores touched themselves does not count twice.
  changes.Include(TDocumentChange::Selection);
  const TCanvasRefresh grid{K::Grid, {}, U::Repaint}, ants{K::Select, {}, U::Repaint},
      rebuild{K::Update, {0, 0, 40, 30}, U::Rebuild};
  EXPECT_EQ(CanvasRefresh(changes, true), (std::vector<TCanvasRefresh>{grid, ants, rebuild}));
  // The second argument decides whether a restore adds the Select entry. With false the Selection
  // change included above gives neither that entry nor the whole repaint that it causes in the
  // table test.
  EXPECT_EQ(CanvasRefresh(changes, false), (std::vector<TCanvasRefresh>{grid, rebuild}));
}

}  // namespace
