/*
 * Checks how a transform is applied to a document's selection mask, how it is recorded, and how
 * the record replays. Values and bounds are validated first, then the size of the result and its
 * memory are checked, and only then is the mask resampled and moved, with a history entry and an
 * events item added. Expected sizes come from the engine's own matrix, because its bounds can be a
 * pixel larger than plain arithmetic suggests. Whole-document snapshots taken before and after
 * show that a refusal changes nothing and that undo and redo are exact. Replay runs the same apply
 * on the active document from the item's fields alone.
 */
#include "tools/transform/Velmira.Tools.SelectionTransform.Apply.h"

#include "core/bitmap/Core.Bitmap.Errors.h"
#include "document/Core.History.Item.h"
#include "engine/ZTK.Transformation.h"
#include "files/events/Core.Events.Factory.h"
#include "tests/commands/Velmira.Commands.WholeDocumentKit.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.QuietServices.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tools/transform/Velmira.Tools.SelectionTransform.EventsExecutor.h"
#include "tools/transform/Velmira.Tools.SelectionTransform.EventsItem.h"
#include "tools/transform/Velmira.Tools.SelectionTransform.Transformation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using StaR = TToolResult;
using StaQ = TBitmapTransformQuality;

class SelectionTransformApply : public TWholeDocumentCommandTest {
protected:
  // The item type has to be registered before an item can be made from its key.
  void SetUp() override {
    TWholeDocumentCommandTest::SetUp();
    RegisterSelectionTransformToolEventsItem();
  }
  // Built anew for each call on the fixture's shared Check, so a limit set on Check between two
  // calls affects the second.
  TSelectionTransformToolApply NewApply() const {
    return TSelectionTransformToolApply(Documents, Check, Localization, Progress, Messenger);
  }
  TSelectionTransformToolEventsExecutor NewExecutor() const {
    return TSelectionTransformToolEventsExecutor(Documents, Check, Progress, Localization, Messenger);
  }
  // Needs at least one recorded event, as an empty list would be asked for index -1. The result is
  // null for an item of another type, and it is owned by the document's list.
  static const TSelectionTransformToolEventsItem* LastItem(const TDocumentData& data) {
    return dynamic_cast<const TSelectionTransformToolEventsItem*>(
        data.Events().GetItem(data.Events().Count() - 1).get());
  }
  // A solid selection over area.
  static void SelectSolid(TDocumentData& data, const TRect& area) {
    data.Selection().CreateMask(area, ZTKChannel16Full);
  }
  // A turn by angle about the centre of the live selection, where it lies.
  static TTransformValues Turn(const TDocumentData& data, float angle) {
    // Position is in document coordinates, Pivot in mask pixels. A selection of {30, 40, 90, 70}
    // gives position (30, 40) and pivot (30, 15), so the turn is about (60, 55) in the document.
    const TZTKBitmap& mask = data.Selection().Mask();
    TTransformValues v;
    v.Position = {data.Selection().Location().Left, data.Selection().Location().Top};
    v.Pivot = {float(mask.Width()) / 2, float(mask.Height()) / 2};
    v.Angle = angle;
    return v;
  }
  // Values without bounds fail the test here, but the call still returns, so the rectangle is
  // meaningless after such a failure.
  static TRect BoundsOf(const TTransformValues& v, TSize size) {
    TTransformBounds b;
    EXPECT_TRUE(TransformCoveredBounds(v, size, b));
    return {int32_t(b.Left), int32_t(b.Top), int32_t(b.Right), int32_t(b.Bottom)};
  }
  // Reads the live mask, so it must be called before the transform replaces that mask.
  static TRect BoundsOf(const TDocumentData& data, const TTransformValues& v) {
    return BoundsOf(v, {data.Selection().Mask().Width(), data.Selection().Mask().Height()});
  }
  // The mask's value at (x, y), 0 for unselected, 32768 for fully selected in either format.
  static uint16_t MaskAt(TZTKBitmap& mask, int32_t x, int32_t y) {
    // Only the two ends are brought to a common scale: 255 becomes 32768, while a partly selected
    // 8-bit value such as 128 is returned as it is. Compare in-between values only within one
    // format.
    if (mask.ColorFormat() == TZTKColorFormat::Gray8) {
      uint8_t value = 0;
      TZTKBitmapHelper(mask).ReadRect(x, y, x + 1, y + 1, &value);
      return value == 255 ? ZTKChannel16Full : value;
    }
    uint16_t value = 0;
    TZTKBitmapHelper(mask).ReadRect(x, y, x + 1, y + 1, &value);
    return value;
  }
};

