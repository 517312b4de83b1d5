/*
 * Checks the step that bakes a free transform into a pixel layer, together with the event item
 * that records it and the executor that replays it. Transform values and their computed bounds go
 * into the apply, which validates them, checks memory, renders the layer, deselects, and writes
 * one history entry and one event. The tests compare whole document states before and after,
 * through undo, redo and replay. Refused input must leave both the event count and the history
 * count as they were.
 */
#include "tools/transform/Velmira.Tools.LayerTransform.Apply.h"

#include "core/bitmap/Core.Bitmap.Errors.h"
#include "document/Core.History.Item.h"
#include "files/events/Core.Events.Factory.h"
#include "tests/commands/Velmira.Commands.WholeDocumentKit.h"
#include "tools/transform/Velmira.Tools.LayerTransform.EventsExecutor.h"
#include "tools/transform/Velmira.Tools.LayerTransform.EventsItem.h"
#include "tools/transform/Velmira.Tools.LayerTransform.Transformation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace {

using LtaR = TToolResult;
using LtaQ = TBitmapTransformQuality;

class LayerTransformApply : public TWholeDocumentCommandTest {
protected:
  // The item type is registered so that an event can be created from its key and read back from a
  // stream.
  void SetUp() override {
    TWholeDocumentCommandTest::SetUp();
    RegisterLayerTransformToolEventsItem();
  }
  // A new object for each call: whatever carries over between two applies lives in the documents
  // and the fixture's services, not in the apply.
  TLayerTransformToolApply NewApply() const {
    return TLayerTransformToolApply(Documents, Check, Localization, Progress, Messenger);
  }
  TLayerTransformToolEventsExecutor NewExecutor() const {
    return TLayerTransformToolEventsExecutor(Documents, Check, Progress, Localization, Messenger);
  }
  // Null when the last event is of another type. At least one event must be recorded, since an
  // empty list would ask for index -1.
  static const TLayerTransformToolEventsItem* LastItem(const TDocumentData& data) {
    return dynamic_cast<const TLayerTransformToolEventsItem*>(data.Events().GetItem(data.Events().Count() - 1).get());
  }
  // A turn by angle about the centre of a layer of size at position.
  static TTransformValues Turn(float angle, TSize size, TFloatPoint position) {
    TTransformValues v;
    v.Position = position;
    // The pivot is in the layer's own coordinates, not the document's: a 100 by 50 layer turns
    // about 50, 25 wherever it is placed.
    v.Pivot = {float(size.cx) / 2, float(size.cy) / 2};
    v.Angle = angle;
    return v;
  }
  static TRect BoundsOf(const TTransformValues& v, TSize size) {
    TTransformBounds b;
    // A refused result marks the test as failed but does not stop it, so the rectangle returned
    // afterwards means nothing. The casts cut off any fraction.
    EXPECT_TRUE(TLayerTransformToolApply::ResultBounds(v, size, b));
    return {int32_t(b.Left), int32_t(b.Top), int32_t(b.Right), int32_t(b.Bottom)};
  }
};

}  // namespace

