/*
 * Checks how layers are created, found, activated, grouped and deleted through a document's layer
 * accessor. Index 0 is the bottom, a group's members lie directly below it, and a new layer
 * becomes the active one. Since the active layer decides where the next one goes, the order of the
 * calls in each test matters. The last tests cover memory use, size limits and layer IDs drawn by
 * several threads at once.
 */
#include "document/Core.DocumentData.LayerAccess.h"

#include "document/Core.Layer.Creator.h"
#include "engine/tiles/ZTK.MemoryManager.h"
#include "engine/tiles/ZTK.TileCache.h"
#include "tests/document/Core.DocumentTest.h"
#include "tests/engine/ZTK.RecordingLogger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <thread>

namespace {

class LayerAccess : public TDocumentTest {
protected:
  // Warnings of the layer accessor, as logged.
  static std::vector<QString> Warnings(const TLoggerCapture& log) {
    std::vector<QString> result;
    for (const TLoggedLine& line : log.Lines())
      if (line.Severity == TZTKLoggerSeverity::Warning) result.push_back(line.Msg);
    return result;
  }
};

// A suite name of its own lets the threaded test be selected or left out by a test filter.
class LayerIDStress : public TDocumentTest {};

}  // namespace

TEST_F(LayerAccess, NewBackgroundIsAnOpaqueLockedLayerAtTheBottom) {
  for (const auto& [mode, format] : {std::pair{TZTKColorMode::RGB8, TZTKColorFormat::RGB8},
                                     std::pair{TZTKColorMode::RGB16, TZTKColorFormat::RGB16}}) {
    NewDocument(300, 200, mode);
    // A layer exists before the background is made, so index 0 below proves that the background
    // was put underneath it.
    AddPixel();
    EXPECT_TRUE(Layers().NewBackground(QStringLiteral("Background"), {10, 20, 30}, TLayerColor::Create(1, 2, 3)));
    TPixelLayer* background = Layers().GetLayer(0);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(Layers().ActiveIndex(), 0);
    EXPECT_EQ(background->Name(), QStringLiteral("Background"));
    EXPECT_EQ(background->Pixel().ColorFormat(), format);
    EXPECT_EQ(background->Pixel().Width(), 300);
    EXPECT_EQ(background->Location(), (TFloatRect{0, 0, 300, 200}));
    EXPECT_EQ(background->Locking(),
              (TLayerLocking{TLayerLock::Position, TLayerLock::Transparency, TLayerLock::All}));
    // Fill colours are kept in 16 bits, where 32768 stands for 255: 10 becomes 1285, 20 becomes
    // 2570, and an alpha of 32768 is opaque.
    EXPECT_EQ(background->Pixel().FillColor(), (TColorRGBA16{1285, 2570, 3855, 32768}));
    EXPECT_EQ(background->Color(), TLayerColor::Create(1, 2, 3));
    EXPECT_TRUE(background->IsBackground());
    EXPECT_TRUE(Layers().HasBackground());
    EXPECT_EQ(background->UpdateCount() + Doc->Data().UpdateCount(), 0);
  }
}

TEST_F(LayerAccess, NewLayersTakeTheDocumentDepthAndAreCounted) {
  NewDocument(50, 40, TZTKColorMode::RGB16);
  // RGBA8 is asked for, but the layer follows the depth of the document and becomes RGBA16.
  Layers().NewPixel(QStringLiteral("P"), 30, 20, TZTKColorFormat::RGBA8, {1, 2, 3, 4}, 50, {}, TZTKBlendMode::Multiply,
                    false, -1);
  TPixelLayer* pixel = Layers().Active();
  EXPECT_EQ(pixel->Pixel().ColorFormat(), TZTKColorFormat::RGBA16);
  EXPECT_EQ(pixel->Location(), (TFloatRect{0, 0, 30, 20}));
  EXPECT_EQ(pixel->Opacity(), 50);
  EXPECT_EQ(pixel->BlendMode(), TZTKBlendMode::Multiply);
  EXPECT_TRUE(pixel->Scaled());

  Layers().NewText(QStringLiteral("T"), 80, {}, TZTKBlendMode::Blend, false, -1);
  TPixelLayer* text = Layers().Active();
  EXPECT_NE(dynamic_cast<TTextLayer*>(text), nullptr);
  EXPECT_TRUE(text->Pixel().Empty());
  EXPECT_EQ(text->Location(), (TFloatRect{0, 0, 0, 0}));
  EXPECT_EQ(text->Pixel().FillColor(), (TColorRGBA16{0, 0, 0, 0}));

  TGroupLayer* group = AddGroup();
  EXPECT_TRUE(group->Expanded());
  EXPECT_EQ(group->Opacity(), 100);

  EXPECT_EQ(Doc->Statistics().PixelLayerCount(), 1);
  EXPECT_EQ(Doc->Statistics().TextLayerCount(), 1);
  EXPECT_EQ(Doc->Statistics().GroupLayerCount(), 1);
  EXPECT_NE(pixel->ID(), text->ID());

  // A style value that matches no kind of layer gives -1 and leaves the list at three layers.
  TLayerCreator creator(*Doc);
  EXPECT_EQ(creator.NewLayer({}, 1, 1, TZTKColorFormat::RGBA8, 100, true, {}, TZTKBlendMode::Blend, {}, nullptr, {},
                             static_cast<TLayerStyle>(7), -1),
            -1);
  EXPECT_EQ(Layers().Count(), 3);
}

