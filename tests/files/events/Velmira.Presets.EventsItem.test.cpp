/*
 * Checks the events items that carry a preset, such as a paper, gradient or image stamp, inside a
 * recording. An item made with a library and an ID fetches the preset when it is written and drops
 * the pixel data afterwards; one read from a file holds the data itself. Problem() and
 * PresetPixelsProblem() answer with an empty text when the values can make a preset, and the later
 * tests probe their limits.
 */
#include "files/events/Velmira.Presets.EventsItem.h"

#include "core/Core.MemoryStream.h"
#include "files/events/Core.Events.Factory.h"
#include "files/events/Velmira.Presets.EventsItem.Captured.h"
#include "files/events/Velmira.Presets.EventsItem.Gradient.h"
#include "files/events/Velmira.Presets.EventsItem.Imagestamp.h"
#include "files/events/Velmira.Presets.EventsItem.Paper.h"
#include "files/events/Velmira.Presets.EventsItems.h"
#include "tests/support/Velmira.TestPaper.h"

#include <gtest/gtest.h>

class PresetEventsItemTest : public ::testing::Test {
protected:
  void SetUp() override { RegisterPresetEventsItems(); }

  // Writes the item and reads it back as a file would.
  template <class T>
  std::shared_ptr<T> RoundTrip(const TEventsItem& item) {
    TMemoryStream stream;
    EXPECT_TRUE(item.SaveTo(&stream));
    // Writing leaves the position at the end, so it has to go back before the same stream can be
    // read.
    stream.SetPosition(0);
    auto read = NewEventsItem<T>();
    EXPECT_TRUE(read->LoadFrom(&stream));
    return read;
  }

  // Items are given its address, so it has to live longer than they do.
  TMemoryPresetLibrary Library;
};

TEST_F(PresetEventsItemTest, Keys) {
  EXPECT_EQ(GetEventsItemKey(typeid(TPresetsPaperEventsItem)), 3000);
  EXPECT_EQ(GetEventsItemKey(typeid(TPresetsCapturedEventsItem)), 3001);
  EXPECT_EQ(GetEventsItemKey(typeid(TPresetsImagestampEventsItem)), 3002);
  EXPECT_EQ(GetEventsItemKey(typeid(TPresetsGradientEventsItem)), 3003);
}

TEST_F(PresetEventsItemTest, WritingFillsFromTheLibraryAndEmptiesTheDataAgain) {
  const QUuid id = QUuid::createUuid();
  Library.AddItem(id, QStringLiteral("Rough"), TestPaper(QStringLiteral("Rough"), 4, 3));
  TPresetsPaperEventsItem item(&Library, id);
  // The data is emptied after each write, so the second pass shows that the item fills itself from
  // the library again.
  for (int pass = 0; pass < 2; ++pass) {
    const auto read = RoundTrip<TPresetsPaperEventsItem>(item);
    EXPECT_EQ(read->ID(), id);
    EXPECT_EQ(read->Name(), QStringLiteral("Rough"));
    EXPECT_EQ(read->FWidth, 4);
    EXPECT_EQ(read->FHeight, 3);
    EXPECT_EQ(read->FBpp, 1);
    EXPECT_EQ(read->FFormat, TZTKColorFormat::Gray8);
    // 4 x 3 pixels at 1 byte each.
    EXPECT_EQ(read->FData.size(), 12);
    EXPECT_TRUE(read->Problem().isEmpty());
    EXPECT_TRUE(item.FData.isEmpty());
  }
}

TEST_F(PresetEventsItemTest, MissingPresetWritesOnlyItsID) {
  const QUuid id = QUuid::createUuid();
  const auto read = RoundTrip<TPresetsPaperEventsItem>(TPresetsPaperEventsItem(&Library, id));
  EXPECT_EQ(read->ID(), id);
  EXPECT_TRUE(read->Name().isEmpty());
  // The missing preset does not make the write fail: SaveTo still answers true, and the other
  // values read back empty or zero.
  EXPECT_EQ(read->FWidth, 0);
  EXPECT_TRUE(read->FData.isEmpty());
}