TEST_F(LayerTransformApply, FillColoursByFormat) {
  struct TCase {
    TZTKColorFormat Format;
    std::vector<uint8_t> Bytes;
  };
  // The 16-bit counterpart of 128 in the 8-bit row: the first two channels are filled with the
  // middle value, the third with zero.
  const uint16_t imp16 = 16448;
  std::vector<uint8_t> imp16Bytes(6, 0);
  // Copied as memory rather than written as bytes, so the expectation follows the machine's byte
  // order like the bitmap's own values.
  std::memcpy(imp16Bytes.data(), &imp16, 2);
  std::memcpy(imp16Bytes.data() + 2, &imp16, 2);
  const TCase cases[] = {{TZTKColorFormat::RGBA8, {0, 0, 0, 0}},
                         {TZTKColorFormat::Impasto8, {128, 128, 0}},
                         {TZTKColorFormat::RGBA16, std::vector<uint8_t>(8, 0)},
                         {TZTKColorFormat::Impasto16, imp16Bytes}};
  for (const TCase& c : cases) {
    TZTKBitmap bitmap;
    bitmap.SetSize(2, 2, c.Format);
    const TBitmapTransformColor color = CreateTransformColor(bitmap);
    // The length is asserted first because the next line reads that many bytes from the colour.
    ASSERT_EQ(size_t(color.Bpp()), c.Bytes.size());
    EXPECT_EQ(std::vector<uint8_t>(color.Value(), color.Value() + color.Bpp()), c.Bytes) << int(c.Format);
  }
  TZTKBitmap rgb;
  rgb.SetSize(2, 2, TZTKColorFormat::RGB8);
  try {
    CreateTransformColor(rgb);
    // Reached only when nothing was thrown; without it a format that is wrongly accepted would
    // pass the test.
    FAIL();
  } catch (const EBitmapNotSupported& e) {
    EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Unsupported transformation format RGB8"));
  }
}

// Uses no fixture, so it has to register the item type itself.
TEST(LayerTransformEventsItem, FieldsStreamInOrderAndDefaultsHoldNoScale) {
  RegisterLayerTransformToolEventsItem();
  const TLayerTransformToolEventsItem item(2, {0.5f, 0}, {2, 3}, {4, 5}, {6, 7}, 30, {1, 2, 3, 4}, LtaQ::Linear);
  QStringList names;
  for (const TEventsProperty& p : item.Properties())
    names << p.Name;
  // The order matters as well as the names: the fields are streamed one after another, so moving
  // one changes what is read back.
  EXPECT_EQ(names.join(QLatin1Char(',')), QStringLiteral("LayerIndex,Skew,Scaling,Pivot,Position,Angle,Bounds,Quality"));
  const auto copy = Replayed(item);
  EXPECT_EQ(copy->LayerIndex(), 2);
  EXPECT_EQ(copy->Skew(), (TFloatPoint{0.5f, 0}));
  EXPECT_EQ(copy->Scaling(), (TFloatPoint{2, 3}));
  EXPECT_EQ(copy->Pivot(), (TFloatPoint{4, 5}));
  EXPECT_EQ(copy->Position(), (TFloatPoint{6, 7}));
  EXPECT_EQ(copy->Angle(), 30);
  EXPECT_EQ(copy->Bounds(), (TRect{1, 2, 3, 4}));
  EXPECT_EQ(copy->Quality(), LtaQ::Linear);
  // An item created from its key has not read any fields yet. Its scale of 0, 0 and layer index of
  // -1 show that it carries no usable transform until they are filled in.
  const auto made = CreateEventsItem(ToolEventsKey(TToolEventsID::LayerTransform));
  const auto* fresh = dynamic_cast<const TLayerTransformToolEventsItem*>(made.get());
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->Scaling(), (TFloatPoint{0, 0}));
  EXPECT_EQ(fresh->LayerIndex(), -1);
  EXPECT_EQ(ToolEventsKey(TToolEventsID::LayerTransform), 2012);
}

TEST_F(LayerTransformApply, IdentityAtTheOriginIsNotAppliedButAtTenItIs) {
  auto document = OpenRich(1, 120, 90);
  TDocumentData& data = *document->Data();
  TPixelLayer& layer = *data.Layer().GetLayer(1);
  const TSize size = layer.GetNativeSize();
  TTransformValues identity;
  // A pivot alone moves nothing, because without a turn, scale or skew the pixels stay where they
  // are, so the values still count as identity.
  identity.Pivot = {7, 9};
  EXPECT_FALSE(TLayerTransformToolApply::IsValid(identity, BoundsOf(identity, size)));
  EXPECT_EQ(NewApply().Transform(1, 1, identity, BoundsOf(identity, size), LtaQ::Nearest), LtaR::Invalid);
  EXPECT_EQ(data.Events().Count(), 0);
  // The layer is put at 10, 10 first, so the values below describe the place it already has. They
  // are applied all the same, because validity looks at the values and bounds and not at where the
  // layer lies.
  layer.SetLocation({10, 10, 10 + float(size.cx), 10 + float(size.cy)});
  const TWholeDocumentState before = CaptureWholeState(data);
  TTransformValues moved;
  moved.Position = {10, 10};
  ASSERT_EQ(NewApply().Transform(1, 1, moved, BoundsOf(moved, size), LtaQ::Nearest), LtaR::Ok);
  // Re-rendered unchanged, and recorded.
  EXPECT_EQ(CaptureWholeState(data).Layers[1].Pixel, before.Layers[1].Pixel);
  EXPECT_EQ(layer.Location(), (TFloatRect{10, 10, 10 + float(size.cx), 10 + float(size.cy)}));
  EXPECT_EQ(data.Events().Count(), 1);
  EXPECT_EQ(LastCaption(data), QStringLiteral("Free transform"));
}

