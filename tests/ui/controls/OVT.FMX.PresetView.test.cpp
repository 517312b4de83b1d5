// Preset identifiers and the owner-fed preset view.

#include "ui/controls/OVT.FMX.PresetView.h"
#include "ui/controls/OVT.FMX.Styles.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <stdexcept>

namespace {

using enum TOVTPresetViewItemPreviewSource;

// An owner of count presets whose identifiers are given, with a log of what it was asked.
struct TPresetOwner {
  // The position in Ids is the index the view asks for, and the vector's length is the count it
  // gets, so a test changes what the next build yields by assigning a new vector.
  std::vector<TGUID> Ids;
  std::vector<int> Created;
  std::vector<std::pair<int, TOVTPresetViewItemPreviewSource>> Previews;
  int Updates = 0;
  int Changes = 0;
  // A zero size is handed over as it stands. The view then falls back on the image's own size or
  // on what the item already has.
  QSize PreviewSize{0, 0};
  QImage Image = [] {
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return image;
  }();

  // The handlers capture this, so the owner has to stay at the same address for as long as the
  // view may call them.
  void Attach(TOVTPresetView& view) {
    view.OnGetItemsCount = [this] { return static_cast<int>(Ids.size()); };
    view.OnCreateItem = [this](int index, TGUID& id) {
      // The index is logged before Ids is read, so Created shows the exact order of the requests.
      Created.push_back(index);
      id = Ids[size_t(index)];
    };
    view.OnUpdateItem = [this](TOVTPresetViewItem& item) {
      ++Updates;
      item.Text = PresetIDToString(item.ID());
    };
    view.OnGetItemPreview = [this](TOVTPresetViewItem& item, TOVTPresetViewItemPreviewSource source, QSize& size) {
      // The log holds the number inside the identifier, not the row. With IndexIds the first item
      // is logged as 1, not 0.
      Previews.emplace_back(PresetIDToIndex(item.ID()), source);
      size = PreviewSize;
      return Image;
    };
    view.OnChange = [this](QWidget*) { ++Changes; };
  }
};

std::vector<TGUID> IndexIds(int count) {
  std::vector<TGUID> ids;
  // Counting starts at 1 because index 0 gives the null identifier, which could not be told from
  // "no identifier".
  for (int i = 1; i <= count; ++i) {
    ids.push_back(PresetIDFromIndex(i));
  }
  return ids;
}

} // namespace

TEST(PresetID, FunctionsReadAndWriteTheFields) {
  EXPECT_TRUE(PresetIDFromIndex(0).isNull());
  EXPECT_TRUE(SamePresetID(PresetIDFromIndex(0), EmptyPresetID()));
  const struct {
    int32_t Index;
    // Field is the index as unsigned 32 bits in two's complement, so -1 is expected as 0xFFFFFFFF
    // and must come back as -1.
    uint32_t Field;
  } cases[] = {{1, 1u}, {32767, 32767u}, {70000, 70000u}, {-1, 0xFFFFFFFFu}, {INT32_MIN, 0x80000000u}};
  for (const auto& c : cases) {
    const TGUID id = PresetIDFromIndex(c.Index);
    EXPECT_EQ(id.data1, c.Field) << c.Index;
    EXPECT_EQ(id.data2, 0);
    EXPECT_EQ(id.data3, 0);
    EXPECT_EQ(PresetIDToIndex(id), c.Index);
  }
  const TGUID a(0x0A1B2C3Du, 0x4E5F, 0x6071, 0x82, 0x93, 0xA4, 0xB5, 0xC6, 0xD7, 0xE8, 0xF9);
  TGUID b = a;
  EXPECT_TRUE(SamePresetID(a, b));
  // This flips the lowest bit of the last byte, 0xF9 to 0xF8, so the comparison has to reach the
  // end of data4 to see a difference.
  b.data4[7] ^= 1;
  EXPECT_FALSE(SamePresetID(a, b));
  // Only data1 goes into the index. The other fields are filled here and must not alter the
  // result.
  EXPECT_EQ(PresetIDToIndex(a), 0x0A1B2C3D);
  // Digits are upper case, inside braces, and the first two bytes of data4 (82 and 93) form the
  // fourth group.
  EXPECT_EQ(PresetIDToString(a), QStringLiteral("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}"));
  EXPECT_EQ(PresetIDToString(EmptyPresetID()), QStringLiteral("{00000000-0000-0000-0000-000000000000}"));
}

class PresetViewFixture : public testing::Test {
protected:
  void SetUp() override {
    FView.resize(200, 300);
    FOwner.Attach(FView);
  }
  TOVTPresetView FView;
  TPresetOwner FOwner;
};