TEST_F(PresetEventsItemTest, ItemReadFromAFileWritesWhatItReadOnce) {
  const QUuid id = QUuid::createUuid();
  Library.AddItem(id, QStringLiteral("Rough"), TestPaper(QStringLiteral("Rough"), 2, 2));
  const auto read = RoundTrip<TPresetsPaperEventsItem>(TPresetsPaperEventsItem(&Library, id));
  // This item has no library behind it, so it writes the 2 x 2 = 4 bytes it read. They are
  // released by that write, and a second one could not fetch them again.
  const auto again = RoundTrip<TPresetsPaperEventsItem>(*read);
  EXPECT_EQ(again->FData.size(), 4);
  EXPECT_TRUE(read->FData.isEmpty());
}

TEST_F(PresetEventsItemTest, ValuesThatCannotMakeAPresetAreNamed) {
  struct Case {
    const char* name;
    int32_t width, height;
    uint8_t bpp;
    TZTKColorFormat format;
    int64_t data;
    bool ok;
  };
  // The data must be exactly width x height x bpp, as in 3 x 2 x 1 = 6, and bpp must agree with
  // the format. A side of 16385 is refused. The last row keeps to a side of 16384 but needs
  // 2147483648 bytes, one more than an int32_t holds, hence the int64_t product.
  const Case cases[] = {
      {"gray 3 x 2", 3, 2, 1, TZTKColorFormat::Gray8, 6, true},
      {"rgba 2 x 2", 2, 2, 4, TZTKColorFormat::RGBA8, 16, true},
      {"data short", 3, 2, 1, TZTKColorFormat::Gray8, 5, false},
      {"data long", 3, 2, 1, TZTKColorFormat::Gray8, 7, false},
      {"bpp against format", 2, 2, 1, TZTKColorFormat::RGBA8, 4, false},
      {"no format", 2, 2, 0, TZTKColorFormat::None, 0, false},
      {"zero size", 0, 2, 1, TZTKColorFormat::Gray8, 0, false},
      {"negative size", -2, -2, 1, TZTKColorFormat::Gray8, 4, false},
      {"too wide", 16385, 1, 1, TZTKColorFormat::Gray8, 16385, false},
      {"too much data", 16384, 16384, 8, TZTKColorFormat::RGBA16, int64_t(16384) * 16384 * 8, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PresetPixelsProblem(c.width, c.height, c.bpp, c.format, c.data).isEmpty(), c.ok);
  }
}

TEST_F(PresetEventsItemTest, GradientDataMustHoldWholeSegments) {
  // No data is accepted, and so is a 24-byte head followed by whole 45-byte segments. The last
  // size is made of whole segments too, but 4097 of them are too many.
  for (const auto& [size, ok] : std::vector<std::pair<int, bool>>{
           {0, true}, {24, true}, {24 + 45 * 3, true}, {23, false}, {24 + 44, false}, {24 + 45 * 4097, false}}) {
    SCOPED_TRACE(size);
    TPresetsGradientEventsItem item;
    item.FData = QByteArray(size, '\0');
    EXPECT_EQ(item.Problem().isEmpty(), ok);
  }
}

TEST_F(PresetEventsItemTest, ImagestampStripMustHoldItsSegments) {
  struct Case {
    const char* name;
    int32_t segmentWidth, segmentHeight, count;
    bool ok;
  };
  // The strip is 4 x 4 pixels, which holds four segments of 2 x 2 but not a fifth.
  const Case cases[] = {
      {"four of 2 x 2", 2, 2, 4, true},
      {"five of 2 x 2", 2, 2, 5, false},
      {"none", 2, 2, 0, false},
      {"segment wider than the strip", 5, 2, 1, false},
      {"empty segment", 0, 2, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TPresetsImagestampEventsItem item;
    // The item is a plain local and not made by NewEventsItem, so the defaults are applied by
    // hand.
    item.SetDefaults();
    item.FStampWidth = 4;
    item.FStampHeight = 4;
    item.FStampBpp = 4;
    item.FStampFormat = TZTKColorFormat::RGBA8;
    item.FStampData = QByteArray(64, '\0');
    item.FSegmentSize = TEventsSize::Create(TSize{c.segmentWidth, c.segmentHeight});
    item.FSegmentCount = c.count;
    EXPECT_EQ(item.Problem().isEmpty(), c.ok);
  }
}