TEST_F(LayerTransformApply, AQuarterTurnPlacesTheResultAtItsBounds) {
  auto document = OpenRich(1, 200, 150);
  TDocumentData& data = *document->Data();
  TPixelLayer& layer = *data.Layer().GetLayer(1);
  // 100 x 50 at (3, 4).
  ASSERT_EQ(layer.GetNativeSize(), (TSize{100, 50}));
  // The turn is about 50, 25 within the layer, and the position 3, 4 is added afterwards.
  const TTransformValues v = Turn(90, {100, 50}, {3, 4});
  // A selection is made only so that its removal, and its data in the history entry, can be
  // checked below.
  Select(data, {5, 5, 30, 30}, 3);
  ASSERT_EQ(NewApply().Transform(1, 1, v, BoundsOf(v, {100, 50}), LtaQ::Linear), LtaR::Ok);
  // The expected bounds are worked out separately: shift the pivot to the origin, turn, shift
  // back. The source rectangle uses the last pixel's index, 99 and 49, not the width and height.
  TZTKAffineTransformation m;
  m.SetSrcRect({0, 0, 99, 49});
  m.Translate(-50, -25);
  m.Rotate(0, 0, 90);
  m.Translate(50, 25);
  m.PrepareTransform();
  const TRect b = m.GetTransformedBounds();
  EXPECT_EQ(layer.Pixel().Width(), b.Width());
  EXPECT_EQ(layer.Pixel().Height(), b.Height());
  // The impasto bitmap is transformed with the pixels and must keep the same size as them.
  EXPECT_EQ(layer.Impasto().Width(), b.Width());
  EXPECT_EQ(layer.Location().Left, 3.0f + float(b.Left));
  EXPECT_EQ(layer.Location().Top, 4.0f + float(b.Top));
  // The apply deselects, leaves neutral values and records the entry's data in order.
  EXPECT_FALSE(data.Selection().IsPresent());
  EXPECT_EQ(layer.Angle(), 0);
  EXPECT_EQ(layer.Scaling(), (TFloatPoint{1, 1}));
  // False because the angle and scale are neutral again; a turn left on the layer would be applied
  // a second time.
  EXPECT_FALSE(layer.ApplyTransformation());
  const THistoryEntry* entry = data.History().Entries(data.History().EntryIndex());
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->Kind(), THistoryEntryKind::TransformTool);
  // Undo needs each of these kinds: the active layer, the selection that was dropped, the layer's
  // properties and its pixels.
  for (THistoryItemData kind : {THistoryItemData::ActiveLayer, THistoryItemData::SelectionDeletion,
                                THistoryItemData::SelectionData, THistoryItemData::LayerProperties,
                                THistoryItemData::PixelLayerData})
    EXPECT_TRUE(entry->HistoryItem()->HasData(kind)) << HistoryItemDataName(kind).toStdString();
  const TLayerTransformToolEventsItem* item = LastItem(data);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->LayerIndex(), 1);
  EXPECT_EQ(item->Angle(), 90);
  EXPECT_EQ(item->Quality(), LtaQ::Linear);
  EXPECT_TRUE(data.Modified());
  EXPECT_EQ(Progress->Hides, 1);
}