// The signed distance of p from the convex quadrilateral q (positive inside).
double InsideDistance(const TTransformPoint (&q)[4], double x, double y) {
  // Twice the signed area, whose sign tells which way the corners run. Multiplying by that sign
  // makes inside positive for either direction, so a mirrored box needs no special case.
  double area = 0;
  for (int i = 0; i < 4; ++i)
    area += q[i].X * q[(i + 1) % 4].Y - q[(i + 1) % 4].X * q[i].Y;
  const double sign = area > 0 ? 1 : -1;
  double best = std::numeric_limits<double>::max();
  for (int i = 0; i < 4; ++i) {
    const TTransformPoint& a = q[i];
    const TTransformPoint& b = q[(i + 1) % 4];
    const double ex = b.X - a.X, ey = b.Y - a.Y;
    // The cross product divided by the edge's length is the distance from the edge's line, and the
    // smallest over the four edges decides. For a square from (0, 0) to (10, 10), the point (3, 5)
    // gives 5, 7, 5 and 3, so the answer is 3; the point (13, 5) gives -3 at the right edge. An
    // edge of length 0 would divide by zero.
    const double d = sign * (ex * (y - a.Y) - ey * (x - a.X)) / std::hypot(ex, ey);
    best = std::min(best, d);
  }
  return best;
}

}  // namespace

TEST(SelectionTransformEventsItem, FieldsStreamInOrderUnderKey2013) {
  RegisterSelectionTransformToolEventsItem();
  // The constructor takes skew first and position fourth, unlike TTransformValues, which starts
  // with position. Distinct numbers in each field make a swapped pair show up.
  const TSelectionTransformToolEventsItem item({0.5f, 0}, {2, 3}, {4, 5}, {6, 7}, 30, {1, 2, 3, 4}, StaQ::Linear);
  QStringList names;
  // The order of the properties is part of the stored form, so a reordering must fail here.
  for (const TEventsProperty& p : item.Properties())
    names << p.Name;
  EXPECT_EQ(names.join(QLatin1Char(',')), QStringLiteral("Skew,Scaling,Pivot,Position,Angle,Bounds,Quality"));
  const auto copy = Replayed(item);
  EXPECT_EQ(copy->Skew(), (TFloatPoint{0.5f, 0}));
  EXPECT_EQ(copy->Scaling(), (TFloatPoint{2, 3}));
  EXPECT_EQ(copy->Pivot(), (TFloatPoint{4, 5}));
  EXPECT_EQ(copy->Position(), (TFloatPoint{6, 7}));
  EXPECT_EQ(copy->Angle(), 30);
  EXPECT_EQ(copy->Bounds(), (TRect{1, 2, 3, 4}));
  EXPECT_EQ(copy->Quality(), StaQ::Linear);
  EXPECT_EQ(ToolEventsKey(TToolEventsID::SelectionTransform), 2013);
  const auto made = CreateEventsItem(2013);
  const auto* fresh = dynamic_cast<const TSelectionTransformToolEventsItem*>(made.get());
  // An item made from the key alone has scale 0 and empty bounds, both of which the apply refuses.
  // It becomes usable only once its fields are filled in.
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->Scaling(), (TFloatPoint{0, 0}));
  EXPECT_EQ(fresh->Bounds(), (TRect{0, 0, 0, 0}));
  EXPECT_EQ(fresh->Quality(), StaQ::Nearest);
}