TEST_F(LayerAccess, CountsFindsAndHoldsTheActiveLayer) {
  NewDocument();
  TPixelLayer* a = AddPixel();
  TPixelLayer* b = AddPixel();
  Layers().NewText({}, 100, {}, TZTKBlendMode::Blend, false, -1);
  TGroupLayer* group = AddGroup();
  group->LinkLayer(b, false);
  a->AddImpasto();
  // The linked pixel layer is the one grouped layer. The other pixel layer and the text layer make
  // up the two ungrouped ones, so the group itself is in neither of these counts.
  const std::pair<TLayerCountType, int32_t> counts[] = {
      {TLayerCountType::PixelLayer, 2},  {TLayerCountType::TextLayer, 1},       {TLayerCountType::GroupLayer, 1},
      {TLayerCountType::GroupedLayer, 1}, {TLayerCountType::NotGroupedLayer, 2}, {TLayerCountType::ImpastoLayer, 1}};
  for (const auto& [type, count] : counts) EXPECT_EQ(Layers().Count(type), count) << int(type);
  EXPECT_TRUE(Layers().HasImpasto());
  EXPECT_FALSE(Layers().HasBackground());

  EXPECT_EQ(Layers().IndexOf(b->ID()), 1);
  EXPECT_EQ(Layers().GetByID(group->ID()), group);
  EXPECT_EQ(Layers().IndexOf(-12345), -1);
  EXPECT_EQ(Layers().GetByID(-12345), nullptr);

  std::vector<std::pair<int32_t, int32_t>> changes;
  Doc->Data().OnActiveLayerChanged = [&](TZTKDocument&, int32_t from, int32_t to) { changes.emplace_back(from, to); };
  // 99 is brought down to the last index, 3. The group there is already active, yet the event
  // still fires, with 3 for both values.
  Layers().SetActiveIndex(99);
  Layers().SetActiveIndex(3);
  Layers().SetActive(a);
  Layers().SetActive(nullptr);
  // Four calls give three events: SetActive with null changes nothing and stays silent.
  EXPECT_EQ(changes, (std::vector<std::pair<int32_t, int32_t>>{{3, 3}, {3, 3}, {3, 0}}));
  EXPECT_EQ(Layers().Active(), a);
  // An index below zero selects the last layer, not the first; layer 0 was active until now.
  Layers().SetActiveIndex(-5);
  EXPECT_EQ(Layers().ActiveIndex(), 3);

  NewDocument();
  Layers().SetActiveIndex(99);
  EXPECT_EQ(Layers().ActiveIndex(), -1);
  EXPECT_EQ(Layers().Active(), nullptr);
}

