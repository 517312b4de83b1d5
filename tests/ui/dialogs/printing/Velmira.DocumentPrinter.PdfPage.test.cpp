/*
 * Prints a small three-layer document to a PDF file, renders that file with pdftoppm and measures
 * where the colours and crop marks land. PrintAndRender does the printing and rendering and stores
 * the printer's page size in PageWidth and PageHeight; the tests need those for the expected
 * layout or preview, so it has to run first. BoundsOf then finds the box of each colour in the
 * picture. One test compares the boxes with the print layout, the other with the preview picture
 * of the same page.
 */
#include "ui/dialogs/printing/Velmira.DocumentPrinter.h"

#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "ui/dialogs/models/Velmira.PrintLayout.h"
#include "ui/dialogs/printing/PrintPreviewFormUnit.PagePreview.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace PrintedPdfPageTests {

using O = TDocumentDataPrintSettingsOption;

// At 1200 dpi for printing and 100 for rendering, one rendered pixel stands for 12 printer pixels,
// so a tolerance of 2 is 24 printer pixels.
constexpr int PdfPrinterDpi = 1200;
constexpr int RenderDpi = 100;

// A white background, a red pixel layer over all of it and a blue one over its left half,
// printed centred at the scale with crop marks.
std::unique_ptr<TDocumentData> ThreeLayerDocument(int32_t scale) {
  auto data = std::make_unique<TDocumentData>(QStringLiteral("/folder/three.vmd"), 300, 200, 300, TZTKColorMode::RGB8,
                                              false, QString());
  data->Layer().NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
  const TZTKColorFormat format = data->ToColorFormat(TZTKColorFormat::RGBA8);
  // Components run blue, green, red, alpha: {0, 0, 255, 255} is opaque red and {255, 0, 0, 255}
  // opaque blue.
  data->Layer().NewPixel(QStringLiteral("Red"), 300, 200, format, TColorRGBA8{0, 0, 255, 255}, 100,
                         TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
  // This layer starts fully transparent, so the red below stays visible wherever the blue is not
  // filled in.
  data->Layer().NewPixel(QStringLiteral("Blue"), 300, 200, format, TColorRGBA8{0, 0, 0, 0}, 100,
                         TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
  // Relies on the layer just added being the active one. Only columns 0 to 149 are filled, which
  // leaves the right half red.
  TZTKBitmapHelper(data->Layer().Active()->Pixel()).FillRect(0, 0, 150, 200, TColorRGBA8{255, 0, 0, 255});
  data->PrintSettings().SetDefaults();
  data->PrintSettings().SetOptions({O::Center, O::Scale, O::CutMarks});
  data->PrintSettings().SetScale(scale);
  return data;
}

bool IsRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; }
bool IsBlue(QRgb c) { return qBlue(c) > 200 && qRed(c) < 60 && qGreen(c) < 60; }
// All three channels have to be low, so the full red and blue of the image never count as crop
// marks.
bool IsDark(QRgb c) { return qRed(c) < 128 && qGreen(c) < 128 && qBlue(c) < 128; }

// The smallest rectangle (right and bottom exclusive) holding every pixel that matches.
template <class Match>
std::optional<TRect> BoundsOf(const QImage& image, Match match) {
  // Stays empty when nothing matches, which callers must check before using it. Matches at (3, 5)
  // and (7, 5) give {3, 5, 8, 6}.
  std::optional<TRect> bounds;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (!match(image.pixel(x, y))) continue;
      if (!bounds) bounds = TRect{x, y, x + 1, y + 1};
      bounds->Left = std::min(bounds->Left, x);
      bounds->Top = std::min(bounds->Top, y);
      bounds->Right = std::max(bounds->Right, x + 1);
      bounds->Bottom = std::max(bounds->Bottom, y + 1);
    }
  }
  return bounds;
}

TRect Scaled(const TRect& r, double factor) {
  // Each edge is rounded by itself, so a scaled width can differ by one from the rounded original
  // width.
  return {int(std::lround(r.Left * factor)), int(std::lround(r.Top * factor)), int(std::lround(r.Right * factor)),
          int(std::lround(r.Bottom * factor))};
}

void ExpectNear(const TRect& actual, const TRect& expected, int tolerance, const char* what) {
  EXPECT_NEAR(actual.Left, expected.Left, tolerance) << what;
  EXPECT_NEAR(actual.Top, expected.Top, tolerance) << what;
  EXPECT_NEAR(actual.Right, expected.Right, tolerance) << what;
  EXPECT_NEAR(actual.Bottom, expected.Bottom, tolerance) << what;
}