TEST_F(PresetViewFixture, BuildsInIndexOrderAndFindsTheFirstOfDuplicates) {
  FOwner.Ids = {PresetIDFromIndex(5), PresetIDFromIndex(6), PresetIDFromIndex(5)};
  FView.BuildItems();
  EXPECT_EQ(FOwner.Created, (std::vector<int>{0, 1, 2}));
  ASSERT_EQ(FView.Count(), 3);
  // Items 0 and 2 share identifier 5, and the lookup has to return the one with the lower index.
  EXPECT_EQ(FView.GetItem(PresetIDFromIndex(5)), FView.Item(0));
  EXPECT_EQ(FView.GetItem(PresetIDFromIndex(7)), nullptr);
  EXPECT_EQ(FView.Item(1)->Text, PresetIDToString(PresetIDFromIndex(6)));
  EXPECT_EQ(FOwner.Updates, 3);
  // Building selects nothing on the owner's behalf, so no change is reported.
  EXPECT_EQ(FOwner.Changes, 0);
  EXPECT_EQ(FView.model()->rowCount(), 3);
}

TEST(PresetView, UnsetEventsGiveAnEmptyListOrEmptyIdentifiers) {
  TOVTPresetView view;
  view.BuildItems();
  EXPECT_EQ(view.Count(), 0);
  // With only a count given, two items are made and both keep the empty identifier, which makes
  // them duplicates. The lookup below therefore finds item 0.
  view.OnGetItemsCount = [] { return 2; };
  view.BuildItems();
  ASSERT_EQ(view.Count(), 2);
  EXPECT_EQ(view.GetItem(EmptyPresetID()), view.Item(0));
  EXPECT_EQ(view.GetSelectedID(), EmptyPresetID());
  view.SelectItem(view.Item(0));
  // The empty identifier comes back both with no selection and with a selected item whose
  // identifier is empty. Code that has to tell the two apart needs GetSelectedItem.
  EXPECT_EQ(view.GetSelectedID(), EmptyPresetID());
}

TEST_F(PresetViewFixture, RebuildKeepsTheSelectionOrClearsItWithoutReporting) {
  FOwner.Ids = IndexIds(4);
  FView.BuildItems();
  FView.SelectItem(PresetIDFromIndex(3));
  EXPECT_EQ(FOwner.Changes, 1);
  // Neither selecting the same preset again nor asking for an unknown identifier counts as a
  // change, so the total stays at 1.
  FView.SelectItem(PresetIDFromIndex(3));
  FView.SelectItem(PresetIDFromIndex(99));
  EXPECT_EQ(FOwner.Changes, 1);
  // Identifier 3 moves from row 2 to row 1. The selection follows the identifier, not the row.
  FOwner.Ids = {PresetIDFromIndex(9), PresetIDFromIndex(3)};
  FView.RebuildItems();
  EXPECT_EQ(FView.GetSelectedItem(), FView.Item(1));
  // Now the selected identifier is gone. The selection is dropped, but OnChange stays silent, so
  // an owner that rebuilds has to read the selection itself.
  FOwner.Ids = {PresetIDFromIndex(9)};
  FView.RebuildItems();
  EXPECT_EQ(FView.GetSelectedItem(), nullptr);
  EXPECT_EQ(FOwner.Changes, 1);
}

TEST_F(PresetViewFixture, DetailedAsksForBothPreviewsAndListOnlyTheSmallOnes) {
  FOwner.Ids = IndexIds(2);
  FView.BuildItems();
  using TAsked = std::vector<std::pair<int, TOVTPresetViewItemPreviewSource>>;
  EXPECT_EQ(FOwner.Previews, (TAsked{{1, SmallPreview}, {2, SmallPreview}}));
  FOwner.Previews.clear();
  FView.SetStyle(TOVTPresetViewStyle::Detailed);
  // Requests are grouped by item, small before big, not all small ones first.
  EXPECT_EQ(FOwner.Previews, (TAsked{{1, SmallPreview}, {1, BigPreview}, {2, SmallPreview}, {2, BigPreview}}));
  FOwner.Previews.clear();
  // Setting the style already in force must not ask the owner again, as drawing previews may be
  // costly.
  FView.SetStyle(TOVTPresetViewStyle::Detailed);
  EXPECT_TRUE(FOwner.Previews.empty());
  FView.SetStyle(TOVTPresetViewStyle::List);
  EXPECT_EQ(FOwner.Previews, (TAsked{{1, SmallPreview}, {2, SmallPreview}}));
  // The big image fetched for the detailed style is still held after the return to List.
  EXPECT_EQ(FView.Item(0)->Preview(BigPreview).width(), 64);
}

TEST_F(PresetViewFixture, ThePreviewShowsAtTheSizeTheOwnerGives) {
  FOwner.Ids = IndexIds(1);
  FOwner.PreviewSize = QSize(16, 16);
  FView.BuildItems();
  TOVTPresetViewItem* item = FView.Item(0);
  // The display size and the image are kept apart: the item shows at 16 pixels while its image
  // keeps all 64.
  EXPECT_EQ(item->PreviewWidth(SmallPreview), 16);
  EXPECT_EQ(item->Preview(SmallPreview).width(), 64);
  // No size and no image later: the item keeps both.
  FOwner.PreviewSize = QSize(0, 0);
  FOwner.Image = QImage();
  FView.UpdateItem(item, {TOVTPresetViewUpdateOption::Preview});
  EXPECT_EQ(item->PreviewWidth(SmallPreview), 16);
  EXPECT_FALSE(item->Preview(SmallPreview).isNull());
  TOVTPresetViewItem plain;
  // A new item has no earlier size to keep, so a zero size takes that of the image, here 40 wide.
  plain.SetPreview(QSize(0, 0), QImage(40, 20, QImage::Format_ARGB32), SmallPreview);
  EXPECT_EQ(plain.PreviewWidth(SmallPreview), 40);
}

