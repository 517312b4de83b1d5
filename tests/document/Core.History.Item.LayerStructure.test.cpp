#include "core/base/Core.Exception.h"
#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.DocumentSnapshot.h"
#include "document/Core.History.Item.LayerArrangement.h"
#include "document/Core.History.Item.LayerList.h"
#include "document/Core.History.Item.LayerProperties.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "document/Core.History.Item.TextLayerData.h"
#include "document/Core.History.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.Document.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "tests/document/Core.DocumentTest.h"
#include "tests/engine/ZTK.RecordingLogger.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class LayerStructureTest : public TDocumentTest {
protected:
  THistory& History() { return Doc->History(); }

  std::vector<int32_t> IDs() {
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < Layers().Count(); ++i) ids.push_back(Layers().GetLayer(i)->ID());
    return ids;
  }

  uint8_t PixelAt(const TPixelLayer* layer, int32_t x, int32_t y) {
    uint8_t pixel[4] = {};
    layer->Pixel().TileManager()->ReadTileData(x, y, x, y, pixel, 4);
    return pixel[0];
  }

  static void Fill(TPixelLayer* layer, uint8_t value) {
    TZTKBitmap& bitmap = layer->Pixel();
    std::vector<uint8_t> data(size_t(bitmap.Width()) * bitmap.Height() * 4, value);
    bitmap.TileManager()->WriteTileData(0, 0, bitmap.Width() - 1, bitmap.Height() - 1, data.data(),
                                        bitmap.Width() * 4);
  }

  // A new layer as the new-layer command records it: after creating it.
  TPixelLayer* NewLayerEntry(uint8_t value) {
    const TPixelLayer* before = Layers().Active();
    THistoryItem* item = History().BeginAdd(QStringLiteral("New Layer"), THistoryEntryKind::Default);
    TPixelLayer* layer = AddPixel(20, 20);
    Fill(layer, value);
    layer->SetName(QStringLiteral("Made"));
    item->ActiveLayer().Push(before);
    item->LayerProperties().SetPopDirections({TRestoreDirection::Forward});
    item->LayerProperties().Push(layer);
    item->PixelLayerData().SetPopDirections({TRestoreDirection::Forward});
    item->PixelLayerData().Push(layer);
    item->LayerCreation().Push(layer);
    History().EndAdd();
    return layer;
  }
};

TEST_F(LayerStructureTest, NewLayerUndoesAndRedoesWithItsIDIndexAndPixels) {
  NewDocument();
  TPixelLayer* first = AddPixel(20, 20);
  const int32_t made = NewLayerEntry(77)->ID();
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(History().StepBack(options));
  EXPECT_EQ(IDs(), std::vector<int32_t>{first->ID()});
  EXPECT_EQ(Layers().Active(), first);
  ASSERT_TRUE(History().StepForward(options));
  ASSERT_EQ(Layers().Count(), 2);
  TPixelLayer* back = Layers().GetLayer(1);
  EXPECT_EQ(back->ID(), made);
  EXPECT_EQ(back->Name(), QStringLiteral("Made"));
  EXPECT_EQ(PixelAt(back, 5, 5), 77);
  EXPECT_EQ(Layers().Active(), back);
}

TEST_F(LayerStructureTest, DeletedLayerComesBackFilledAndGoesAgainOnRedo) {
  NewDocument();
  AddPixel(20, 20);
  TPixelLayer* victim = AddPixel(20, 20);
  AddPixel(20, 20);
  Fill(victim, 42);
  victim->SetOpacity(60);
  const auto ids = IDs();
  THistoryItem* item = History().BeginAdd(QStringLiteral("Delete Layer"), THistoryEntryKind::Default);
  item->ActiveLayer().Push(victim);
  item->LayerProperties().SetPopDirections({TRestoreDirection::Back});
  item->LayerProperties().Push(victim);
  item->PixelLayerData().SetPopDirections({TRestoreDirection::Back});
  item->PixelLayerData().Push(victim);
  item->LayerDeletion().Push(victim);
  Layers().Delete(victim->Index(), false);
  History().EndAdd();
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(History().StepBack(options));
  ASSERT_EQ(IDs(), ids);
  TPixelLayer* back = Layers().GetLayer(1);
  EXPECT_EQ(back->Opacity(), 60);
  EXPECT_EQ(PixelAt(back, 3, 3), 42);
  EXPECT_EQ(Layers().ActiveIndex(), 1);
  ASSERT_TRUE(History().StepForward(options));
  EXPECT_EQ(IDs(), (std::vector<int32_t>{ids[0], ids[2]}));
}

