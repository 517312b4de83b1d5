/*
 * Checks TSVGImageList, which keeps SVG texts by index and name and renders them at the size asked
 * for. A style's outer SVG can wrap each image before it is rendered, results are cached, and
 * ImageList gives controls a list that draws through the same object. Most tests use an image with
 * one unfilled half and a group that colours it, then read single pixels to see which style was
 * applied.
 */
#include "ui/mainwindow/Velmira.SVGImageList.h"

#include <gtest/gtest.h>

namespace {

// Left half black (no fill of its own), right half green.
const QString HalfAndHalf = QStringLiteral(
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 16 16\" width=\"16\" height=\"16\">\n"
    "  <rect x=\"0\" y=\"0\" width=\"8\" height=\"16\"/>\n"
    "  <rect x=\"8\" y=\"0\" width=\"8\" height=\"16\" fill=\"#00FF00\"/>\n"
    "</svg>\n");

// &cur_svg; marks where the image's content goes. The group's fill is inherited by shapes without
// a fill of their own, and the size is left out because the image supplies it.
const QString RedGroup = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                        "xmlns:xlink=\"http://www.w3.org/1999/xlink\"><g fill=\"#FF0000\">&cur_svg;</g></svg>");

} // namespace

TEST(SVGImageList, KeepsImagesByIndexAndNameAndAnswersEmptyOutsideTheList) {
  TSVGImageList list;
  EXPECT_EQ(list.Add(QStringLiteral("A"), HalfAndHalf), 0);
  EXPECT_EQ(list.Add(QStringLiteral("B"), QStringLiteral("<svg/>\n")), 1);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Name(1), QStringLiteral("B"));
  EXPECT_EQ(list.IndexOf(QStringLiteral("B")), 1);
  EXPECT_EQ(list.IndexOf(QStringLiteral("C")), -1);
  // The text has four lines, each ended by a line feed, so splitting it leaves an empty fifth.
  EXPECT_EQ(list.SvgLines(0).size(), 5);
  // The nearest indexes on either side of the valid range 0 to 1.
  for (int index : {-1, 2}) {
    EXPECT_TRUE(list.SvgText(index).isEmpty());
    EXPECT_TRUE(list.Bitmap(index, QSize(16, 16)).isNull());
  }
  EXPECT_TRUE(list.Bitmap(0, QSize(0, 16)).isNull());
  EXPECT_TRUE(list.Style(0).Name.isEmpty());
}

TEST(SVGImageList, TheFirstStylesOuterSvgWrapsTheImageAndTakesItsSize) {
  TSVGImageList list;
  list.Add(QStringLiteral("A"), HalfAndHalf);
  // Without a style the text comes back unchanged, down to its last line feed.
  EXPECT_EQ(list.RenderedSvg(0), HalfAndHalf);
  list.AddStyle(QStringLiteral("FillColor"));
  list.AddStyle(QStringLiteral("Other"));
  list.SetOuterSvg(0, RedGroup);
  // Blue, so that a second style applied by mistake would show in the text and in the pixels.
  list.SetOuterSvg(1, QStringLiteral("<svg><g fill=\"#0000FF\">&cur_svg;</g></svg>"));
  const QString rendered = list.RenderedSvg(0);
  // The outer tag keeps its namespaces and gains the image's viewBox, width and height. The
  // image's own svg tag is dropped, which the count of one below confirms.
  EXPECT_TRUE(rendered.startsWith(QStringLiteral(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
      "viewBox=\"0 0 16 16\" width=\"16\" height=\"16\"><g fill=\"#FF0000\">\n  <rect")))
      << rendered.toStdString();
  EXPECT_TRUE(rendered.endsWith(QStringLiteral("</g></svg>"))) << rendered.toStdString();
  EXPECT_EQ(rendered.count(QStringLiteral("<svg")), 1);

  const QImage image = list.Bitmap(0, QSize(32, 32));
  ASSERT_FALSE(image.isNull());
  // At 32 pixels for 16 units, x 4 is unit 2 in the unfilled left half, and x 28 is unit 14 in the
  // green right half.
  EXPECT_EQ(image.pixel(4, 16), qRgb(255, 0, 0)) << "the unfilled half takes the group's colour";
  EXPECT_EQ(image.pixel(28, 16), qRgb(0, 255, 0)) << "a colour of its own stays";
}

