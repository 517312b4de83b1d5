// The texture, expression and font selectors and the invert box.

#include "ui/controls/OVT.FMX.ExpressionComboBox.h"
#include "ui/controls/OVT.FMX.ExpressionInvertBox.h"
#include "ui/controls/OVT.FMX.FontComboBox.h"
#include "ui/controls/OVT.FMX.Popup.h"
#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/controls/OVT.FMX.TextureComboBox.h"
#include "ui/controls/OVT.FMX.TrackBarEdit.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QTest>

namespace {

// Drives the selectors through their callbacks, popups and painted previews. In the texture cases
// the fixture plays the owner: its callbacks supply three papers and fixed values and write to a
// log, so a test can check which of them ran and in what order. Opening the drop-down writes to
// that log as well, so tests about a later change clear it first. The expression cases replace
// lines and glyphs separately from the selected index, and the font and invert box cases check
// width sums and pixels.
QImage FilledImage(QColor color, QSize size) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(color);
  return image;
}

std::shared_ptr<const TOVTImageList> TextureGlyphs(int count) {
  auto list = std::make_shared<TOVTImageList>();
  for (int i = 0; i < count; ++i) {
    // Hues lie 40 degrees apart, so neighbouring glyphs differ: index 2 gets hue 80. From index 9
    // on they repeat, as 360 wraps to 0. The colours are opaque, so no glyph pixel equals the
    // transparent 0.
    list->Add(QIcon(QPixmap::fromImage(FilledImage(QColor::fromHsv(i * 40 % 360, 255, 255), QSize(18, 18)))));
  }
  return list;
}

class TextureComboFixture : public testing::Test {
protected:
  void SetUp() override {
    FCombo.OnGetItemsCount = [] { return 3; };
    // IDs run one ahead of the indexes: the three papers carry the IDs made from 1, 2 and 3.
    FCombo.OnCreateItem = [](int index, TGUID& id) { id = PresetIDFromIndex(index + 1); };
    // The three numbers differ from one another, so values handed to the wrong edit would be
    // noticed.
    FCombo.OnUpdateValues = [this](int& scale, int& contrast, int& brightness, bool& invert) {
      FLog.push_back("values");
      scale = 50;
      contrast = -20;
      brightness = 10;
      invert = true;
    };
    // Logs the field and not an argument, so the entry also proves that Scale was updated before
    // the callback ran.
    FCombo.OnValuesChanged = [this](QWidget*) { FLog.push_back("changed " + std::to_string(FCombo.Scale)); };
    FCombo.OnGetTexturePreview = [this](QWidget*, QSizeF size) {
      FLog.push_back("preview");
      FPreviewSize = size;
      // Smaller than the size asked for on purpose: the 5 × 5 found later shows that the owner's
      // image is kept as delivered.
      return FilledImage(Qt::darkGray, QSize(5, 5));
    };
    FCombo.show();
  }
  // Runs after a failed assertion too, so no popup stays open into the next test.
  void TearDown() override { FCombo.Popup()->close(); }

  TOVTTextureComboBox FCombo;
  std::vector<std::string> FLog;
  QSizeF FPreviewSize;
};

} // namespace

TEST_F(TextureComboFixture, OpeningShowsTheOwnersValuesWithoutReportingThem) {
  EXPECT_EQ(FCombo.DropDownMinSize(), QSize(255, 210));
  FCombo.DropDown(TOVTPlacement::Bottom);
  EXPECT_EQ(FCombo.Popup()->size(), QSize(255, 290));
  // Filling the edits and the invert box must not come back as a user's change, so the log has no
  // "changed" entry.
  EXPECT_EQ(FLog, (std::vector<std::string>{"values", "preview"}));
  EXPECT_EQ(FCombo.ScaleEdit()->Value(), 50);
  EXPECT_EQ(FCombo.ContrastEdit()->Value(), -20);
  EXPECT_EQ(FCombo.BrightnessEdit()->Value(), 10);
  EXPECT_TRUE(FCombo.InvertBox()->isChecked());
  // 72 is the 74 of the preview widget less 2 in each direction.
  EXPECT_EQ(FPreviewSize, QSizeF(72, 72));
  EXPECT_EQ(FCombo.TextureImage().size(), QSize(5, 5));
}

TEST_F(TextureComboFixture, EditsStandAtTheirPlacesWithTheirRanges) {
  FCombo.DropDown(TOVTPlacement::Bottom);
  const struct {
    TOVTTrackBarEdit* Edit;
    int Top, Min, Max;
  } cases[] = {{FCombo.ScaleEdit(), 8, 25, 400},
               {FCombo.ContrastEdit(), 34, -200, 400},
               {FCombo.BrightnessEdit(), 60, -100, 100}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.Edit->pos(), QPoint(106, c.Top));
    EXPECT_EQ(c.Edit->MinValue(), c.Min);
    EXPECT_EQ(c.Edit->MaxValue(), c.Max);
    EXPECT_EQ(c.Edit->EditWidth(), 32);
    // The edits start at 106 and leave 10 free on the right. In a band 255 wide that would give
    // 139.
    EXPECT_EQ(c.Edit->width(), FCombo.TopBand()->width() - 106 - 10);
  }
  EXPECT_EQ(FCombo.TexturePreview()->geometry(), QRect(10, 8, 74, 74));
  EXPECT_EQ(FCombo.InvertBox()->y(), 74 - 18);
}