TEST_F(LayerStructureTest, MovingTheBottomLayerToTheTopUndoesToEveryIndex) {
  NewDocument();
  for (int i = 0; i < 6; ++i) AddPixel(10, 10);
  const auto ids = IDs();
  THistoryItem* item = History().BeginAdd(QStringLiteral("Arrange"), THistoryEntryKind::Default);
  item->LayerArrangement().Push(*Doc);
  Layers().GetLayer(0)->SetIndex(5);
  History().EndAdd();
  const auto moved = IDs();
  ASSERT_NE(moved, ids);
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(History().StepBack(options));
  EXPECT_EQ(IDs(), ids);
  EXPECT_EQ(options.Area, Doc->Bounds());
  ASSERT_TRUE(History().StepForward(options));
  EXPECT_EQ(IDs(), moved);
}

TEST_F(LayerStructureTest, PropertiesReportOnlyVisibleChanges) {
  NewDocument();
  TPixelLayer* layer = AddPixel(30, 20);
  THistoryItem item;
  item.LayerProperties().Push(layer);
  layer->SetName(QStringLiteral("Renamed"));
  item.Restore(*Doc, nullptr, TRestoreDirection::Back);
  EXPECT_EQ(layer->Name(), QStringLiteral("Layer"));
  EXPECT_TRUE(item.RestoreOptions().Area.IsEmpty());
  EXPECT_EQ(item.RestoreOptions().RepaintMode, TRestoreRepaintMode::Repaint);
  layer->SetOpacity(50);
  item.Restore(*Doc, nullptr, TRestoreDirection::Back);
  EXPECT_EQ(layer->Opacity(), 100);
  EXPECT_EQ(item.RestoreOptions().Area, layer->Bounds());
  EXPECT_EQ(item.RestoreOptions().RepaintMode, TRestoreRepaintMode::Invalidate);
}

TEST_F(LayerStructureTest, ActiveLayerFallsBackToIndexAndToACollapsedGroup) {
  NewDocument();
  AddPixel();
  TGroupLayer* group = AddGroup();
  TPixelLayer* member = AddPixel(10, 10, true);
  ASSERT_EQ(member->Master(), group);
  THistoryItem item;
  item.ActiveLayer().Push(member);
  group->SetExpanded(false);
  TLoggerCapture log(false);
  item.Restore(*Doc, nullptr, TRestoreDirection::Back);
  EXPECT_EQ(Layers().Active(), group);
  EXPECT_EQ(log.Lines().front(),
            (TLoggedLine{TZTKLoggerSeverity::Warning, "{THistoryItemActiveLayerData} Layer is invisible"}));

  TPixelLayer* top = AddPixel();
  const int32_t topIndex = top->Index();
  THistoryItem gone;
  gone.ActiveLayer().Push(top);
  Layers().Delete(topIndex, false);
  Layers().SetActiveIndex(0);
  gone.Restore(*Doc, nullptr, TRestoreDirection::Back);
  EXPECT_EQ(Layers().ActiveIndex(), std::min(topIndex, Layers().Count() - 1));
}

// A group ID that names a layer which is no longer a group skips that record only.
TEST_F(LayerStructureTest, MasterThatIsNoLongerAGroupSkipsTheRecord) {
  NewDocument();
  TPixelLayer* other = AddPixel();
  TGroupLayer* group = AddGroup();
  TPixelLayer* member = AddPixel(10, 10, true);
  ASSERT_EQ(member->Master(), group);
  THistoryItem item;
  item.LayerProperties().Push(member);
  item.LayerProperties().Push(other);
  member->SetOpacity(10);
  other->SetOpacity(20);
  const int32_t groupID = group->ID();
  Doc->Data().Layers().Delete(group->Index());
  Doc->Data().Layers().InsertItem(std::make_unique<TPixelLayer>(groupID));
  TLoggerCapture log(false);
  item.Restore(*Doc, nullptr, TRestoreDirection::Back);
  EXPECT_EQ(member->Opacity(), 10);
  EXPECT_EQ(other->Opacity(), 100);
  EXPECT_EQ(log.Lines(), (std::vector<TLoggedLine>{{TZTKLoggerSeverity::Warning,
                                                    "{THistoryItemLayerPropertiesData} Invalid layer popped"}}));
}