TEST(SelectionTransformRecord, ResetsToNeutralValues) {
  TSelectionTransformToolSelection record;
  record.SetValues({{1, 2}, {3, 4}, {5, 6}, {0.5f, 0.25f}, 30});
  record.TransformedBounds = {1, 2, 3, 4};
  EXPECT_EQ(record.Values(), (TTransformValues{{1, 2}, {3, 4}, {5, 6}, {0.5f, 0.25f}, 30}));
  record.Reset();
  // Neutral means scale 1 and not 0, as in a default TTransformValues.
  EXPECT_EQ(record.Values(), TTransformValues());
  EXPECT_TRUE(record.TransformedBounds.IsEmpty());
}

TEST_F(SelectionTransformApply, FillsUncoveredMaskPixelsWithZeroAndRefusesOtherFormats) {
  for (TZTKColorFormat format : {TZTKColorFormat::Gray8, TZTKColorFormat::Gray16}) {
    TZTKBitmap mask;
    mask.SetSize(2, 2, format);
    const TBitmapTransformColor color = CreateMaskTransformColor(mask);
    // The fill colour is as wide as one mask pixel, one byte for Gray8 and two for Gray16, and
    // zero in each byte means unselected.
    ASSERT_EQ(color.Bpp(), BytesPerPixel(format));
    for (int32_t i = 0; i < color.Bpp(); ++i)
      EXPECT_EQ(color.Value()[i], 0);
  }
  TZTKBitmap rgba;
  rgba.SetSize(2, 2, TZTKColorFormat::RGBA8);
  try {
    CreateMaskTransformColor(rgba);
    FAIL();
  } catch (const EBitmapNotSupported& e) {
    EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Unsupported transformation format RGBA8"));
  }
  // A mask without pixels is answered with false, and the location passed in must keep its values.
  TZTKBitmap empty;
  TFloatRect location{1, 2, 3, 4};
  EXPECT_FALSE(TransformMask(empty, location, {}, StaQ::Nearest, nullptr));
  EXPECT_EQ(location, (TFloatRect{1, 2, 3, 4}));
}

TEST_F(SelectionTransformApply, An8BitMaskKeepsItsFormatAndDoublesInSize) {
  TZTKBitmap mask;
  ASSERT_TRUE(mask.SetSize(10, 6, TZTKColorFormat::Gray8));
  // One byte for each of the 10 x 6 pixels.
  std::vector<uint8_t> full(60, 255);
  TZTKBitmapHelper(mask).WriteRect(0, 0, 10, 6, full.data());
  TTransformValues v;
  v.Position = {4, 5};
  v.Scaling = {2, 2};
  TFloatRect location;
  ASSERT_TRUE(TransformMask(mask, location, v, StaQ::Nearest, nullptr));
  EXPECT_EQ(mask.ColorFormat(), TZTKColorFormat::Gray8);
  TZTKAffineTransformation m;
  // Only the size is wanted, so the matrix is built without a position or pivot. The engine
  // decides whether the doubled mask is exactly 20 x 12 or a pixel more.
  BuildResultMatrix(m, {10, 6}, {}, {2, 2}, {}, 0);
  const TRect b = m.GetTransformedBounds();
  EXPECT_EQ(mask.Width(), b.Width());
  EXPECT_EQ(mask.Height(), b.Height());
  // One mask pixel covers one document pixel, so the location must grow along with the mask.
  EXPECT_EQ(location.Right - location.Left, float(mask.Width()));
  uint8_t centre = 0;
  // The point (10, 6) is near the middle of the doubled mask, far from edges where resampling
  // could mix in unselected pixels.
  TZTKBitmapHelper(mask).ReadRect(10, 6, 11, 7, &centre);
  EXPECT_EQ(centre, 255);
}