TEST_F(TextureComboFixture, AUserChangeReportsTheNewValueThenAsksForThePreview) {
  FCombo.DropDown(TOVTPlacement::Bottom);
  FLog.clear();
  FCombo.ScaleEdit()->SetValue(400);
  EXPECT_EQ(FLog, (std::vector<std::string>{"changed 400", "preview"}));
  EXPECT_EQ(FCombo.Scale, 400);
  FLog.clear();
  FCombo.InvertBox()->setChecked(false);
  // The repeated 400 comes from the invert box: its change runs the same callback, which logs the
  // scale whatever was changed.
  EXPECT_EQ(FLog, (std::vector<std::string>{"changed 400", "preview"}));
  EXPECT_FALSE(FCombo.Invert);
}

TEST_F(TextureComboFixture, OnlyAnotherPaperAsksForItsValues) {
  // Selected before the drop-down opens, so choosing the first paper again below is no change and
  // asks the owner for nothing.
  FCombo.SetSelected(PresetIDFromIndex(1));
  FCombo.DropDown(TOVTPlacement::Bottom);
  FLog.clear();
  FCombo.PresetView()->SelectItem(PresetIDFromIndex(1));
  EXPECT_TRUE(FLog.empty());
  FCombo.PresetView()->SelectItem(PresetIDFromIndex(2));
  EXPECT_EQ(FLog, (std::vector<std::string>{"values", "preview"}));
}

TEST(ExpressionComboBox, FitsItsDropDownToTheLinesAndCannotBeResized) {
  // An empty list takes 23 and each line adds 31: 23 + 5 × 31 = 178. At the scales 1.5 and 2.0 the
  // result is 1 higher.
  EXPECT_EQ(ExpressionDropDownHeight(5, 1.0), 178);
  EXPECT_EQ(ExpressionDropDownHeight(5, 1.5), 179);
  EXPECT_EQ(ExpressionDropDownHeight(5, 2.0), 179);
  EXPECT_EQ(ExpressionDropDownHeight(0, 1.0), 23);
  TOVTExpressionComboBox combo;
  combo.SetItems({"Pressure", "Tilt", "Bearing", "Velocity", "Random"});
  combo.show();
  combo.DropDown(TOVTPlacement::Bottom);
  EXPECT_EQ(combo.Popup()->size(), QSize(120, 178));
  EXPECT_FALSE(combo.Popup()->SizeGrip());
  ASSERT_EQ(combo.PresetView()->Count(), 5);
  EXPECT_EQ(combo.PresetView()->Item(3)->Text, QStringLiteral("Velocity"));
  EXPECT_EQ(combo.PresetView()->Item(0)->ID(), EmptyPresetID());
  combo.Popup()->close();
}

TEST(ExpressionComboBox, SelectsByIndexWithinTheLines) {
  TOVTExpressionComboBox combo;
  combo.SetItems({"A", "B", "C", "D", "E"});
  int changes = 0;
  combo.OnChanged = [&](QWidget*) { ++changes; };
  // The rows run in order on one combo box, so each builds on the one before. An index outside the
  // lines is ignored, not clamped: 5 leaves 0, and INT32_MIN leaves the 4 set earlier. Setting the
  // present index again reports nothing.
  const struct {
    int Set, Read, Changes;
  } steps[] = {{5, 0, 0}, {-1, 0, 0}, {0, 0, 0},         {3, 3, 1},        {3, 3, 1},
               {0, 0, 2}, {4, 4, 3},  {INT32_MAX, 4, 3}, {INT32_MIN, 4, 3}};
  for (const auto& step : steps) {
    combo.SetItemIndex(step.Set);
    EXPECT_EQ(combo.ItemIndex(), step.Read) << step.Set;
    EXPECT_EQ(changes, step.Changes) << step.Set;
  }
}

TEST(ExpressionComboBox, ShowsTheGlyphsOfItsImageList) {
  TOVTExpressionComboBox combo;
  combo.SetItems({"A", "B", "C"});
  combo.show();
  combo.UpdatePreview();
  EXPECT_TRUE(combo.PreviewImage().isNull());
  combo.DropDown(TOVTPlacement::Bottom);
  EXPECT_TRUE(combo.PresetView()->Item(1)->Preview(TOVTPresetViewItemPreviewSource::SmallPreview).isNull());
  combo.Popup()->close();
  // Assigned while the popup is closed; the lines carry glyphs once it opens again.
  combo.Images = TextureGlyphs(3);
  combo.SetItemIndex(2);
  // No UpdatePreview call is needed here, because setting a new index renews the preview by
  // itself.
  EXPECT_EQ(combo.PreviewImage().pixelColor(3, 3), combo.Images->Bitmap(2, QSize(18, 18)).pixelColor(3, 3));
  combo.DropDown(TOVTPlacement::Bottom);
  const TOVTPresetViewItem* item = combo.PresetView()->Item(1);
  EXPECT_EQ(item->PreviewSize(TOVTPresetViewItemPreviewSource::SmallPreview), QSize(18, 18));
  EXPECT_FALSE(item->Preview(TOVTPresetViewItemPreviewSource::SmallPreview).isNull());
  combo.Popup()->close();
}