// The redo makes both layers again from indices noted at different moments; the newest
// order puts them back in place.
TEST_F(LayerStructureTest, LayersMadeAboveAndBelowComeBackInOrderOnRedo) {
  NewDocument();
  AddPixel(20, 20);
  NewLayerEntry(1);
  const TPixelLayer* before = Layers().Active();
  THistoryItem* item = History().BeginAdd(QStringLiteral("New Layer"), THistoryEntryKind::Default);
  item->ActiveLayer().Push(before);
  TPixelLayer* bottom = AddPixel(20, 20, false, 0);
  item->LayerProperties().SetPopDirections({TRestoreDirection::Forward});
  item->LayerProperties().Push(bottom);
  item->LayerCreation().Push(bottom);
  History().EndAdd();
  const auto ids = IDs();
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(History().Step(0, options));
  ASSERT_EQ(Layers().Count(), 1);
  ASSERT_TRUE(History().Step(2, options));
  EXPECT_EQ(IDs(), ids);
}

// Linking a member into the group it is in would move it to the end of the group's list.
TEST_F(LayerStructureTest, UndoOfAMembersOpacityKeepsTheMembersOrder) {
  NewDocument();
  TGroupLayer* group = AddGroup();
  AddPixel(10, 10, true);
  AddPixel(10, 10, true);
  ASSERT_EQ(group->LinkedLayers().size(), 2u);
  const std::vector<TPixelLayer*> order = group->LinkedLayers();
  THistoryItem item;
  item.LayerProperties().Push(order.front());
  order.front()->SetOpacity(30);
  item.Restore(*Doc, nullptr, TRestoreDirection::Back);
  EXPECT_EQ(group->LinkedLayers(), order);
  EXPECT_EQ(order.front()->Opacity(), 100);
}

// A text layer turned into pixels and then deleted: undoing both gives back a text layer.
TEST_F(LayerStructureTest, DeletedRasterizedTextLayerComesBackAsText) {
  NewDocument();
  AddPixel(20, 20);
  Layers().NewText(QStringLiteral("Text"), 100, {}, TZTKBlendMode::Blend, false, -1);
  auto* text = dynamic_cast<TTextLayer*>(Layers().Active());
  text->TextData() = {QStringLiteral("Words")};
  const int32_t id = text->ID();
  THistoryItem* rasterize = History().BeginAdd(QStringLiteral("Rasterize"), THistoryEntryKind::Default);
  rasterize->LayerProperties().Push(text);
  rasterize->TextLayerData().Push(text);
  text->ConvertTo(TLayerStyle::Pixel);
  History().EndAdd();
  THistoryItem* remove = History().BeginAdd(QStringLiteral("Delete Layer"), THistoryEntryKind::Default);
  remove->LayerProperties().SetPopDirections({TRestoreDirection::Back});
  remove->LayerProperties().Push(text);
  remove->LayerDeletion().Push(text);
  Layers().Delete(text->Index(), false);
  History().EndAdd();
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(History().StepBack(options));
  auto* back = dynamic_cast<TTextLayer*>(Layers().GetByID(id));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Style(), TLayerStyle::Pixel);
  ASSERT_TRUE(History().StepBack(options));
  back = dynamic_cast<TTextLayer*>(Layers().GetByID(id));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Style(), TLayerStyle::Text);
  EXPECT_EQ(back->TextData(), QStringList{QStringLiteral("Words")});
}

// A stroke, then an opacity change of the same layer: undo and redo pass through the snapshot.
TEST_F(LayerStructureTest, StrokeThenOpacityUndoesAndRedoesThroughTheSnapshot) {
  NewDocument();
  TPixelLayer* layer = AddPixel(20, 20);
  THistoryItem* stroke = History().BeginAdd(QStringLiteral("Brush"), THistoryEntryKind::BrushTool);
  stroke->LayerProperties().Push(layer);
  stroke->PixelLayerData().Push(layer);
  Fill(layer, 90);
  History().EndAdd();
  THistoryItem* opacity = History().BeginAdd(QStringLiteral("Opacity"), THistoryEntryKind::Default);
  opacity->LayerProperties().Push(layer);
  layer->SetOpacity(50);
  History().EndAdd();
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(History().Step(1, options));
  EXPECT_EQ(layer->Opacity(), 100);
  EXPECT_EQ(PixelAt(layer, 1, 1), 90);
  ASSERT_TRUE(History().Step(0, options));
  EXPECT_EQ(PixelAt(layer, 1, 1), 0);
  ASSERT_TRUE(History().Step(1, options));
  EXPECT_EQ(layer->Opacity(), 100);
  EXPECT_EQ(PixelAt(layer, 1, 1), 90);
  ASSERT_TRUE(History().Step(2, options));
  EXPECT_EQ(layer->Opacity(), 50);
}

}  // namespace