TEST_F(LayerAccess, NewLayersJoinTheActiveGroup) {
  NewDocument();
  AddPixel();
  AddPixel();
  AddPixel();
  TGroupLayer* group = AddGroup();
  ASSERT_EQ(group->Index(), 3);
  // An expanded active group: the new layer takes its place and becomes its first member.
  TPixelLayer* first = AddPixel(10, 10, true);
  // Inserting at the group's own index pushes the group up to 4 and leaves the new layer directly
  // below it, where members belong.
  EXPECT_EQ(first->Index(), 3);
  EXPECT_EQ(group->Index(), 4);
  EXPECT_EQ(Layers().ActiveIndex(), 3);
  EXPECT_EQ(first->Master(), group);
  EXPECT_EQ(group->LinkedLayers().front(), first);
  // An active member: the new layer goes into its group at the given index.
  TPixelLayer* second = AddPixel(10, 10, true, 3);
  // Inserting at 3 pushes the first member to 4 and the group to 5, so the new member is the lower
  // of the two.
  EXPECT_EQ(second->Master(), group);
  // The member directly below the group comes first.
  EXPECT_EQ(group->LinkedLayers(), (std::vector<TPixelLayer*>{first, second}));
  // Without group, or under a collapsed group, the new layer is not grouped.
  EXPECT_EQ(AddPixel(10, 10, false, 2)->Master(), nullptr);
  group->SetExpanded(false);
  // The layer just added became active, so the group is chosen again. Only its collapsed state
  // then keeps the next layer out.
  Layers().SetActive(group);
  EXPECT_EQ(AddPixel(10, 10, true)->Master(), nullptr);
}

TEST_F(LayerAccess, NewGroupFromAMemberGoesAboveItsGroup) {
  NewDocument();
  for (int i = 0; i < 3; ++i) AddPixel();
  TGroupLayer* outer = AddGroup();
  TPixelLayer* member = AddPixel(10, 10, true);
  // Three plain layers at 0 to 2 and the member at 3 put the group at 4.
  ASSERT_EQ(outer->Index(), 4);
  AddPixel();
  AddPixel();
  Layers().SetActive(member);
  TGroupLayer* group = AddGroup(true);
  // The new group goes right above the outer one, at 5, and pushes the two plain layers to 6 and
  // 7. It does not become a member, though the active layer was one.
  EXPECT_EQ(group->Index(), 5);
  EXPECT_EQ(outer->Index(), 4);
  EXPECT_TRUE(group->LinkedLayers().empty());
  EXPECT_EQ(group->Master(), nullptr);
}

TEST_F(LayerAccess, DeleteRefusesTheBackgroundAndTheOnlyLayer) {
  NewDocument();
  Layers().NewBackground({}, {255, 255, 255}, {});
  // A refused deletion returns the index it was given.
  EXPECT_EQ(Layers().Delete(0, false), 0);
  EXPECT_EQ(Layers().Count(), 1);
  NewDocument();
  AddPixel();
  EXPECT_EQ(Layers().Delete(0, true), 0);
  EXPECT_EQ(Layers().Delete(5, true), 5);
  EXPECT_EQ(Layers().Count(), 1);

  AddPixel();
  // Success returns 1 here, which is also what a refusal would return, so the layer count has to
  // tell the two apart.
  EXPECT_EQ(Layers().Delete(1, false), 1);
  EXPECT_EQ(Layers().Count(), 1);
  // The caller sets the active index afterwards.
  EXPECT_EQ(Layers().ActiveIndex(), 1);
  EXPECT_EQ(Doc->Data().UpdateCount(), 0);
}

TEST_F(LayerAccess, DeletingTheLastGroupKeepsALayer) {
  struct Case {
    // A null warning marks the case in which the deletion goes ahead.
    bool members, deleteGrouped;
    const char* warning;
    int32_t layersLeft;
  };
  // Deleting the group and both members would empty the document, so all 3 layers stay. Dissolving
  // the group leaves its 2 members. A group without members is the only layer, so it stays.
  const Case cases[] = {
      {true, true, "{TLayerAccess} Cannot delete group with its layers because there are no more layers left", 3},
      {true, false, nullptr, 2},
      {false, false, "{TLayerAccess} Cannot delete group without its layers because there are no more layers left", 1},
  };
  for (const Case& c : cases) {
    NewDocument();
    TGroupLayer* group = AddGroup();
    if (c.members) {
      TPixelLayer* a = AddPixel(10, 10, true);
      // The first member became active when it was added. Going back to the expanded group makes
      // the next layer join in the same way.
      Layers().SetActive(group);
      TPixelLayer* b = AddPixel(10, 10, true);
      ASSERT_EQ(a->Master(), group);
      ASSERT_EQ(b->Master(), group);
    }
    // Started after the layers are built, so that only warnings from the deletion are collected.
    TLoggerCapture log(false);
    Layers().Delete(group->Index(), c.deleteGrouped);
    EXPECT_EQ(Layers().Count(), c.layersLeft);
    EXPECT_EQ(Warnings(log), c.warning ? std::vector<QString>{QString::fromUtf8(c.warning)} : std::vector<QString>{});
    // When the group has been deleted, its pointer may only be compared here, not followed.
    // Members of a refused group must still be linked to it, while freed ones have no master.
    for (int32_t i = 0; i < Layers().Count(); ++i)
      if (Layers().GetLayer(i) != group) {
        EXPECT_EQ(Layers().GetLayer(i)->Master(), c.warning ? group : nullptr);
      }
  }
}