TEST_F(LayerTransformApply, UndoAndRedoAreBitExact) {
  for (const LtaQ quality : {LtaQ::Nearest, LtaQ::Linear}) {
    auto document = OpenRich(1, 160, 120);
    TDocumentData& data = *document->Data();
    const TSize size = data.Layer().GetLayer(1)->GetNativeSize();
    const TWholeDocumentState before = CaptureWholeState(data);
    // Turn, uneven scale and skew are combined, so rendering the inverse could not bring back the
    // exact pixels; undo has to restore stored data.
    TTransformValues v = Turn(30, size, {3, 4});
    v.Scaling = {1.5f, 0.75f};
    v.Skew = {0.2f, 0};
    ASSERT_EQ(NewApply().Transform(1, 1, v, BoundsOf(v, size), quality), LtaR::Ok);
    const TWholeDocumentState after = CaptureWholeState(data);
    // Without a real change the undo check below would prove nothing.
    EXPECT_NE(after.Layers[1].Pixel, before.Layers[1].Pixel);
    ExpectWholeUndoRedo(data, before, after);
    // The next pass opens its document under the same ID, so this one has to be closed first.
    Documents->Close(1);
  }
}

// The values are checked before memory is asked for, and memory before the document is touched.
TEST_F(LayerTransformApply, HostileValuesAreRefusedBeforeAnythingIsAllocated) {
  auto document = OpenRich(1, 120, 90);
  TDocumentData& data = *document->Data();
  const int32_t entries = data.History().EntryCount();
  const TSize size = data.Layer().GetLayer(1)->GetNativeSize();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct TCase {
    const char* Name;
    TTransformValues Values;
    TRect Bounds;
    LtaR Expected;
  };
  TTransformValues huge, negative, notANumber, moved;
  huge.Scaling = {1e6f, 1e6f};
  negative.Scaling = {-1, 1};
  notANumber.Angle = nan;
  moved.Position = {5, 5};
  const TCase cases[] = {
      // A small recorded bounds does not hide the size the values make.
      {"huge", huge, {0, 0, 10, 10}, LtaR::SizeUnsupported},
      {"negative", negative, {0, 0, 10, 10}, LtaR::Invalid},
      {"nan", notANumber, {0, 0, 10, 10}, LtaR::Invalid},
      {"empty bounds", moved, {0, 0, 0, 0}, LtaR::Invalid},
  };
  for (const TCase& c : cases) {
    // A marker the memory check would overwrite. If it is still -1 after the call, the values were
    // refused before any memory was asked for.
    Check->LastRequired = -1;
    EXPECT_EQ(NewApply().Transform(1, 1, c.Values, c.Bounds, LtaQ::Nearest), c.Expected) << c.Name;
    EXPECT_EQ(Check->LastRequired, -1) << c.Name;
  }
  // Memory follows the computed size, not the recorded one.
  Check->MemoryLimit = 1000;
  EXPECT_EQ(NewApply().Transform(1, 1, moved, {0, 0, 1, 1}, LtaQ::Nearest), LtaR::NotEnoughMemory);
  // Seven bytes a pixel, 4 for RGBA8 and 3 for Impasto8, with one extra column and row: a layer of
  // 100 by 50 would need 101 * 51 * 7 = 36057 bytes. The cast comes first so that the product is
  // formed in 64 bits.
  EXPECT_EQ(Check->LastRequired, int64_t(size.cx + 1) * (size.cy + 1) * (4 + 3));
  EXPECT_EQ(data.Events().Count(), 0);
  EXPECT_EQ(data.History().EntryCount(), entries);
}