TEST_F(SelectionTransformApply, RefusedInputChangesNothing) {
  auto document = OpenRich(1, 120, 90);
  TDocumentData& data = *document->Data();
  // NaN compares false with every number, so a plain range test can let it through; hence a case
  // of its own.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct TCase {
    const char* Name;
    TTransformValues Values;
    bool EmptyBounds;
  };
  // The fields run position, scale, pivot, skew, angle. The pivot (7, 9) is there on purpose: with
  // scale 1 and no turn it has no effect, so the values are still the identity.
  const TTransformValues identity{{0, 0}, {1, 1}, {7, 9}, {0, 0}, 0};
  const TCase cases[] = {
      {"identity at the origin", identity, false},
      {"zero scale", {{5, 5}, {0, 0}, {0, 0}, {0, 0}, 0}, false},
      {"negative scale", {{5, 5}, {-1, 2}, {0, 0}, {0, 0}, 0}, false},
      {"NaN angle", {{5, 5}, {1, 1}, {0, 0}, {0, 0}, nan}, false},
      {"empty bounds", {{5, 5}, {1, 1}, {0, 0}, {0, 0}, 30}, true},
  };
  // Without a selection even a real turn is refused.
  EXPECT_EQ(NewApply().Transform(1, {{5, 5}, {1, 1}, {0, 0}, {0, 0}, 30}, {0, 0, 50, 50}, StaQ::Nearest), StaR::Invalid);
  SelectSolid(data, {0, 0, 40, 20});
  // Taken after the selection is made, so it is the state that each refusal below has to leave
  // untouched.
  const TWholeDocumentState before = CaptureWholeState(data);
  const int32_t entries = EntryCount(data);
  for (const TCase& c : cases) {
    // The other cases get the bounds of the 40 x 20 selection, so it is their values that cause
    // the refusal.
    const TRect bounds = c.EmptyBounds ? TRect{0, 0, 0, 0} : TRect{0, 0, 40, 20};
    EXPECT_FALSE(TSelectionTransformToolApply::IsValid(c.Values, bounds)) << c.Name;
    EXPECT_EQ(NewApply().Transform(1, c.Values, bounds, StaQ::Nearest), StaR::Invalid) << c.Name;
  }
  // A plain move with default scale 1 is valid, so each refusal from here on comes from the
  // quality, the document number or a limit.
  TTransformValues moved;
  moved.Position = {5, 5};
  EXPECT_EQ(NewApply().Transform(1, moved, {5, 5, 45, 25}, StaQ(7)), StaR::Invalid);
  EXPECT_EQ(NewApply().Transform(99, moved, {5, 5, 45, 25}, StaQ::Nearest), StaR::Invalid);
  // The result is more than 30 wide, so the side limit refuses it before memory is considered.
  Check->MaxSide = 30;
  EXPECT_EQ(NewApply().Transform(1, moved, {5, 5, 45, 25}, StaQ::Nearest), StaR::SizeUnsupported);
  // The side limit is raised again so that only the memory limit can refuse: 41 x 21 is 861
  // pixels, far over 100 bytes.
  Check->MaxSide = 30000;
  Check->MemoryLimit = 100;
  EXPECT_EQ(NewApply().Transform(1, moved, {5, 5, 45, 25}, StaQ::Nearest), StaR::NotEnoughMemory);
  // The engine's bounds of a 40 x 20 mask moved by whole pixels, one byte a pixel.
  EXPECT_EQ(Check->LastRequired, 41 * 21 * BytesPerPixel(data.Selection().Mask().ColorFormat()));
  EXPECT_SAME_WHOLE_STATE(CaptureWholeState(data), before);
  EXPECT_EQ(EntryCount(data), entries);
  EXPECT_EQ(data.Events().Count(), 0);
  TSelectionTransformToolSelection record;
  // A fresh record has neutral values and empty bounds, so there is nothing to apply.
  EXPECT_FALSE(TSelectionTransformToolApply::IsValid(record));
}

