/*
 * Checks how a lasso outline becomes a selection. Select tests the request, builds a mask from the
 * points and puts it into the document together with a history entry and an events item. That item
 * can be streamed, and TLassoToolCreateEventsExecutor replays it on whichever document is active.
 * The tests compare mask values, locations and counts, so a refused request has to leave all of
 * them as they were.
 */
#include "tools/lasso/Velmira.Tools.Lasso.Create.h"

#include "core/Core.MemoryStream.h"
#include "files/events/Core.Events.Factory.h"
#include "tests/support/Velmira.PublishedChanges.h"
#include "tests/tools/selection/Velmira.Tools.Selection.TestKit.h"
#include "tools/Velmira.Tools.Helpers.h"
#include "tools/lasso/Velmira.Tools.Lasso.Create.EventsExecutor.h"
#include "tools/lasso/Velmira.Tools.Lasso.Create.EventsItem.h"
#include "tools/lasso/Velmira.Tools.Lasso.Create.Mask.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using M = TZTKSelectionAddMode;
using R = TToolResult;

// A square of side with its top left at (x, y).
std::vector<TPoint> Square(int32_t x, int32_t y, int32_t side) {
  // The first point is not repeated at the end; the outline closes by itself. The right and bottom
  // ends are exclusive, so a side of 30 from 10 covers the pixels 10 to 39.
  return {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
}

class LassoToolCreate : public TSelectionToolTest {
protected:
  void SetUp() override {
    TSelectionToolTest::SetUp();
    // Makes the item type known to the events factory; the streaming test creates an empty item
    // from its key alone.
    RegisterLassoToolCreateEventsItem();
    Document = Services.Documents->Open(1, 100, 80);
  }
  TDocumentData& Data() const { return *Document->Data(); }
  TToolResult Select(const std::vector<TPoint>& points, M mode = M::Normal, uint8_t feather = 0, bool antiAlias = false,
                     int32_t id = 1) {
    // The bounds are computed from the same points, so the two agree. Anti-aliasing is off by
    // default, which keeps the mask values of a square exact.
    return Creator.Select(id, points, PointsBoundingRect(points), mode, feather, antiAlias);
  }
  THistoryEntry* LastEntry() const { return Data().History().Entries(Data().History().EntryIndex()); }

  std::shared_ptr<TViewDocument> Document;
  TLassoToolCreate Creator{Services.Documents, Check, Progress, Services.Localization, Services.Messenger};
};

TEST_F(LassoToolCreate, RefusedRequestsLeaveTheDocumentUntouched) {
  constexpr int32_t Max = std::numeric_limits<int32_t>::max(), Min = std::numeric_limits<int32_t>::min();
  struct TCase {
    const char* Name;
    int32_t ID;
    std::vector<TPoint> Points;
    M Mode;
    int64_t MemoryLimit;
    R Result;
  };
  // The outline needs both a width and a height: three points on one row have no height and are
  // refused. Size and position have separate limits, so a square with a side of 5 is still refused
  // near the highest value or from 2^24 on, above which a 32-bit float no longer holds every whole
  // number. From Min to Max the width itself does not fit into 32 bits. The memory case has a
  // valid outline, hence its different result.
  const TCase cases[] = {
      {"no document", NoDocumentID, Square(0, 0, 10), M::Normal, INT64_MAX, R::Invalid},
      {"no point", 1, {}, M::Normal, INT64_MAX, R::Invalid},
      {"one point", 1, {{5, 5}}, M::Normal, INT64_MAX, R::Invalid},
      {"a horizontal line", 1, {{5, 5}, {50, 5}, {20, 5}}, M::Normal, INT64_MAX, R::Invalid},
      {"a side above 25000", 1, {{0, 0}, {25001, 10}}, M::Normal, INT64_MAX, R::Invalid},
      {"the ends of the 32-bit range", 1, {{Min, Min}, {Max, Max}}, M::Normal, INT64_MAX, R::Invalid},
      {"small near the highest value", 1, Square(Max - 10, Max - 10, 5), M::Normal, INT64_MAX, R::Invalid},
      {"beyond 2^24", 1, Square(1 << 24, 0, 5), M::Normal, INT64_MAX, R::Invalid},
      {"an unknown mode", 1, Square(0, 0, 10), M(4), INT64_MAX, R::Invalid},
      {"not enough memory", 1, Square(0, 0, 10), M::Normal, 100, R::NotEnoughMemory},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Set for each case because all of them share one check; a low limit would otherwise carry
    // over to the next case.
    Check->MemoryLimit = c.MemoryLimit;
    EXPECT_EQ(Select(c.Points, c.Mode, 0, false, c.ID), c.Result);
    EXPECT_FALSE(Data().Selection().IsPresent());
    EXPECT_EQ(Data().History().EntryCount(), 1);
    EXPECT_EQ(Data().Events().Count(), 0);
    EXPECT_EQ(Progress->Hides, 0);
  }
}

TEST_F(LassoToolCreate, AFirstLassoIsOneEntryAfterTheChangeThatUndoesAndRedoes) {
  // Listens from before the selection is made, so it counts each change that Select publishes.
  TPublishedChanges published(Services.Messenger);
  ASSERT_EQ(Select(Square(10, 20, 30)), R::Ok);
  EXPECT_EQ(RoundRect(Data().Selection().Location()), (TRect{10, 20, 40, 50}));
  // All 900 pixels are fully selected: without feather and anti-aliasing a square has no partly
  // covered edge.
  EXPECT_EQ(MaskValues(Data()), std::vector<uint16_t>(30 * 30, 255));
  ASSERT_NE(LastEntry(), nullptr);
  EXPECT_EQ(LastEntry()->Caption(), QStringLiteral("Lasso tool"));
  EXPECT_EQ(LastEntry()->Kind(), THistoryEntryKind::LassoTool);
  EXPECT_EQ(Data().History().EntryCount(), 2);
  ASSERT_EQ(Data().Events().Count(), 1);
  EXPECT_EQ(GetEventsItemKey(*Data().Events().GetItem(0)), 2006);
  EXPECT_EQ(Progress->Hides, 1);
  ASSERT_EQ(published.Count(), 1u);
  // Kept as the measure for the redo, which must bring back the same mask and not just some
  // selection.
  const std::vector<uint16_t> made = MaskValues(Data());
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(Data().History().StepBack(options));
  EXPECT_FALSE(Data().Selection().IsPresent());
  ASSERT_TRUE(Data().History().StepForward(options));
  EXPECT_EQ(MaskValues(Data()), made);
}

TEST_F(LassoToolCreate, AnAddedLassoUndoesToTheSelectionBefore) {
  ASSERT_EQ(Select(Square(10, 10, 20)), R::Ok);
  const std::vector<uint16_t> before = MaskValues(Data());
  ASSERT_EQ(Select({{25, 25}, {60, 25}, {25, 60}}, M::Add), R::Ok);
  // The union of 10 to 30 and 25 to 60. The two shapes overlap, and the location grows to hold
  // both.
  EXPECT_EQ(RoundRect(Data().Selection().Location()), (TRect{10, 10, 60, 60}));
  EXPECT_EQ(Data().History().EntryCount(), 3);
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(Data().History().StepBack(options));
  EXPECT_EQ(RoundRect(Data().Selection().Location()), (TRect{10, 10, 30, 30}));
  EXPECT_EQ(MaskValues(Data()), before);
}

TEST_F(LassoToolCreate, TheFeatherWidensTheMaskByOneAndAHalfTimesItOnEverySide) {
  struct TCase {
    uint8_t Feather;
    int32_t Margin;
  };
  // The margin is 1.5 times the feather with the fraction dropped: 7 gives 10.5 and so 10, which
  // makes the mask 40 + 2 * 10 = 60 wide.
  for (const TCase c : {TCase{0, 0}, TCase{7, 10}, TCase{10, 15}}) {
    SCOPED_TRACE(int(c.Feather));
    const TRect bounds{10, 20, 50, 40};
    // The bounds are wider than the square on purpose: the mask takes its size from the bounds,
    // not from the points.
    const auto mask = CreateLassoMask(Square(10, 20, 20), bounds, TZTKColorFormat::Gray8, c.Feather, false);
    EXPECT_EQ(mask->Width(), 40 + 2 * c.Margin);
    EXPECT_EQ(mask->Height(), 20 + 2 * c.Margin);
    EXPECT_EQ(GetLassoMaskLocation(bounds, *mask),
              (TRect{10 - c.Margin, 20 - c.Margin, 50 + c.Margin, 40 + c.Margin}));
  }
  // In a document with 16 bits a channel the mask has 16 bits too. The feather of 10 takes 30 to
  // 50 out to 15 to 65.
  TDocumentData& deep = *Services.Documents->Open(2, 100, 80, TZTKColorMode::RGB16)->Data();
  ASSERT_EQ(Select(Square(30, 30, 20), M::Normal, 10, true, 2), R::Ok);
  EXPECT_EQ(deep.Selection().Mask().ColorFormat(), TZTKColorFormat::Gray16);
  EXPECT_EQ(RoundRect(deep.Selection().Location()), (TRect{15, 15, 65, 65}));
}

TEST_F(LassoToolCreate, PointsBeyondTheCanvasSelectBeyondIt) {
  ASSERT_EQ(Select(Square(-20, -10, 40)), R::Ok);
  // The part left of and above the canvas is kept; clipping to the document would start the
  // location at 0.
  EXPECT_EQ(RoundRect(Data().Selection().Location()), (TRect{-20, -10, 20, 30}));
}

TEST_F(LassoToolCreate, TheItemStreamsEightBytesAPointAndDropsAShortTail) {
  const TLassoToolCreateEventsItem item({{-2, 3}, {4, -5}}, M::Subtract, 9, true);
  ExpectProperties(item, {{"Points", TEventsPropertyKind::DynArray},
                          {"Mode", TEventsPropertyKind::Enumeration},
                          {"Feather", TEventsPropertyKind::Integer},
                          {"AntiAlias", TEventsPropertyKind::Enumeration}});
  TMemoryStream out;
  ASSERT_TRUE(item.SaveTo(&out));
  // Compared byte by byte, so a change in the order of the properties or in the width of a value
  // shows up here.
  EXPECT_EQ(out.Bytes().toHex(), QByteArray("04000000"
                                            "00001110000000feffffff0300000004000000fbffffff"
                                            "01000302000000"
                                            "02000109000000"
                                            "03000301000000"));
  // A 12-byte array: one point and a tail of four bytes.
  QByteArray damaged = QByteArray::fromHex("04000000"
                                           "0000110c000000feffffff03000000ffffffff"
                                           "01000300000000"
                                           "02000100000000"
                                           "03000300000000");
  const auto loaded = CreateEventsItem(ToolEventsKey(TToolEventsID::LassoCreate));
  TMemoryStream in(damaged);
  // The load succeeds in spite of the damage: 12 / 8 gives one whole point, and the remaining four
  // bytes are left out.
  ASSERT_TRUE(loaded->LoadFrom(&in));
  EXPECT_EQ(dynamic_cast<const TLassoToolCreateEventsItem&>(*loaded).Points(), (std::vector<TPoint>{{-2, 3}}));
}

TEST_F(LassoToolCreate, AReplayedItemMakesTheSameMaskOnTheActiveDocument) {
  ASSERT_EQ(Select({{12, 5}, {70, 18}, {40, 66}, {8, 40}}, M::Normal, 4, true), R::Ok);
  const std::vector<uint16_t> made = MaskValues(Data());
  const TFloatRect location = Data().Selection().Location();
  // Held by a shared pointer, so it can still be replayed after the documents are closed.
  const std::shared_ptr<TEventsItem> item = Data().Events().GetItem(0);
  TLassoToolCreateEventsExecutor executor(Services.Documents, Check, Progress, Services.Localization,
                                          Services.Messenger);
  EXPECT_EQ(executor.GetOptions(), TEventsExecutorOptions{TEventsExecutorOption::ReleaseItemAfterExecute});
  ASSERT_TRUE(executor.CanExecute(*item));
  // Opened after the item was recorded and now the active document, so the replay lands here and
  // not on document 1.
  TDocumentData& other = *Services.Documents->Open(2, 100, 80)->Data();
  ASSERT_TRUE(executor.Execute(item));
  EXPECT_EQ(MaskValues(other), made);
  EXPECT_EQ(other.Selection().Location(), location);
  // An empty outline is refused by the work, and the replay still counts as done.
  ASSERT_TRUE(executor.Execute(std::make_shared<TLassoToolCreateEventsItem>(std::vector<TPoint>{}, M::Normal, 0, false)));
  // The first replay recorded one event in this document; the refused one added nothing.
  EXPECT_EQ(other.Events().Count(), 1);
  // A derived type is refused although it is a TLassoToolCreateEventsItem by inheritance: the
  // executor takes only the exact type.
  class TOtherItem : public TLassoToolCreateEventsItem {};
  EXPECT_FALSE(executor.Execute(std::make_shared<TOtherItem>()));
  Services.Documents->CloseAll();
  // Without an active document the replay fails, unlike the empty outline above, which counts as
  // done.
  EXPECT_FALSE(executor.Execute(item));
}

}  // namespace