TEST_F(PresetViewFixture, EachStyleHasItsItemGeometry) {
  FOwner.Ids = IndexIds(12);
  FView.show();
  FView.BuildItems();
  const struct {
    TOVTPresetViewStyle Style;
    // A width of -1 marks the styles whose rows are stacked, where only the height and the
    // vertical step are checked.
    int Width, Height;
  } cases[] = {{TOVTPresetViewStyle::Icons, 30, 30},
               {TOVTPresetViewStyle::List, -1, 30},
               {TOVTPresetViewStyle::Detailed, -1, 48}};
  for (const auto& c : cases) {
    FView.SetStyle(c.Style);
    const QRect first = FView.visualRect(FView.model()->index(0, 0));
    const QRect second = FView.visualRect(FView.model()->index(1, 0));
    EXPECT_EQ(first.height(), c.Height) << int(c.Style);
    if (c.Width > 0) {
      EXPECT_EQ(first.width(), c.Width);
      // QRect::topRight lies on the last column inside the rectangle. A 30-pixel cell starting at
      // 0 ends at 29, so its neighbour starts at 30.
      EXPECT_EQ(second.topLeft(), first.topRight() + QPoint(1, 0));
    } else {
      EXPECT_EQ(second.top(), first.bottom() + 1);
    }
  }
}

TEST_F(PresetViewFixture, EveryRowGetsTheTranslucentBand) {
  SetStyleType(TOVTFMXStyleType::Light);
  FOwner.Ids = IndexIds(3);
  // Without images nothing but the band should cover the sampled pixels.
  FOwner.Image = QImage();
  FView.BuildItems();
  FView.show();
  EXPECT_EQ(FView.Fill(), 0x20000000u);
  QImage image = FView.viewport()->grab().toImage();
  const QColor base = FView.viewport()->palette().color(FView.viewport()->backgroundRole());
  // The fill is black with alpha 0x20, so a channel keeps 223/255 of its value: 255 becomes 223.
  // The tolerance of 1 below allows for rounding in the painter.
  auto expected = [&](int channel) { return channel * (255 - 0x20) / 255; };
  for (int row = 0; row < 3; ++row) {
    const QRect rect = FView.visualRect(FView.model()->index(row, 0));
    const QColor band = image.pixelColor(FView.viewport()->width() - 2, rect.top() + 2);
    EXPECT_NEAR(band.red(), expected(base.red()), 1) << row;
    EXPECT_NEAR(band.blue(), expected(base.blue()), 1) << row;
    // The last line of each row keeps the plain background, so the band ends above it and
    // neighbouring bands stay apart.
    EXPECT_EQ(image.pixelColor(FView.viewport()->width() - 2, rect.bottom()), base) << row;
  }
}

TEST_F(PresetViewFixture, AnOwnerThatRaisesLeavesTheViewUsable) {
  FOwner.Ids = IndexIds(3);
  FView.OnUpdateItem = [](TOVTPresetViewItem&) { throw std::runtime_error("owner failed"); };
  EXPECT_THROW(FView.BuildItems(), std::runtime_error);
  // The exception reaches the caller, yet the model still holds all three rows.
  EXPECT_EQ(FView.model()->rowCount(), 3);
  FView.OnUpdateItem = nullptr;
  FView.SelectItem(FView.Item(2));
  EXPECT_EQ(FOwner.Changes, 1);
}

TEST_F(PresetViewFixture, ExtremePreviewsAndManyItemsPaint) {
  FOwner.Ids = IndexIds(2000);
  // The image takes 64 million bytes. QImage shares its pixels implicitly, so handing a copy to
  // each of 2000 items does not multiply that by itself.
  FOwner.Image = QImage(4000, 4000, QImage::Format_ARGB32_Premultiplied);
  FOwner.Image.fill(Qt::blue);
  FView.SetStyle(TOVTPresetViewStyle::Icons);
  FView.BuildItems();
  FView.show();
  EXPECT_FALSE(FView.viewport()->grab().isNull());
  FOwner.Image = QImage(0, 0, QImage::Format_ARGB32);
  FOwner.PreviewSize = QSize(0, 0);
  FView.RebuildItems();
  // Unlike UpdateItem, a rebuild carries no earlier preview over, so a null image with a zero size
  // leaves the item without picture or width.
  EXPECT_TRUE(FView.Item(0)->Preview(SmallPreview).isNull());
  EXPECT_EQ(FView.Item(0)->PreviewWidth(SmallPreview), 0);
  EXPECT_FALSE(FView.viewport()->grab().isNull());
}