TEST(SVGImageList, KeepsRenderedImagesPerSizeUntilAChangeUnlessItAlwaysRenders) {
  TSVGImageList list;
  list.Add(QStringLiteral("A"), HalfAndHalf);
  list.Bitmap(0, QSize(16, 16));
  // The same size again adds no entry, so three calls leave two images cached.
  list.Bitmap(0, QSize(16, 16));
  list.Bitmap(0, QSize(24, 24));
  EXPECT_EQ(list.CachedCount(), 2);

  list.BeginUpdate();
  list.AddStyle(QStringLiteral("FillColor"));
  list.SetOuterSvg(0, RedGroup);
  EXPECT_EQ(list.CachedCount(), 2) << "the bracket holds the clearing back";
  list.EndUpdate();
  EXPECT_EQ(list.CachedCount(), 0);
  // An image left over from before the restyle would be black here.
  EXPECT_EQ(list.Bitmap(0, QSize(16, 16)).pixel(2, 8), qRgb(255, 0, 0));

  // The line above filled the cache again; it is emptied so that the zero below can only mean
  // nothing was stored.
  list.ClearCache();
  list.SetAlwaysRender(true);
  list.Bitmap(0, QSize(16, 16));
  EXPECT_EQ(list.CachedCount(), 0);
}

// Images placed by index leave empty places below them, which draw nothing and give the
// controls null icons; placing over an image replaces it.
TEST(SVGImageList, PlacesImagesByIndexWithEmptyPlacesBetween) {
  TSVGImageList list;
  list.AddStyle(QStringLiteral("FillColor"));
  list.SetOuterSvg(0, RedGroup);
  // Index 3 on an empty list makes the count 4 at once. The later calls stay within it, and index
  // -1 is ignored.
  list.Put(3, QStringLiteral("C"), HalfAndHalf);
  list.Put(1, QStringLiteral("A"), QStringLiteral("<svg/>\n"));
  list.Put(1, QStringLiteral("B"), HalfAndHalf);
  list.Put(-1, QStringLiteral("Nowhere"), HalfAndHalf);
  ASSERT_EQ(list.Count(), 4);
  EXPECT_EQ(list.IndexOf(QStringLiteral("B")), 1);
  EXPECT_EQ(list.IndexOf(QStringLiteral("C")), 3);
  EXPECT_EQ(list.IndexOf(QStringLiteral("A")), -1);
  const TOVTImageList icons = list.ImageList();
  ASSERT_EQ(icons.Count(), 4);
  for (int index : {0, 2}) {
    EXPECT_TRUE(list.Name(index).isEmpty());
    EXPECT_TRUE(list.Bitmap(index, QSize(16, 16)).isNull()) << index;
    EXPECT_TRUE(icons.Icon(index).isNull()) << index;
  }
  for (int index : {1, 3}) {
    EXPECT_EQ(list.Bitmap(index, QSize(16, 16)).pixel(2, 8), qRgb(255, 0, 0)) << index;
    EXPECT_EQ(icons.Bitmap(index, QSize(16, 16)).pixel(12, 8), qRgb(0, 255, 0)) << index;
  }
}

TEST(SVGImageList, TheControlsListDrawsThroughItAndShowsALaterRestyle) {
  // Held by pointer so that the list can be destroyed while the controls' list still exists.
  auto list = std::make_unique<TSVGImageList>();
  list->Add(QStringLiteral("A"), HalfAndHalf);
  list->AddStyle(QStringLiteral("FillColor"));
  list->SetOuterSvg(0, RedGroup);
  const TOVTImageList icons = list->ImageList();
  ASSERT_EQ(icons.Count(), 1);
  EXPECT_EQ(icons.Bitmap(0, QSize(16, 16)).pixel(2, 8), qRgb(255, 0, 0));
  // The controls' list is not fetched again, so a copy of the rendered images would still show
  // red.
  list->SetOuterSvg(0, QString(RedGroup).replace(QStringLiteral("#FF0000"), QStringLiteral("#0000FF")));
  EXPECT_EQ(icons.Bitmap(0, QSize(16, 16)).pixel(2, 8), qRgb(0, 0, 255));
  // 102 is 40 percent of the full alpha of 255; the tolerance of 1 allows for rounding.
  EXPECT_NEAR(qAlpha(icons.Icon(0).pixmap(QSize(16, 16), QIcon::Disabled).toImage().pixel(2, 8)), 102, 1)
      << "disabled icons are faded";
  list.reset();
  // The controls' list may outlive its source and then answers null images.
  EXPECT_TRUE(icons.Bitmap(0, QSize(16, 16)).isNull());
}

TEST(SVGImageList, AnSvgThatDoesNotParseDrawsNothing) {
  TSVGImageList list;
  // Adding the broken text raises nothing; the fault shows only as a null image when it is drawn.
  list.Add(QStringLiteral("Broken"), QStringLiteral("<svg><rect"));
  EXPECT_TRUE(list.Bitmap(0, QSize(16, 16)).isNull());
}
