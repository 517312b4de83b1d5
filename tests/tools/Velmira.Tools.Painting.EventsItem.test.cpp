/*
 * Checks how the brush tool's events item holds a paint state and carries it through a stream.
 * Settings and preset ids go in through the constructor and points through Update. Saved then
 * turns the item into bytes, and LoadFrom on a second item reads them back. Further tests feed the
 * converters for brush settings and points with data of the wrong length or content, and look the
 * item up by its numeric key.
 */
#include "tools/Velmira.Tools.Brush.EventsItem.h"
#include "tools/Velmira.Tools.Painting.Events.Types.h"

#include "core/Core.MemoryStream.h"
#include "files/events/Core.Events.Factory.h"

#include <gtest/gtest.h>

namespace {

// Uses EXPECT because the ASSERT macros return void and cannot stand in a function with a result.
// After a failed save the test is marked as failed but goes on with whatever bytes were written.
QByteArray Saved(const TEventsItem& item) {
  TMemoryStream stream;
  EXPECT_TRUE(item.SaveTo(&stream));
  return stream.Bytes();
}

// Points differ in their position alone; the other values are fixed, so a mix-up of records shows
// in x and y.
TPaintCorePaintInput Point(int32_t x, int32_t y) {
  return TPaintCorePaintInput::Create(TPaintCorePaintSpacing::Default, x, y, 0.5f, 90.0f, 2.0f);
}

TEST(PaintingToolEventsItem, ElevenPropertiesInOrderAndKind) {
  const TBrushToolEventsItem item;
  const auto& properties = item.Properties();
  const std::pair<const char*, TEventsPropertyKind> expected[] = {
      {"ForegroundColor", TEventsPropertyKind::DynArray},  {"BackgroundColor", TEventsPropertyKind::DynArray},
      {"CapturedPreset", TEventsPropertyKind::DynArray},   {"ColorSetPreset", TEventsPropertyKind::DynArray},
      {"GradientPreset", TEventsPropertyKind::DynArray},   {"PaperPreset", TEventsPropertyKind::DynArray},
      {"ImagestampPreset", TEventsPropertyKind::DynArray}, {"MirrorMode", TEventsPropertyKind::Enumeration},
      {"MirrorCenter", TEventsPropertyKind::DynArray},     {"BrushSettings", TEventsPropertyKind::DynArray},
      {"Points", TEventsPropertyKind::DynArray}};
  // Must stop the test on a mismatch, since the loop below indexes expected by the size of
  // properties.
  ASSERT_EQ(properties.size(), std::size(expected));
  for (std::size_t i = 0; i < properties.size(); ++i) {
    EXPECT_EQ(properties[i].Name, QString::fromUtf8(expected[i].first)) << i;
    EXPECT_EQ(properties[i].Kind, expected[i].second) << i;
  }
  // Index 7 is MirrorMode, the one Enumeration in the table. Inserting a property ahead of it
  // moves this index too.
  EXPECT_EQ(properties[7].Range, 4u);
}

TEST(PaintingToolEventsItem, DefaultsAndCreation) {
  const auto fresh = NewEventsItem<TBrushToolEventsItem>();
  EXPECT_EQ(fresh->ForegroundColor(), (TColorRGB8{0, 0, 0}));
  EXPECT_EQ(fresh->BackgroundColor(), (TColorRGB8{255, 255, 255}));
  EXPECT_TRUE(fresh->PaperPreset().isNull());
  EXPECT_EQ(fresh->MirrorMode(), TPaintCoreMirrorMode::None);
  EXPECT_EQ(fresh->BrushSettings(), TPaintCoreBrushSettings::Default());
  EXPECT_TRUE(fresh->FPoints.isEmpty());

  auto settings = TPaintCorePaintSettings::Default();
  settings.ForegroundColor = {1, 2, 3};
  settings.BackgroundColor = {4, 5, 6};
  settings.MirrorMode = TPaintCoreMirrorMode::DualAxis;
  settings.MirrorCenter = {10, -20};
  settings.BrushSettings.Size_Size = 123;
  // Five different ids, because the constructor takes them all as QUuid and the compiler cannot
  // notice two swapped arguments. The order is captured, color set, gradient, paper, imagestamp.
  const QUuid ids[5] = {QUuid::createUuid(), QUuid::createUuid(), QUuid::createUuid(), QUuid::createUuid(),
                        QUuid::createUuid()};
  TBrushToolEventsItem item(settings, ids[0], ids[1], ids[2], ids[3], ids[4]);
  EXPECT_EQ(item.ForegroundColor(), settings.ForegroundColor);
  EXPECT_EQ(item.BackgroundColor(), settings.BackgroundColor);
  EXPECT_EQ(item.CapturedPreset(), ids[0]);
  EXPECT_EQ(item.ColorSetPreset(), ids[1]);
  EXPECT_EQ(item.GradientPreset(), ids[2]);
  EXPECT_EQ(item.PaperPreset(), ids[3]);
  EXPECT_EQ(item.ImagestampPreset(), ids[4]);
  EXPECT_EQ(item.MirrorMode(), TPaintCoreMirrorMode::DualAxis);
  EXPECT_EQ(item.MirrorCenter(), (TPoint{10, -20}));
  EXPECT_EQ(item.BrushSettings().Size_Size, 123);
  EXPECT_TRUE(item.Points().empty());
}

// Comparing the saved bytes of both items covers the whole stream, including properties not
// checked by name. The checks after it make sure that the values set here really were in those
// bytes. Two ids stay null, so null presets go through the stream as well.
TEST(PaintingToolEventsItem, RoundTripIsByteExact) {
  auto settings = TPaintCorePaintSettings::Default();
  settings.ForegroundColor = {9, 8, 7};
  settings.MirrorMode = TPaintCoreMirrorMode::Horizontal;
  settings.MirrorCenter = {5, 6};
  settings.BrushSettings.Spacing_Spacing = 7;
  TBrushToolEventsItem item(settings, QUuid::createUuid(), {}, QUuid::createUuid(), QUuid::createUuid(), {});
  const std::vector<TPaintCorePaintInput> points{Point(1, 2), Point(3, 4), Point(5, 6)};
  item.Update(points);
  const QByteArray bytes = Saved(item);

  TBrushToolEventsItem loaded;
  loaded.SetDefaults();
  TMemoryStream stream(bytes);
  ASSERT_TRUE(loaded.LoadFrom(&stream));
  EXPECT_EQ(Saved(loaded), bytes);
  EXPECT_EQ(loaded.Points(), points);
  EXPECT_EQ(loaded.MirrorCenter(), (TPoint{5, 6}));
  EXPECT_EQ(loaded.BrushSettings().Spacing_Spacing, 7);
}

TEST(PaintingToolEventsItem, BrushSettingsOfTheWrongLengthArePaddedOrCut) {
  auto stored = TPaintCoreBrushSettings::Default().ToBytes();
  // XOR with a nonzero value changes every byte, for example 0x00 to 0x5A. Each stored byte
  // therefore differs from the default at the same place, and the checks can tell which source a
  // byte came from.
  for (auto& byte : stored)
    byte = uint8_t(byte ^ 0x5A);
  const TEventsType all(reinterpret_cast<const char*>(stored.data()), 98);

  // The first 90 bytes come from the input and the missing 8, at 90 to 97, from the defaults.
  const auto fromShort = TEventsBrushSettings::ToBrushSettings(all.left(90)).ToBytes();
  const auto defaults = TPaintCoreBrushSettings::Default().ToBytes();
  EXPECT_TRUE(std::equal(fromShort.begin(), fromShort.begin() + 90, stored.begin()));
  EXPECT_TRUE(std::equal(fromShort.begin() + 90, fromShort.end(), defaults.begin() + 90));

  // 98 + 5 = 103 bytes go in; the 5 at the end are ignored.
  EXPECT_EQ(TEventsBrushSettings::ToBrushSettings(all + QByteArray(5, 'x')).ToBytes(), stored);
  EXPECT_EQ(TEventsBrushSettings::Create(TPaintCoreBrushSettings::Default()).size(), 98);
}

TEST(PaintingToolEventsItem, PointsAreWholeRecords) {
  const std::vector<TPaintCorePaintInput> three{Point(1, 1), Point(2, 2), Point(3, 3)};
  const TEventsType bytes = TEventsPaintPointArray::Create(three);
  // Three points take 72 bytes, so one record is 24 bytes long.
  ASSERT_EQ(bytes.size(), 72);
  const struct {
    qsizetype Length;
    // Count is Length / 24 rounded down: 50 bytes hold two records (48 bytes) and the 2 left over
    // are dropped, while 23 bytes hold none.
    std::size_t Count;
  } cases[] = {{0, 0}, {23, 0}, {24, 1}, {50, 2}, {71, 2}, {72, 3}};
  for (const auto& c : cases)
    EXPECT_EQ(TEventsPaintPointArray::ToPaintInputs(bytes.left(c.Length)).size(), c.Count) << c.Length;

  TEventsType damaged = bytes;
  // Offset 24 is the first byte of the second record, where the spacing is stored. Reading ends at
  // the bad record, so the intact third point is lost too and just the first is returned.
  damaged[24] = char(9);  // no such spacing
  EXPECT_EQ(TEventsPaintPointArray::ToPaintInputs(damaged), (std::vector<TPaintCorePaintInput>{three[0]}));
}

TEST(PaintingToolEventsItem, FreshItemStreamsEmptyPoints) {
  const auto item = NewEventsItem<TBrushToolEventsItem>();
  TBrushToolEventsItem loaded;
  // Filled with the length of one record beforehand, so that the empty result proves that loading
  // replaces old points even when the stream holds none.
  loaded.FPoints = QByteArray(24, '\0');
  TMemoryStream stream(Saved(*item));
  ASSERT_TRUE(loaded.LoadFrom(&stream));
  EXPECT_TRUE(loaded.FPoints.isEmpty());
}

TEST(PaintingToolEventsItem, BrushItemIsRegisteredUnderItsToolKey) {
  // Has to run before the lookup by type and the creation by key below, which rely on the
  // registration.
  RegisterBrushToolEventsItem();
  EXPECT_EQ(ToolEventsKey(TToolEventsID::Brush), 2014);
  EXPECT_EQ(ToolEventsKey(TToolEventsID::Stamp), 2016);
  EXPECT_EQ(GetEventsItemKey(typeid(TBrushToolEventsItem)), 2014);
  EXPECT_NE(dynamic_cast<TBrushToolEventsItem*>(CreateEventsItem(2014).get()), nullptr);
}

}  // namespace