TEST_F(SelectionTransformApply, FortyFiveDegreesTurnsARectangularMaskAndUndoesExactly) {
  for (TZTKColorMode mode : {TZTKColorMode::RGB8, TZTKColorMode::RGB16}) {
  SCOPED_TRACE(int(mode));
  // The number is derived from the mode, so the two documents opened in this test do not share
  // one.
  auto document = OpenRich(int32_t(mode) + 1, 160, 120, mode);
  TDocumentData& data = *document->Data();
  SelectSolid(data, {30, 40, 90, 70});
  EXPECT_EQ(data.Selection().Mask().ColorFormat(),
            mode == TZTKColorMode::RGB8 ? TZTKColorFormat::Gray8 : TZTKColorFormat::Gray16);
  // Values, expected bounds and the snapshot are all taken from the selection before the call
  // below replaces its mask.
  const TTransformValues v = Turn(data, 45);
  const TWholeDocumentState before = CaptureWholeState(data);
  ASSERT_EQ(NewApply().Transform(document->ID(), v, BoundsOf(data, v), StaQ::Nearest), StaR::Ok);
  TZTKBitmap& mask = data.Selection().Mask();
  TZTKAffineTransformation m;
  // The matrix is built around the origin, and offset tells how far the turned mask reaches left
  // of and above the old corner. A 60 x 30 mask turned by 45 degrees covers about 64 x 64, so the
  // offset is roughly (2, 17).
  const TFloatPoint offset = BuildResultMatrix(m, {60, 30}, {}, {1, 1}, v.Pivot, 45);
  const TRect b = m.GetTransformedBounds();
  ASSERT_EQ(mask.Width(), b.Width());
  ASSERT_EQ(mask.Height(), b.Height());
  const TFloatRect location = data.Selection().Location();
  EXPECT_EQ(location.Left, 30.0f - offset.X);
  EXPECT_EQ(location.Top, 40.0f - offset.Y);
  EXPECT_EQ(location.Right - location.Left, float(b.Width()));
  // Selected inside the turned rectangle, unselected outside it, a pixel's width from the edge.
  const TTransformPoint corners[4] = {TransformForward(v, 0, 0), TransformForward(v, 60, 0),
                                      TransformForward(v, 60, 30), TransformForward(v, 0, 30)};
  int32_t inside = 0, outside = 0;
  for (int32_t y = 0; y < mask.Height(); ++y)
    for (int32_t x = 0; x < mask.Width(); ++x) {
      // The half pixel moves the sample to the pixel's centre, and the location brings it into the
      // document coordinates of the corners.
      const double d = InsideDistance(corners, location.Left + x + 0.5, location.Top + y + 0.5);
      if (d > 1.5) {
        ++inside;
        EXPECT_EQ(MaskAt(mask, x, y), ZTKChannel16Full) << x << "," << y;
      } else if (d < -1.5) {
        ++outside;
        EXPECT_EQ(MaskAt(mask, x, y), 0) << x << "," << y;
      }
    }
  // These counts keep the loop from passing without testing anything. The rectangle has 60 x 30 =
  // 1800 pixels, about 57 x 27 = 1539 of them beyond the margin.
  EXPECT_GT(inside, 1000);
  EXPECT_GT(outside, 500);
  EXPECT_EQ(LastCaption(data), QStringLiteral("Transform selection"));
  const auto* item = LastItem(data);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Angle(), 45);
  // The item holds the values as given, not the place and size of the resulting mask, so that a
  // replay can compute them again.
  EXPECT_EQ(item->Pivot(), v.Pivot);
  EXPECT_EQ(item->Position(), v.Position);
  EXPECT_TRUE(data.Modified());
  EXPECT_TRUE(Published.Last().Contains(TDocumentChange::Selection));
  ExpectWholeUndoRedo(data, before, CaptureWholeState(data));
  }
}

TEST_F(SelectionTransformApply, ARecordedBoundsThatDisagreesIsIgnored) {
  auto document = OpenRich(1, 120, 90);
  TDocumentData& data = *document->Data();
  SelectSolid(data, {10, 10, 30, 20});
  TTransformValues v;
  v.Position = {10, 10};
  v.Scaling = {2, 2};
  // The bounds {0, 0, 1, 1} are not empty, so they pass validation, but the size of the result is
  // computed from the values: about 40 x 20 for a 20 x 10 mask.
  ASSERT_EQ(NewApply().Transform(1, v, {0, 0, 1, 1}, StaQ::Linear), StaR::Ok);
  TZTKAffineTransformation m;
  BuildResultMatrix(m, {20, 10}, {}, {2, 2}, {}, 0);
  const TRect computed = m.GetTransformedBounds();
  EXPECT_EQ(data.Selection().Mask().Width(), computed.Width());
  EXPECT_EQ(data.Selection().Mask().Height(), computed.Height());
  // The item keeps what it was given.
  EXPECT_EQ(LastItem(data)->Bounds(), (TRect{0, 0, 1, 1}));
}

