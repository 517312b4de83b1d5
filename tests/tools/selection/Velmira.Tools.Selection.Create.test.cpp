/*
 * Creates selections through one Select call and checks the mask, its location, the history entry,
 * the recorded item and the published change that come out of it. Refused requests must leave none
 * of these behind. The history then steps back and forward over accepted requests, and the
 * recorded item is followed further: streamed to bytes and back, and replayed by an executor on a
 * second document. The fixture's documents, memory check and progress are shared with the creator
 * and the executor, so changing them in a test changes what both see.
 */
#include "tools/selection/Velmira.Tools.Selection.Create.h"

#include "core/Core.MemoryStream.h"
#include "document/Core.DocumentData.h"
#include "files/events/Core.Events.Factory.h"
#include "tests/support/Velmira.PublishedChanges.h"
#include "tests/tools/selection/Velmira.Tools.Selection.TestKit.h"
#include "tools/selection/Velmira.Tools.Selection.Create.EventsExecutor.h"
#include "tools/selection/Velmira.Tools.Selection.Create.EventsItem.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using M = TZTKSelectionAddMode;
using Sh = TSelectionToolShape;
using R = TToolResult;

class SelectionToolCreate : public TSelectionToolTest {
protected:
  void SetUp() override {
    TSelectionToolTest::SetUp();
    // Needed before items are made by key: the streaming test asks the factory for them and
    // expects an object back.
    RegisterSelectionToolCreateEventsItem();
    Document = Services.Documents->Open(1, 200, 100);
  }
  TDocumentData& Data() const { return *Document->Data(); }
  // Without further arguments this asks for a hard-edged rectangle that replaces the selection of
  // document 1.
  TToolResult Select(TPoint pos, TSize size, Sh shape = Sh::Rectangle, M mode = M::Normal, uint8_t feather = 0,
                     bool antiAlias = false, int32_t id = 1) {
    return Creator.Select(id, pos, size, shape, mode, feather, antiAlias);
  }
  // ASSERT_TRUE returns from the function it stands in, so it needs a void helper, and a failed
  // step ends this helper but not the calling test.
  void Undo() {
    THistoryItemRestoreOptions options;
    ASSERT_TRUE(Data().History().StepBack(options));
  }
  void Redo() {
    THistoryItemRestoreOptions options;
    ASSERT_TRUE(Data().History().StepForward(options));
  }

  std::shared_ptr<TViewDocument> Document;
  // Built from members of the base fixture, which exist before this one. Tests steer it afterwards
  // through the same objects, for example by lowering the limit in Check.
  TSelectionToolCreate Creator{Services.Documents, Check, Progress, Services.Localization, Services.Messenger};
};

TEST_F(SelectionToolCreate, RefusedRequestsLeaveTheDocumentUntouched) {
  constexpr int32_t Min = std::numeric_limits<int32_t>::min();
  struct TCase {
    const char* Name;
    int32_t ID;
    TPoint Pos;
    TSize Size;
    M Mode;
    int64_t MemoryLimit;
    R Result;
  };
  // The sizes include values that break plain 32-bit arithmetic: the lowest width has no positive
  // counterpart, and 2147483600 + 100 passes the upper end by 53. The memory row has a valid
  // shape, so its limit of 100 alone decides the result.
  const TCase cases[] = {
      {"no document", NoDocumentID, {0, 0}, {10, 10}, M::Normal, INT64_MAX, R::Invalid},
      {"a closed document", 9, {0, 0}, {10, 10}, M::Normal, INT64_MAX, R::Invalid},
      {"no width", 1, {0, 0}, {0, 10}, M::Normal, INT64_MAX, R::Invalid},
      {"no height", 1, {0, 0}, {10, 0}, M::Normal, INT64_MAX, R::Invalid},
      {"the lowest width", 1, {0, 0}, {Min, 10}, M::Normal, INT64_MAX, R::Invalid},
      {"a side above 25000", 1, {0, 0}, {25001, 1}, M::Normal, INT64_MAX, R::Invalid},
      {"far beyond the 32-bit range", 1, {2147483600, 0}, {100, 10}, M::Normal, INT64_MAX, R::Invalid},
      {"an unknown mode", 1, {0, 0}, {10, 10}, M(7), INT64_MAX, R::Invalid},
      {"not enough memory", 1, {0, 0}, {10, 10}, M::Normal, 100, R::NotEnoughMemory},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Written on each pass, so no row depends on the limit of the row before. The document is
    // shared by the rows, and anything a refusal left in it would also show in the later ones.
    Check->MemoryLimit = c.MemoryLimit;
    EXPECT_EQ(Select(c.Pos, c.Size, Sh::Rectangle, c.Mode, 0, false, c.ID), c.Result);
    EXPECT_FALSE(Data().Selection().IsPresent());
    // Opening the document leaves one history entry, so a count of 1 means that nothing was added.
    EXPECT_EQ(Data().History().EntryCount(), 1);
    EXPECT_EQ(Data().Events().Count(), 0);
    // An accepted request counts one hide; a refused one must return without reaching that point.
    EXPECT_EQ(Progress->Hides, 0);
  }
}