TEST(ExpressionComboBox, ASelectionBeyondReplacedLinesShowsAnEmptyPreview) {
  TOVTExpressionComboBox combo;
  combo.Images = TextureGlyphs(5);
  combo.SetItems({"A", "B", "C", "D", "E"});
  combo.show();
  combo.SetItemIndex(4);
  // pixel() returns colour with alpha, so 0 means fully transparent and any opaque glyph differs
  // from it.
  EXPECT_NE(combo.PreviewImage().pixel(2, 2), 0u);
  combo.SetItems({"A", "B"});
  combo.UpdatePreview();
  // Replacing the lines does not reset the index. It stays at 4 with only two lines left, and the
  // preview has to cope with that.
  EXPECT_EQ(combo.ItemIndex(), 4);
  EXPECT_EQ(combo.PreviewImage().pixel(2, 2), 0u);
  combo.Images = TextureGlyphs(2);
  combo.SetItems({"A", "B", "C", "D", "E"});
  combo.UpdatePreview();
  EXPECT_EQ(combo.PreviewImage().pixel(2, 2), 0u);
  combo.DropDown(TOVTPlacement::Bottom);
  EXPECT_EQ(combo.PresetView()->GetSelectedID(), PresetIDFromIndex(4));
  combo.Popup()->close();
}

TEST(FontComboBox, GrowsItsDropDownByThePreview) {
  // The preview and the scroll bar add to the list: 150 + 100 + 12 = 262. A drop-down width of 300
  // takes the place of the inherited 150, giving 400. Without the preview the inherited width
  // stays, even with the other numbers set.
  const struct {
    int Inherited;
    bool Show;
    int DropDown, Preview, ScrollBar, Expected;
  } cases[] = {{150, true, 0, 100, 0, 250},
               {150, true, 0, 100, 12, 262},
               {150, true, 300, 100, 0, 400},
               {150, false, 300, 100, 12, 150}};
  for (const auto& c : cases) {
    EXPECT_EQ(FontComboDropDownWidth(c.Inherited, c.Show, c.DropDown, c.Preview, c.ScrollBar), c.Expected);
  }
  // Builds a new combo box at each call, so the two widths differ only by the preview setting. The
  // view's window is the popup itself.
  auto popupWidth = [](bool show) {
    TOVTFontComboBox combo;
    combo.addItems({"DejaVu Sans", "DejaVu Serif", "Monospace"});
    combo.SetShowPreview(show);
    combo.resize(120, 22);
    combo.show();
    combo.showPopup();
    const int width = combo.view()->window()->width();
    combo.hidePopup();
    return width;
  };
  EXPECT_EQ(popupWidth(true), popupWidth(false) + 100);
  TOVTFontComboBox combo;
  EXPECT_TRUE(combo.ShowPreview());
  EXPECT_EQ(combo.PreviewText(), QStringLiteral("Sample"));
  EXPECT_EQ(combo.PreviewWidth(), 100);
  EXPECT_EQ(combo.DropDownWidth(), 0);
}

TEST(ExpressionInvertBox, IsASquareThatShowsTheMarkWhenChecked) {
  // Theme colours depend on the style type, so it is set before any pixel is compared with one.
  SetStyleType(TOVTFMXStyleType::Light);
  TOVTExpressionInvertBox box;
  const QSize hint = box.sizeHint();
  EXPECT_EQ(hint.width(), hint.height());
  box.resize(20, 20);
  EXPECT_EQ(box.BoxRect().size(), QSizeF(12, 12));
  const QPoint centre = box.MarkRect().center().toPoint();
  // The unchecked box must not show the mark's colour at that place, or the count after the click
  // would prove little.
  EXPECT_NE(box.grab().toImage().pixel(centre), ThemeColor(5));
  QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 10));
  EXPECT_TRUE(box.isChecked());
  const QImage checked = box.grab().toImage();
  int markPixels = 0;
  for (int y = 0; y < checked.height(); ++y) {
    for (int x = 0; x < checked.width(); ++x) {
      // Only exact matches count. Smoothed edge pixels are blended with the background, so a few
      // full ones are asked for and no exact number.
      markPixels += checked.pixel(x, y) == ThemeColor(5) ? 1 : 0;
    }
  }
  EXPECT_GT(markPixels, 4);
}