class PrintedPdfPage : public TEngineTest {
protected:
  // Prints the document on an A4 PDF page without margins and renders page 1 with pdftoppm,
  // at the resolution, or scaled so the longer side is scaleTo pixels.
  QImage PrintAndRender(TDocumentData& data, const QStringList& size) {
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty()) {
      ADD_FAILURE() << "pdftoppm (poppler-utils) is not installed";
      return {};
    }
    if (!Folder.isValid()) return {};
    const QString pdf = Folder.filePath(QStringLiteral("page.pdf"));
    {
      // The inner block destroys the printer, and with it closes the PDF file, before pdftoppm
      // reads it.
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      printer.setPageSize(QPageSize(QPageSize::A4));
      printer.setFullPage(true);
      printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
      printer.setResolution(PdfPrinterDpi);
      // Read only after paper, margins and resolution are set, because the width and height in
      // pixels depend on all of them.
      PageWidth = printer.width();
      PageHeight = printer.height();
      if (!PaintDocumentPage(data, printer, false)) return {};
    }
    // Only page 1 is rendered. Without antialiasing the edges keep pure colours that the colour
    // tests recognise, and -singlefile leaves the page number out of the name, so the result is
    // page.ppm.
    QStringList arguments{QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                          QStringLiteral("-aa"), QStringLiteral("no"), QStringLiteral("-aaVector"),
                          QStringLiteral("no"), QStringLiteral("-singlefile")};
    arguments << size << pdf << Folder.filePath(QStringLiteral("page"));
    QProcess process;
    process.start(pdftoppm, arguments);
    // waitForFinished also returns false when the program did not start or took longer than a
    // minute.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
      ADD_FAILURE() << "pdftoppm failed: " << process.readAllStandardError().toStdString();
      return {};
    }
    return QImage(Folder.filePath(QStringLiteral("page.ppm")));
  }

  // Each test gets its own fixture and so its own folder, which is removed with it; the fixed file
  // names cannot clash.
  QTemporaryDir Folder;
  int PageWidth = 0;
  int PageHeight = 0;
};

TEST_F(PrintedPdfPage, ImageBoxAndMarksLieWhereTheLayoutPutsThem) {
  // At 100 % the 300 x 200 pixels at 300 ppi are 1 x 2/3 inch: 1200 x 800 printer pixels and about
  // 100 x 67 rendered ones.
  auto data = ThreeLayerDocument(100);
  const QImage page = PrintAndRender(*data, {QStringLiteral("-r"), QString::number(RenderDpi)});
  ASSERT_FALSE(page.isNull());
  // The layout is calculated from the page size the printer reported, so it is in the same pixels
  // as the printed page.
  const TPrintLayout layout = DocumentPrintLayout(*data, PageWidth, PageHeight, PdfPrinterDpi, PdfPrinterDpi, false);
  const double factor = double(RenderDpi) / PdfPrinterDpi;
  EXPECT_NEAR(page.width(), PageWidth * factor, 1);
  const TRect image = layout.ImageRect();
  const std::optional<TRect> coloured = BoundsOf(page, [](QRgb c) { return IsRed(c) || IsBlue(c); });
  ASSERT_TRUE(coloured);
  ExpectNear(*coloured, Scaled(image, factor), 2, "image box");
  const std::optional<TRect> blue = BoundsOf(page, IsBlue);
  ASSERT_TRUE(blue);
  // Checking the blue half by itself also catches a mirrored image, which the box of both colours
  // would not show.
  ExpectNear(*blue, Scaled({image.Left, image.Top, int32_t(image.Left + image.Width() / 2), image.Bottom}, factor), 2,
             "left half");
  // The marks reach MarkEnd beyond every side of the image and nothing else is dark.
  const std::optional<TRect> marks = BoundsOf(page, IsDark);
  ASSERT_TRUE(marks);
  const int end = layout.MarkEnd();
  ExpectNear(*marks, Scaled({image.Left - end, image.Top - end, image.Right + end, image.Bottom + end}, factor), 2,
             "marks");
  // Each mark starts MarkGap away from its corner: the row of the top edge is white up to it.
  const int markRow = int(std::lround(image.Top * factor));
  const int gapStart = int(std::lround((image.Left - layout.MarkGap()) * factor));
  // A thin line can fall on either of two rows after rounding, so one dark pixel in the two is
  // enough.
  EXPECT_TRUE(IsDark(page.pixel(gapStart - 2, markRow)) || IsDark(page.pixel(gapStart - 2, markRow + 1)));
  EXPECT_FALSE(IsDark(page.pixel(int(std::lround(image.Left * factor)) - 1, markRow + 3)));
}

TEST_F(PrintedPdfPage, PreviewMatchesThePageScaledDown) {
  // At 300 % the image is 3 inches wide, about 72 pixels in a picture 280 pixels high; at 100 % it
  // would be only 24, little against a tolerance of 2.
  auto data = ThreeLayerDocument(300);
  const QImage page = PrintAndRender(*data, {QStringLiteral("-scale-to"), QString::number(PagePreviewSide)});
  ASSERT_FALSE(page.isNull());
  const TPrintPage printPage{PageWidth, PageHeight, PdfPrinterDpi, PdfPrinterDpi, false};
  const QImage preview = TPagePreview::Initialize(*data, data->PrintSettings(), printPage);
  ASSERT_EQ(preview.size(), TPagePreview::PictureSize(printPage));
  // The longer side is set exactly in both pictures, but the shorter one is rounded separately, so
  // the widths may differ by one.
  EXPECT_NEAR(page.width(), preview.width(), 1);
  EXPECT_EQ(page.height(), preview.height());
  const auto red = [](QRgb c) { return IsRed(c); };
  const std::optional<TRect> pageRed = BoundsOf(page, red), previewRed = BoundsOf(preview, red);
  const std::optional<TRect> pageBlue = BoundsOf(page, IsBlue), previewBlue = BoundsOf(preview, IsBlue);
  // The visible red is the right half only, as the blue layer covers the left. All four boxes must
  // exist before they are dereferenced.
  ASSERT_TRUE(pageRed && previewRed && pageBlue && previewBlue);
  ExpectNear(*previewRed, *pageRed, 2, "red half");
  ExpectNear(*previewBlue, *pageBlue, 2, "blue half");
}

} // namespace PrintedPdfPageTests
