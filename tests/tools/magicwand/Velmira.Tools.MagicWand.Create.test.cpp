/*
 * Runs the magic wand's selection step directly, without the tool around it, and checks its
 * results, its memory estimate and its events item. A request is a click with its settings plus a
 * document ID; Select either refuses it and leaves the document alone, or combines the new area
 * with the selection, adds it to the history and publishes the change. The last test takes the
 * recorded item through a stream and back, as saved events depend on that format.
 */
#include "tools/magicwand/Velmira.Tools.MagicWand.Create.h"

#include "core/Core.MemoryStream.h"
#include "files/events/Core.Events.Factory.h"
#include "tests/support/Velmira.PublishedChanges.h"
#include "tests/tools/magicwand/Velmira.Tools.MagicWand.TestKit.h"
#include "tests/tools/selection/Velmira.Tools.Selection.TestKit.h"
#include "tools/magicwand/Velmira.Tools.MagicWand.Create.EventsItem.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using M = TZTKSelectionAddMode;
using R = TToolResult;
using Sample = TMagicWandToolSampleSize;

class MagicWandToolCreate : public TSelectionToolTest {
protected:
  // The layer is filled with one colour, so a click anywhere on it is a valid request that matches
  // all 40 x 20 pixels.
  void SetUp() override {
    TSelectionToolTest::SetUp();
    RegisterMagicWandToolCreateEventsItem();
    Document = Services.Documents->Open(1, 40, 20);
    TPixelLayer& layer = AddWandLayer(Data(), 40, 20);
    Paint(layer, {0, 0, 40, 20}, {0, 200, 0, 255});
  }
  TDocumentData& Data() const { return *Document->Data(); }

  std::shared_ptr<TViewDocument> Document;
  // Built before SetUp has opened a document, which works because Select looks the document up by
  // its ID on each call.
  TMagicWandToolCreate Creator{Services.Documents, Check, Progress, Services.Localization, Services.Messenger};
};

TEST_F(MagicWandToolCreate, RefusedRequestsLeaveTheDocumentUntouched) {
  constexpr int32_t Max = std::numeric_limits<int32_t>::max();
  struct TCase {
    const char* Name;
    int32_t ID;
    TPoint Pos;
    M Mode;
    Sample Size;
    bool AllLayer;
    int64_t MemoryLimit;
    R Result;
  };
  // Valid x positions run from 0 to 39, so 40 is the first one outside. The far position uses the
  // ends of the 32-bit range, where adding a sample radius or an offset could overflow.
  const TCase cases[] = {
      {"no document", NoDocumentID, {1, 1}, M::Normal, Sample::One, false, INT64_MAX, R::Invalid},
      {"a closed document", 9, {1, 1}, M::Normal, Sample::One, false, INT64_MAX, R::Invalid},
      {"on the right edge", 1, {40, 1}, M::Normal, Sample::One, false, INT64_MAX, R::Invalid},
      {"far outside", 1, {-Max, Max}, M::Normal, Sample::One, false, INT64_MAX, R::Invalid},
      {"an unknown mode", 1, {1, 1}, M(4), Sample::One, false, INT64_MAX, R::Invalid},
      {"a sample size beyond Five", 1, {1, 1}, M::Normal, Sample(3), false, INT64_MAX, R::Invalid},
      // 40 x 20 x (2 masks of 1 byte + 4 bytes of the layer) = 4800.
      {"not enough memory", 1, {1, 1}, M::Normal, Sample::One, false, 4800, R::NotEnoughMemory},
      {"not enough for all layers", 1, {1, 1}, M::Normal, Sample::One, true, 4800, R::NotEnoughMemory},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Check->MemoryLimit = c.MemoryLimit;
    // After the sample size come tolerance 0, no anti-aliasing and contiguous, then the choice of
    // all layers.
    EXPECT_EQ(Creator.Select(c.ID, {c.Pos, c.Mode, c.Size, 0, false, true, c.AllLayer}, false), c.Result);
    EXPECT_FALSE(Data().Selection().IsPresent());
    // The document has one entry before any request, so 1 means that nothing was added.
    EXPECT_EQ(Data().History().EntryCount(), 1);
    EXPECT_EQ(Data().Events().Count(), 0);
    EXPECT_EQ(Progress->Hides, 0);
  }
  // The need has to stay below the limit: 4800 bytes are refused at a limit of 4800 and pass at
  // 4801.
  Check->MemoryLimit = 4801;
  EXPECT_EQ(Creator.Select(1, {{1, 1}}, false), R::Ok);
}

TEST_F(MagicWandToolCreate, TheMemoryNeededCoversTheCopyEnlargedOverTheDocument) {
  TDocumentData& data = *Services.Documents->Open(2, 40, 20, TZTKColorMode::RGB16)->Data();
  TPixelLayer& layer = AddWandLayer(data, 20, 10);
  // Masks of 2 bytes and a layer of 8, over the document.
  EXPECT_EQ(TMagicWandToolCreate::RequiredBytes(data, false), 40 * 20 * (2 * 2 + 8));
  // Sticks out 10 to the left and 5 below. The box around layer and document runs from -10 to 40
  // and from 0 to 25, hence 50 x 25.
  layer.SetLocation({-10, 15, 10, 25});
  EXPECT_EQ(TMagicWandToolCreate::RequiredBytes(data, false), 50 * 25 * (2 * 2 + 8));
  // For all layers the document's own size is used, wherever the layer lies.
  EXPECT_EQ(TMagicWandToolCreate::RequiredBytes(data, true), 40 * 20 * (2 * 2 + 8));
}