TEST_F(LayerAccess, DeletingAGroupWithItsMembersReturnsItsLastIndex) {
  NewDocument();
  TGroupLayer* group = AddGroup();
  AddPixel(10, 10, true);
  Layers().SetActive(group);
  AddPixel(10, 10, true);
  TPixelLayer* above = AddPixel();
  ASSERT_EQ(group->Index(), 2);
  // The members at 0 and 1 go together with the group at 2, and the result is the lowest index
  // removed. The layer from index 3 drops to 0.
  EXPECT_EQ(Layers().Delete(2, true), 0);
  ASSERT_EQ(Layers().Count(), 1);
  EXPECT_EQ(Layers().GetLayer(0), above);
}

TEST_F(LayerAccess, AHugeLayerTakesNoPixelMemoryUntilPainted) {
  NewDocument(16000, 16000);
  TZTKTileCache& cache = *MemoryManager()->Cache();
  // The cache may already hold tiles, so the checks below compare against these starting values.
  const uint64_t tiles = cache.TileCount();
  const int64_t bytes = cache.CurrentSize();
  // Even a white background stores only its fill colour at first, so it adds no pixel bytes.
  Layers().NewBackground({}, {255, 255, 255}, {});
  AddPixel(16000, 16000);
  // Tiles are 64 pixels wide, so 16000 pixels need 250 per side: 62500 records for each of the two
  // layers.
  EXPECT_EQ(Layers().GetLayer(1)->Pixel().Width(), 16000);
  // The engine keeps a record for every tile of a grid, but none of them holds pixels yet.
  EXPECT_EQ(cache.TileCount(), tiles + 2 * 250 * 250);
  EXPECT_EQ(cache.CurrentSize(), bytes);
}

TEST_F(LayerAccess, ASizeBeyondTheEngineRaisesBeforeAnythingIsMade) {
  NewDocument();
  AddPixel();
  // Reading the next ID uses it up, which is why the check below expects id + 1. A larger value
  // would mean that the failed layer had taken an ID.
  const int32_t id = TLayerCreator::NextID();
  const QString error = ErrorOf([&] { AddPixel(40000, 10); });
  EXPECT_EQ(error, QStringLiteral("The size 40000 x 10 exceeds the largest layer of 32768 x 32768 pixels"));
  EXPECT_EQ(Layers().Count(), 1);
  EXPECT_EQ(Doc->Statistics().PixelLayerCount(), 1);
  EXPECT_EQ(TLayerCreator::NextID(), id + 1);
  // The limit holds for the canvas too: 32769 is one more than the largest side allowed.
  EXPECT_FALSE(ErrorOf([&] {
                 TDocumentData(QString(), 10, 32769, 72, TZTKColorMode::RGB8, false, QString());
               }).isEmpty());
}

TEST_F(LayerIDStress, DistinctAcrossThreads) {
  static constexpr int Threads = 8, PerThread = 50;
  // Sized before the threads start. Each worker appends only to its own inner list, so no lock is
  // needed as long as the outer vector is not resized.
  std::vector<std::vector<int32_t>> ids(Threads);
  std::vector<std::thread> workers;
  for (int t = 0; t < Threads; ++t)
    workers.emplace_back([&ids, t] {
      // Each worker has a document of its own, so the source of the IDs is what the threads share
      // here.
      TDocumentData doc(QString(), 64, 64, 72, TZTKColorMode::RGB8, false, QString());
      for (int i = 0; i < PerThread; ++i) {
        doc.Layer().NewPixel({}, 4, 4, TZTKColorFormat::RGBA8, {}, 100, {}, TZTKBlendMode::Blend, false, -1);
        ids[t].push_back(doc.Layer().Active()->ID());
      }
      EXPECT_EQ(doc.Statistics().PixelLayerCount(), PerThread);
    });
  // The lists may be read only after all workers have ended.
  for (std::thread& worker : workers) worker.join();
  std::set<int32_t> distinct;
  for (const auto& list : ids) distinct.insert(list.begin(), list.end());
  // A set drops duplicates, so 8 * 50 = 400 entries remain only if no ID was given out twice.
  EXPECT_EQ(distinct.size(), std::size_t(Threads * PerThread));
}