TEST_F(LayerTransformApply, LayersItCannotTransformAreRefusedBeforeTheRecord) {
  auto document = OpenRich(1, 120, 90);
  TDocumentData& data = *document->Data();
  const int32_t entries = data.History().EntryCount();
  TTransformValues moved;
  moved.Position = {5, 5};
  const TRect bounds{0, 0, 50, 50};
  // The background has no alpha, index 2 is a group, 7 names nothing.
  for (const int32_t index : {0, 2, 7, -1})
    EXPECT_EQ(NewApply().Transform(1, index, moved, bounds, LtaQ::Nearest), LtaR::Invalid) << index;
  // Document 9 is not open; the line after it passes a quality value that is refused as well.
  EXPECT_EQ(NewApply().Transform(9, 1, moved, bounds, LtaQ::Nearest), LtaR::Invalid);
  EXPECT_EQ(NewApply().Transform(1, 1, moved, bounds, LtaQ(7)), LtaR::Invalid);
  EXPECT_EQ(data.Events().Count(), 0);
  EXPECT_EQ(data.History().EntryCount(), entries);
}

TEST_F(LayerTransformApply, AnItemReplaysOnTheSameLayer) {
  auto document = OpenRich(1, 160, 120);
  TDocumentData& data = *document->Data();
  const TSize size = data.Layer().GetLayer(1)->GetNativeSize();
  const TTransformValues v = Turn(45, size, {3, 4});
  ASSERT_EQ(NewApply().Transform(1, 1, v, BoundsOf(v, size), LtaQ::Linear), LtaR::Ok);
  const TWholeDocumentState applied = CaptureWholeState(data);
  // The item goes through a stream and back before it is executed, so a field lost in streaming
  // would show up as a different result.
  const auto item = Replayed(*LastItem(data));
  THistoryItemRestoreOptions options;
  // Takes the layer back to its pixels before the turn; otherwise the replay would turn an already
  // turned layer.
  ASSERT_TRUE(data.History().StepBack(options));
  ASSERT_TRUE(NewExecutor().CanExecute(*item));
  ASSERT_TRUE(NewExecutor().Execute(item));
  EXPECT_SAME_WHOLE_STATE(CaptureWholeState(data), applied);
  // One event from the apply and one from the replay; stepping back in the history did not lower
  // the count.
  EXPECT_EQ(data.Events().Count(), 2);
  // A layer index naming nothing and no document at all: false, nothing changed.
  const auto stray = std::make_shared<TLayerTransformToolEventsItem>(9, TFloatPoint{}, TFloatPoint{1, 1}, TFloatPoint{},
                                                                     TFloatPoint{4, 4}, 0, TRect{0, 0, 5, 5}, LtaQ::Nearest);
  EXPECT_FALSE(NewExecutor().Execute(stray));
  EXPECT_EQ(data.Events().Count(), 2);
}

TEST_F(LayerTransformApply, ATextLayerBecomesAPixelLayerInTheSameStep) {
  auto document = OpenRich(1, 120, 90);
  TDocumentData& data = *document->Data();
  ASSERT_TRUE(data.Layer().NewText(QStringLiteral("Text"), 100, TLayerColor::Default(), TZTKBlendMode::Blend, false, -1));
  TPixelLayer& layer = *data.Layer().Active();
  // The text layer is given a bitmap of known size by hand, and the location matches it: 4 + 20 =
  // 24 and 4 + 10 = 14.
  layer.Pixel().SetSize(20, 10, TZTKColorFormat::RGBA8);
  layer.SetLocation({4, 4, 24, 14});
  // Kept because the layer is looked up again by index after the undo, rather than through the
  // reference taken before it.
  const int32_t index = data.Layer().ActiveIndex();
  TTransformValues v = Turn(45, {20, 10}, {4, 4});
  ASSERT_EQ(NewApply().Transform(1, index, v, BoundsOf(v, {20, 10}), LtaQ::Nearest), LtaR::Ok);
  EXPECT_EQ(layer.Style(), TLayerStyle::Pixel);
  THistoryItemRestoreOptions options;
  // A single step back restores the text style, so the conversion and the transform share one
  // history entry.
  ASSERT_TRUE(data.History().StepBack(options));
  EXPECT_EQ(data.Layer().GetLayer(index)->Style(), TLayerStyle::Text);
}