TEST_F(SelectionToolCreate, ARectangleIsPlacedAtTheNormalisedDragAndRecorded) {
  TPublishedChanges published(Services.Messenger);
  // Dragged from (20, 20) to (10, 30).
  ASSERT_EQ(Select({20, 20}, {-10, 10}), R::Ok);
  // The width of -10 runs left from x 20, so the edges are swapped to 10 and 20. The 100 mask
  // values of 255 are the 10 by 10 pixels, fully covered and without a margin.
  EXPECT_EQ(RoundRect(Data().Selection().Location()), (TRect{10, 20, 20, 30}));
  EXPECT_EQ(MaskValues(Data()), std::vector<uint16_t>(100, 255));
  THistoryEntry* entry = Data().History().Entries(Data().History().EntryIndex());
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->Caption(), QStringLiteral("Selection tool"));
  EXPECT_EQ(entry->Kind(), THistoryEntryKind::SelectionTool);
  ASSERT_EQ(Data().Events().Count(), 1);
  const auto item = std::dynamic_pointer_cast<TSelectionToolCreateEventsItem>(Data().Events().GetItem(0));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(GetEventsItemKey(*item), 2003);
  // The item keeps the drag as it was given, negative width included, and not the normalised
  // rectangle.
  EXPECT_EQ(item->Pos(), (TPoint{20, 20}));
  EXPECT_EQ(item->Size(), (TSize{-10, 10}));
  EXPECT_EQ(Progress->Hides, 1);
  EXPECT_TRUE(Data().Modified());
  ASSERT_EQ(published.Count(), 1u);
  EXPECT_TRUE(published.Last().Contains(TDocumentChange::Selection));
}

TEST_F(SelectionToolCreate, AFeatheredShapeReachesOutByItsMarginInSixteenBits) {
  // Passing 2 as the ID sends the request to this document; the one from SetUp stays out of it.
  // The mask takes its depth from the document's colour mode.
  TDocumentData& deep = *Services.Documents->Open(2, 100, 100, TZTKColorMode::RGB16)->Data();
  ASSERT_EQ(Select({20, 20}, {10, 6}, Sh::Rectangle, M::Normal, 4, false, 2), R::Ok);
  // The plain shape is (20, 20, 30, 26). A feather of 4 widens it by 6 on each side: 20 - 6 = 14,
  // 30 + 6 = 36 and 26 + 6 = 32.
  EXPECT_EQ(RoundRect(deep.Selection().Location()), (TRect{14, 14, 36, 32}));
  EXPECT_EQ(deep.Selection().Mask().ColorFormat(), TZTKColorFormat::Gray16);
}

TEST_F(SelectionToolCreate, UndoRemovesANewSelectionAndRedoBringsBackItsMask) {
  // A feathered, smoothed ellipse has partly covered pixels, so a redo that brought back just the
  // place or a filled rectangle would not match.
  ASSERT_EQ(Select({30, 10}, {40, 25}, Sh::Ellipse, M::Normal, 3, true), R::Ok);
  const std::vector<uint16_t> made = MaskValues(Data());
  const TFloatRect location = Data().Selection().Location();
  Undo();
  EXPECT_FALSE(Data().Selection().IsPresent());
  Redo();
  EXPECT_EQ(MaskValues(Data()), made);
  EXPECT_EQ(Data().Selection().Location(), location);
}

TEST_F(SelectionToolCreate, UndoOfACombinedShapeBringsBackTheSelectionBefore) {
  ASSERT_EQ(Select({10, 10}, {20, 20}), R::Ok);
  const std::vector<uint16_t> before = MaskValues(Data());
  ASSERT_EQ(Select({25, 25}, {20, 20}, Sh::Rectangle, M::Add), R::Ok);
  // The box around (10, 10, 30, 30) and (25, 25, 45, 45).
  EXPECT_EQ(RoundRect(Data().Selection().Location()), (TRect{10, 10, 45, 45}));
  Undo();
  EXPECT_EQ(RoundRect(Data().Selection().Location()), (TRect{10, 10, 30, 30}));
  EXPECT_EQ(MaskValues(Data()), before);
  // Undo takes back the selection but not the recorded items: both requests stay in the list.
  EXPECT_EQ(Data().Events().Count(), 2);
}