TEST_F(MagicWandToolCreate, AReplayOnAGroupOrWithoutLayersLeavesTheSelectionAsItWas) {
  // Gives the refused request a selection that it could damage; without one the comparison below
  // would prove little.
  Data().Selection().CreateMask({2, 2, 8, 8}, ZTKChannel16Full);
  const std::vector<uint16_t> before = MaskValues(Data());
  const int32_t entries = Data().History().EntryCount();
  Data().Layer().NewGroup(QStringLiteral("Group"), TLayerColor::Default(), false, -1);
  EXPECT_EQ(Creator.Select(1, {{1, 1}}, false), R::Invalid);
  EXPECT_EQ(MaskValues(Data()), before);
  EXPECT_EQ(Data().History().EntryCount(), entries);
  EXPECT_EQ(Data().Events().Count(), 0);
  TDocumentData& bare = *Services.Documents->Open(2, 10, 10)->Data();
  EXPECT_EQ(Creator.Select(2, {{1, 1}}, false), R::Invalid);
  EXPECT_EQ(bare.Events().Count(), 0);
}

TEST_F(MagicWandToolCreate, ACombinedAreaIsTrimmedAndUndoneToTheSelectionBefore) {
  TPublishedChanges published(Services.Messenger);
  // The whole document is selected, so cutting with the clicked area leaves exactly that area.
  Data().Selection().CreateMask({0, 0, 40, 20}, ZTKChannel16Full);
  // A square of 10 x 10 in another colour; the click at (12, 7) falls inside it.
  TZTKBitmapHelper(Data().Layer().Active()->Pixel()).FillRect(10, 5, 20, 15, TColorRGBA8{9, 9, 9, 255});
  ASSERT_EQ(Creator.Select(1, {{12, 7}, M::Cut}, false), R::Ok);
  // The location shrinks to the square and does not keep the size of the old mask.
  EXPECT_EQ(RoundRect(Data().Selection().Location()), (TRect{10, 5, 20, 15}));
  EXPECT_TRUE(Data().Modified());
  // One message covers the whole Select. The direct calls to CreateMask and FillRect above publish
  // nothing.
  ASSERT_EQ(published.Count(), 1u);
  EXPECT_TRUE(published.Last().Contains(TDocumentChange::Selection));
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(Data().History().StepBack(options));
  EXPECT_EQ(RoundRect(Data().Selection().Location()), (TRect{0, 0, 40, 20}));
}

TEST_F(MagicWandToolCreate, TheItemStreamsItsSevenPropertiesInOrder) {
  // Values that differ from the defaults, apart from Contiguous, which is false between two true
  // flags so that swapped neighbours show.
  const TMagicWandToolCreateEventsItem item({{-7, 3}, M::Cut, Sample::Five, 255, true, false, true});
  ExpectProperties(item, {{"Pos", TEventsPropertyKind::DynArray},
                          {"Mode", TEventsPropertyKind::Enumeration},
                          {"SampleSize", TEventsPropertyKind::Enumeration},
                          {"Tolerance", TEventsPropertyKind::Integer},
                          {"AntiAlias", TEventsPropertyKind::Enumeration},
                          {"Contiguous", TEventsPropertyKind::Enumeration},
                          {"AllLayer", TEventsPropertyKind::Enumeration}});
  TMemoryStream out;
  ASSERT_TRUE(item.SaveTo(&out));
  // The bytes are written out in full, so a change of format fails here even if SaveTo and
  // LoadFrom still agree with each other.
  EXPECT_EQ(out.Bytes().toHex(), QByteArray("07000000"
                                            "00001108000000f9ffffff03000000"
                                            "01000303000000"
                                            "02000302000000"
                                            "030001ff000000"
                                            "04000301000000"
                                            "05000300000000"
                                            "06000301000000"));
  // Created from its key alone, which needs the registration in SetUp; LoadFrom then fills it.
  const auto loaded = CreateEventsItem(ToolEventsKey(TToolEventsID::MagicWandCreate));
  ASSERT_NE(loaded, nullptr);
  TMemoryStream in(out.Bytes());
  ASSERT_TRUE(loaded->LoadFrom(&in));
  const TMagicWandClick back = dynamic_cast<const TMagicWandToolCreateEventsItem&>(*loaded).Click();
  EXPECT_EQ(back.Pos, (TPoint{-7, 3}));
  EXPECT_EQ(back.Mode, M::Cut);
  EXPECT_EQ(back.SampleSize, Sample::Five);
  EXPECT_EQ(back.Tolerance, 255);
  EXPECT_TRUE(back.AntiAlias);
  EXPECT_FALSE(back.Contiguous);
  EXPECT_TRUE(back.AllLayer);
  // An item that was never loaded has to describe a plain click. The click is copied, as the item
  // itself is gone at the end of this statement.
  const TMagicWandClick defaults = dynamic_cast<const TMagicWandToolCreateEventsItem&>(*CreateEventsItem(2005)).Click();
  EXPECT_EQ(defaults.Pos, TPoint{});
  EXPECT_EQ(defaults.Mode, M::Normal);
  EXPECT_EQ(defaults.SampleSize, Sample::One);
  EXPECT_EQ(defaults.Tolerance, 0);
  EXPECT_FALSE(defaults.AntiAlias);
  EXPECT_FALSE(defaults.Contiguous);
  EXPECT_FALSE(defaults.AllLayer);
}

}  // namespace