TEST_F(SelectionTransformApply, ASelectionLargerThanTheDocumentIsTransformed) {
  auto document = OpenRich(1, 40, 30);
  TDocumentData& data = *document->Data();
  // The selection is 90 x 60 on a 40 x 30 document, so clipping it to the canvas would lose part
  // of it.
  SelectSolid(data, {-20, -10, 70, 50});
  const TTransformValues v = Turn(data, 30);
  const TWholeDocumentState before = CaptureWholeState(data);
  ASSERT_EQ(NewApply().Transform(1, v, BoundsOf(data, v), StaQ::Linear), StaR::Ok);
  // Turned by 30 degrees, the width is about 90 x 0.87 + 60 x 0.5 = 108.
  EXPECT_GT(data.Selection().Mask().Width(), 90);
  ExpectWholeUndoRedo(data, before, CaptureWholeState(data));
}

TEST_F(SelectionTransformApply, AnItemReplaysToTheSameMaskOnTheActiveDocument) {
  auto first = OpenRich(1, 120, 90);
  SelectSolid(*first->Data(), {20, 10, 70, 40});
  TTransformValues v = Turn(*first->Data(), -30);
  // Scale, skew and turn are combined, so a field lost or applied in another order on replay would
  // change the mask.
  v.Scaling = {1.5f, 0.75f};
  v.Skew = {0.25f, 0};
  ASSERT_EQ(NewApply().Transform(1, v, BoundsOf(*first->Data(), v), StaQ::Linear), StaR::Ok);
  const auto item = std::const_pointer_cast<TEventsItem>(first->Data()->Events().GetItem(0));
  // The executor is given no document number and works on the active document, which is the one
  // opened last.
  auto second = OpenRich(2, 120, 90);
  // The item carries no mask, so the second document needs the same selection to reach the same
  // result.
  SelectSolid(*second->Data(), {20, 10, 70, 40});
  auto executor = NewExecutor();
  ASSERT_TRUE(executor.CanExecute(*item));
  EXPECT_TRUE(executor.Execute(Replayed(*dynamic_cast<TSelectionTransformToolEventsItem*>(item.get()))));
  const TWholeDocumentState a = CaptureWholeState(*first->Data());
  const TWholeDocumentState b = CaptureWholeState(*second->Data());
  EXPECT_EQ(b.Mask, a.Mask);
  EXPECT_EQ(b.SelectionLocation, a.SelectionLocation);
  EXPECT_EQ(LastCaption(*second->Data()), QStringLiteral("Transform selection"));
  // A replay records its own event, just as a direct apply does.
  EXPECT_EQ(second->Data()->Events().Count(), 1);
}

TEST(SelectionTransformExecutor, AnswersFalseWithoutADocumentOrForAForeignItem) {
  RegisterSelectionTransformToolEventsItem();
  // With no document open, a well-formed item is still answered with false, and so is a null one.
  auto documents = std::make_shared<TDataDocuments>();
  TSelectionTransformToolEventsExecutor executor(documents, std::make_shared<TFakeCheck>(),
                                                 std::make_shared<TQuietProgress>(),
                                                 std::make_shared<TStandInLocalization>(),
                                                 std::make_shared<TTestMessenger>());
  EXPECT_FALSE(executor.Execute(std::make_shared<TSelectionTransformToolEventsItem>(
      TFloatPoint{}, TFloatPoint{1, 1}, TFloatPoint{}, TFloatPoint{5, 5}, 30, TRect{0, 0, 9, 9},
      TBitmapTransformQuality::Nearest)));
  EXPECT_FALSE(executor.Execute(nullptr));
}