TEST_F(SelectionToolCreate, TheItemStreamsItsSixPropertiesInOrder) {
  // The negative numbers show that signs survive the stream, and 255 is the largest feather that
  // fits its 8 bits.
  const TSelectionToolCreateEventsItem item({-7, 3}, {12, -4}, Sh::Ellipse, M::Cut, 255, true);
  ExpectProperties(item, {{"Pos", TEventsPropertyKind::DynArray},
                          {"Size", TEventsPropertyKind::DynArray},
                          {"Shape", TEventsPropertyKind::Enumeration},
                          {"Mode", TEventsPropertyKind::Enumeration},
                          {"Feather", TEventsPropertyKind::Integer},
                          {"AntiAlias", TEventsPropertyKind::Enumeration}});
  // Numbers are written low byte first, so the count of six starts the stream as 06000000 and -7
  // comes out as f9ffffff.
  TMemoryStream out;
  ASSERT_TRUE(item.SaveTo(&out));
  // The count, then each property's index (16 bits), kind (8 bits) and value: the point and the
  // size as 8-byte arrays after their length, the others as 32-bit integers.
  EXPECT_EQ(out.Bytes().toHex(), QByteArray("06000000"
                                            "00001108000000f9ffffff03000000"
                                            "010011080000000c000000fcffffff"
                                            "02000301000000"
                                            "03000303000000"
                                            "040001ff000000"
                                            "05000301000000"));
  const auto loaded = CreateEventsItem(ToolEventsKey(TToolEventsID::SelectionCreate));
  ASSERT_NE(loaded, nullptr);
  TMemoryStream in(out.Bytes());
  ASSERT_TRUE(loaded->LoadFrom(&in));
  // The cast to a reference throws when the factory has made another type, so the checks below
  // can't run on a wrong object.
  const auto& back = dynamic_cast<const TSelectionToolCreateEventsItem&>(*loaded);
  EXPECT_EQ(back.Pos(), (TPoint{-7, 3}));
  EXPECT_EQ(back.Size(), (TSize{12, -4}));
  EXPECT_EQ(back.Shape(), Sh::Ellipse);
  EXPECT_EQ(back.Mode(), M::Cut);
  EXPECT_EQ(back.Feather(), 255);
  EXPECT_TRUE(back.AntiAlias());
  // An item fresh from the factory holds the defaults until something is loaded into it.
  const auto fresh = CreateEventsItem(2003);
  const auto& defaults = dynamic_cast<const TSelectionToolCreateEventsItem&>(*fresh);
  EXPECT_EQ(defaults.Pos(), TPoint{});
  EXPECT_EQ(defaults.Size(), TSize{});
  EXPECT_EQ(defaults.Shape(), Sh::Rectangle);
  EXPECT_EQ(defaults.Mode(), M::Normal);
  EXPECT_EQ(defaults.Feather(), 0);
  EXPECT_FALSE(defaults.AntiAlias());
}

TEST_F(SelectionToolCreate, AReplayedItemMakesTheSameMaskOnTheActiveDocument) {
  ASSERT_EQ(Select({15, 12}, {-33, 21}, Sh::Ellipse, M::Normal, 6, true), R::Ok);
  const std::vector<uint16_t> made = MaskValues(Data());
  const TFloatRect location = Data().Selection().Location();
  const std::shared_ptr<TEventsItem> item = Data().Events().GetItem(0);

  TSelectionToolCreateEventsExecutor executor(Services.Documents, Check, Progress, Services.Localization,
                                              Services.Messenger);
  EXPECT_EQ(executor.GetOptions(), TEventsExecutorOptions{TEventsExecutorOption::ReleaseItemAfterExecute});
  ASSERT_TRUE(executor.CanExecute(*item));
  // Execute takes no document ID. Opening this document makes it the active one, and the replay
  // lands here although the item was recorded in document 1.
  TDocumentData& other = *Services.Documents->Open(2, 200, 100)->Data();
  ASSERT_TRUE(executor.Execute(item));
  EXPECT_EQ(MaskValues(other), made);
  EXPECT_EQ(other.Selection().Location(), location);
  // A replay is recorded like a direct request: one item in a list that was empty, and a second
  // history entry.
  EXPECT_EQ(other.Events().Count(), 1);
  EXPECT_EQ(other.History().EntryCount(), 2);

  // A class of its own is not the recorded one.
  class TOtherItem : public TSelectionToolCreateEventsItem {};
  // The class derives from the recorded one, so a dynamic_cast would accept it. The refusal shows
  // that the exact type counts.
  EXPECT_FALSE(executor.Execute(std::make_shared<TOtherItem>()));
  EXPECT_EQ(other.Events().Count(), 1);

  // With no document open, even an item that has just been replayed is refused.
  Services.Documents->CloseAll();
  EXPECT_FALSE(executor.Execute(item));
}

}  // namespace
