/*
 * Renders small documents to images, pages and PDF files and checks single pixels or the written
 * bytes. NewDocument makes a transparent document, FillRed or direct tile writes give it known
 * pixels, and then one of three paths runs: PrinterImage and ReducedPrinterImage for the bare
 * picture, PaintDocumentPage for a page with layout and marks, or TDocumentPrinter for a print
 * job. The PDF tests share the fixture's Folder and Printer, so the job's file lands in a folder
 * that goes away with the test.
 */
#include "ui/dialogs/printing/Velmira.DocumentPrinter.h"

#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/support/Velmira.StandIn.MemoryDocuments.h"
#include "ui/dialogs/models/Velmira.PrintLayout.h"
#include "ui/dialogs/printing/Velmira.PrinterImage.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using O = TDocumentDataPrintSettingsOption;

// The alpha byte is FF in all three because QImage::pixel reports RGB32 pixels as opaque; a colour
// without it would not compare equal.
constexpr QRgb PrintRed = 0xFFFF0000u;
constexpr QRgb PrintWhite = 0xFFFFFFFFu;
constexpr QRgb PrintBlack = 0xFF000000u;

class DocumentPrinting : public TEngineTest {
protected:
  // A document of one transparent layer in the mode, at the resolution.
  static std::unique_ptr<TDocumentData> NewDocument(int32_t width, int32_t height, int32_t dpi, TZTKColorMode mode) {
    auto data = std::make_unique<TDocumentData>(QStringLiteral("/some/folder/picture.vmd"), width, height, dpi, mode,
                                                false, QString());
    // The layer starts fully transparent, so a pixel that no test fills must print as paper.
    data->Layer().NewPixel(QStringLiteral("Layer 1"), width, height, data->ToColorFormat(TZTKColorFormat::RGBA8),
                           TColorRGBA8{0, 0, 0, 0}, 100, TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
    return data;
  }
  // Straight-alpha red of the given 8-bit alpha, in either depth.
  static void FillRed(TDocumentData& data, const TRect& r, uint8_t alpha) {
    TZTKBitmap& pixels = data.Layer().Active()->Pixel();
    if (data.Mode() == TZTKColorMode::RGB16) {
      // Full scale in 16-bit mode is 32768, not 65535. Adding 127 before dividing by 255 rounds to
      // nearest: 255 gives 32768 and 128 gives 16448.
      const auto a = static_cast<uint16_t>((alpha * 32768 + 127) / 255);
      // Red is the third field, after blue and green. The right and bottom edges are exclusive, so
      // {0, 500, 8, 520} fills rows 500 to 519.
      TZTKBitmapHelper(pixels).FillRect(r.Left, r.Top, r.Right, r.Bottom, TColorRGBA16{0, 0, 32768, a});
    } else {
      TZTKBitmapHelper(pixels).FillRect(r.Left, r.Top, r.Right, r.Bottom, TColorRGBA8{0, 0, 255, alpha});
    }
  }
  // The program's printer, made while VELMIRA_PRINT_TO_PDF names file.
  TDocumentPrinter& PdfPrinter(const QString& file) {
    qputenv("VELMIRA_PRINT_TO_PDF", file.toUtf8());
    Printer = std::make_unique<TDocumentPrinter>();
    // Cleared at once so that a printer made later in the same process does not pick up this file.
    // The printer returned here keeps it.
    qunsetenv("VELMIRA_PRINT_TO_PDF");
    return *Printer;
  }
  // Declared before Printer, so it is destroyed after it: the folder is removed only when the
  // printer is gone.
  QTemporaryDir Folder;
  std::unique_ptr<TDocumentPrinter> Printer;
  // A page at 75 dpi, 620 x 877 pixels: A4 at low resolution.
  static QImage Page() {
    // 210 x 297 mm at 75 dpi is 620 x 877 pixels. 75 dpi is 75 / 0.0254 = 2952.8 dots per metre,
    // rounded to 2953; without it the image would carry Qt's own default resolution.
    QImage page(620, 877, QImage::Format_RGB32);
    page.fill(PrintWhite);
    page.setDotsPerMeterX(2953);
    page.setDotsPerMeterY(2953);
    return page;
  }
};

TEST_F(DocumentPrinting, TransparentPrintsWhiteAndNegativeInverts) {
  auto data = NewDocument(8, 1100, 300, TZTKColorMode::RGB8);
  // The strip starts 12 rows before the band edge and ends 8 rows after it, so a band drawn at a
  // wrong offset would tear or shift it.
  FillRed(*data, {0, 500, 8, 520}, 255);
  const QImage image = PrinterImage(*data, false);
  ASSERT_EQ(image.size(), QSize(8, 1100));
  EXPECT_EQ(image.format(), QImage::Format_RGB32);
  // The rows around the band edge at 512.
  EXPECT_EQ(image.pixel(3, 499), PrintWhite);
  EXPECT_EQ(image.pixel(3, 500), PrintRed);
  EXPECT_EQ(image.pixel(3, 511), PrintRed);
  EXPECT_EQ(image.pixel(3, 512), PrintRed);
  EXPECT_EQ(image.pixel(3, 519), PrintRed);
  EXPECT_EQ(image.pixel(3, 520), PrintWhite);
  EXPECT_EQ(image.pixel(7, 1099), PrintWhite);
  const QImage negative = PrinterImage(*data, true);
  EXPECT_EQ(negative.pixel(3, 0), PrintBlack);
  // Inverting red FF0000 gives cyan 00FFFF, while the alpha byte stays FF.
  EXPECT_EQ(negative.pixel(3, 510), 0xFF00FFFFu);
}

TEST_F(DocumentPrinting, DeepDocumentsMatchEightBitWithinOne) {
  auto shallow = NewDocument(16, 4, 300, TZTKColorMode::RGB8);
  auto deep = NewDocument(16, 4, 300, TZTKColorMode::RGB16);
  for (TDocumentData* data : {shallow.get(), deep.get()}) {
    // Two alphas side by side: 128 in columns 0 to 7 and 40 in columns 8 to 15, so the blend over
    // white is compared at two strengths.
    FillRed(*data, {0, 0, 8, 4}, 128);
    FillRed(*data, {8, 0, 16, 4}, 40);
  }
  const QImage a = PrinterImage(*shallow, false), b = PrinterImage(*deep, false);
  for (int x = 0; x < 16; ++x) {
    SCOPED_TRACE(x);
    // The shifts pick red, green and blue in turn; >> binds tighter than &, so the mask applies to
    // the shifted value. One step of difference is allowed for the rounding of the two depths.
    for (int shift : {16, 8, 0}) {
      EXPECT_NEAR(int(a.pixel(x, 1) >> shift & 0xFF), int(b.pixel(x, 1) >> shift & 0xFF), 1);
    }
  }
  // Red at alpha 128 over white keeps red at 255 and leaves 255 - 128 = 127 of green and blue.
  EXPECT_EQ(a.pixel(2, 2), qRgb(255, 127, 127));
}

// The mean of the whole image over the box of document pixels that reduced pixel (x, y) covers.
QRgb ReducedBoxMean(const QImage& whole, QSize size, int x, int y) {
  // Rounds down, so each box begins where the one before it ends. With 240 columns reduced to 47,
  // pixel 1 covers columns 5 to 9, as 240 / 47 = 5 and 480 / 47 = 10.
  const auto start = [](int i, int count, int side) { return int(int64_t(i) * side / count); };
  const int left = start(x, size.width(), whole.width()), top = start(y, size.height(), whole.height());
  // At least one column and one row stay in the box. When the picture is larger than the document
  // both starts can be equal, and n would be zero in the division below.
  const int right = std::max(left + 1, start(x + 1, size.width(), whole.width()));
  const int bottom = std::max(top + 1, start(y + 1, size.height(), whole.height()));
  int64_t r = 0, g = 0, b = 0;
  for (int j = top; j < bottom; ++j)
    for (int i = left; i < right; ++i) {
      r += qRed(whole.pixel(i, j));
      g += qGreen(whole.pixel(i, j));
      b += qBlue(whole.pixel(i, j));
    }
  const int64_t n = int64_t(right - left) * (bottom - top);
  // Adding half of n rounds to nearest: a sum of 40 over 16 pixels is 2.5 and becomes 3.
  return qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n));
}

TEST_F(DocumentPrinting, AReducedPictureIsTheBoxMeanOfThePrintedImage) {
  constexpr int32_t Width = 240, Height = 160;
  auto data = NewDocument(Width, Height, 300, TZTKColorMode::RGB8);
  std::vector<TColorRGBA8> row(Width);
  TZTKTileManager& tiles = *data->Layer().Active()->Pixel().TileManager();
  for (int32_t y = 0; y < Height; ++y) {
    // Each channel varies differently, so swapped channels or axes show up. Alpha falls from 255
    // to 255 - 239 / 4 = 196, which brings the blend with white into the mean. With x below 240
    // and y below 160 no cast overflows a byte.
    for (int32_t x = 0; x < Width; ++x)
      row[size_t(x)] = TColorRGBA8{uint8_t(255 - x), uint8_t(y), uint8_t(x), uint8_t(255 - x / 4)};
    // Unlike FillRect, this takes inclusive right and bottom edges, hence Width - 1 and y again
    // for a single row. The last argument is the row length in bytes, four for each pixel.
    tiles.WriteTileData(0, y, Width - 1, y, reinterpret_cast<const uint8_t*>(row.data()), Width * 4);
  }
  const QImage whole = PrinterImage(*data, false);
  // 60 x 40 gives even boxes of 4 x 4, 47 x 31 gives boxes of uneven size, and the last two keep
  // one axis whole while the other collapses to a single pixel.
  for (const QSize size : {QSize(60, 40), QSize(47, 31), QSize(240, 1), QSize(1, 160)}) {
    SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
    const QImage reduced = ReducedPrinterImage(*data, false, size);
    ASSERT_EQ(reduced.size(), size);
    const QImage negative = ReducedPrinterImage(*data, true, size);
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x) {
        // The expected value is the mean of pixels already blended with white, so the reduction
        // must agree with blending first and averaging afterwards.
        const QRgb expected = ReducedBoxMean(whole, size, x, y), actual = reduced.pixel(x, y);
        ASSERT_NEAR(qRed(actual), qRed(expected), 1) << x << ", " << y;
        ASSERT_NEAR(qGreen(actual), qGreen(expected), 1) << x << ", " << y;
        ASSERT_NEAR(qBlue(actual), qBlue(expected), 1) << x << ", " << y;
        // Flipping the 24 colour bits must match exactly, without the tolerance used above: the
        // negative inverts the reduced result and adds no rounding of its own.
        ASSERT_EQ(negative.pixel(x, y), actual ^ 0x00FFFFFFu);
      }
  }
}

TEST_F(DocumentPrinting, AReducedPictureKeepsSharpEdgesAndEnlarges) {
  auto data = NewDocument(160, 40, 300, TZTKColorMode::RGB16);
  FillRed(*data, {40, 0, 80, 40}, 255);
  // Four document columns go into one, so red columns 40 to 79 become 10 to 19. The edges fall on
  // box borders, and no mixed colour may appear beside them.
  const QImage reduced = ReducedPrinterImage(*data, false, QSize(40, 10));
  EXPECT_EQ(reduced.pixel(9, 5), PrintWhite);
  EXPECT_EQ(reduced.pixel(10, 5), PrintRed);
  EXPECT_EQ(reduced.pixel(19, 9), PrintRed);
  EXPECT_EQ(reduced.pixel(20, 0), PrintWhite);
  // Larger than the document: each document pixel covers whole picture pixels.
  const QImage enlarged = ReducedPrinterImage(*data, false, QSize(320, 80));
  // At twice the size, red columns 40 to 79 become 80 to 159, with no blending at either edge.
  EXPECT_EQ(enlarged.pixel(79, 40), PrintWhite);
  EXPECT_EQ(enlarged.pixel(80, 40), PrintRed);
  EXPECT_EQ(enlarged.pixel(159, 79), PrintRed);
  EXPECT_EQ(enlarged.pixel(160, 0), PrintWhite);
}

TEST_F(DocumentPrinting, PageHoldsImageAndMarksWhereTheLayoutPutsThem) {
  auto data = NewDocument(300, 200, 300, TZTKColorMode::RGB8);
  FillRed(*data, {0, 0, 300, 200}, 255);
  TDocumentDataPrintSettings& settings = data->PrintSettings();
  settings.SetDefaults();
  // Set after the defaults, so that these options are the ones in force when the page is painted.
  settings.SetOptions({O::Center, O::CutMarks});
  QImage page = Page();
  ASSERT_TRUE(PaintDocumentPage(*data, page, false));
  const TPrintLayout layout = DocumentPrintLayout(*data, 620, 877, 75, 75, false);
  // 300 x 200 pixels at 300 dpi take 75 x 50 at 75 dpi. Centred, that leaves (620 - 75) / 2 = 272
  // and (877 - 50) / 2 = 413, rounded down; right and bottom are exclusive.
  ASSERT_EQ(layout.ImageRect(), (TRect{272, 413, 347, 463}));
  ASSERT_EQ(layout.MarkGap(), 2);
  ASSERT_EQ(layout.MarkEnd(), 7);
  EXPECT_EQ(page.pixel(300, 430), PrintRed);
  EXPECT_EQ(page.pixel(272, 413), PrintRed);
  EXPECT_EQ(page.pixel(346, 462), PrintRed);
  EXPECT_EQ(page.pixel(271, 412), PrintWhite);
  EXPECT_EQ(page.pixel(347, 463), PrintWhite);
  // Top-left marks: left of the corner along the top row, above it along the left column.
  EXPECT_EQ(page.pixel(268, 413), PrintBlack);
  // One pixel off the image lies within the gap of 2 and stays paper, while column 268, four
  // pixels off, lies between the gap and the mark's end at 7.
  EXPECT_EQ(page.pixel(271, 413), PrintWhite);
  EXPECT_EQ(page.pixel(272, 409), PrintBlack);
  // Bottom-right marks on the last row and column of the image.
  EXPECT_EQ(page.pixel(350, 462), PrintBlack);
  EXPECT_EQ(page.pixel(346, 467), PrintBlack);
  EXPECT_EQ(page.pixel(20, 20), PrintWhite);
}

TEST_F(DocumentPrinting, NegativeFillsThePageBlackWithWhiteMarks) {
  auto data = NewDocument(300, 200, 300, TZTKColorMode::RGB8);
  FillRed(*data, {0, 0, 300, 200}, 255);
  TDocumentDataPrintSettings& settings = data->PrintSettings();
  settings.SetDefaults();
  settings.SetOptions({O::Center, O::CutMarks, O::Negative});
  QImage page = Page();
  ASSERT_TRUE(PaintDocumentPage(*data, page, false));
  // Far from the image and its marks, so this shows that the paper itself is inverted and not just
  // the picture.
  EXPECT_EQ(page.pixel(20, 20), PrintBlack);
  EXPECT_EQ(page.pixel(300, 430), 0xFF00FFFFu);
  EXPECT_EQ(page.pixel(268, 413), PrintWhite);
}

TEST_F(DocumentPrinting, UnsetSettingsPrintWithTheDefaults) {
  auto data = NewDocument(300, 200, 300, TZTKColorMode::RGB8);
  QImage page = Page();
  ASSERT_TRUE(PaintDocumentPage(*data, page, false));
  // No test code touched the settings before, so painting has filled them in: PaintDocumentPage
  // can change the document it is given.
  EXPECT_TRUE(data->PrintSettings().Valid());
  EXPECT_EQ(data->PrintSettings().Options().Bits(), 65u);
  // A null image has no pixels to paint on, which must be reported as a failure.
  QImage empty;
  EXPECT_FALSE(PaintDocumentPage(*data, empty, false));
}

TEST_F(DocumentPrinting, PrintsOnePageToThePdfFile) {
  ASSERT_TRUE(Folder.isValid());
  const QString file = Folder.filePath(QStringLiteral("page.pdf"));
  TDocumentPrinter& printer = PdfPrinter(file);
  EXPECT_TRUE(printer.CanPrint());
  EXPECT_FALSE(printer.Print(nullptr));
  auto data = NewDocument(300, 200, 300, TZTKColorMode::RGB16);
  FillRed(*data, {0, 0, 150, 200}, 255);
  data->PrintSettings().SetDefaults();
  data->PrintSettings().SetOptions({O::FitToPaper, O::Caption, O::CutMarks});
  // The settings are made before this line because data is empty after the move.
  auto document = std::make_shared<TRecordingDocument>(1, std::move(data));
  ASSERT_TRUE(printer.Print(document));
  QFile pdf(file);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray bytes = pdf.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  // The lookahead leaves out /Pages, the node that holds the page list, and \s* accepts the key
  // with or without a space, so the count is that of single pages.
  const QRegularExpression pageObject(QStringLiteral("/Type\\s*/Page(?!s)"));
  // Latin-1 turns each byte into one character, so the binary parts of the file cannot upset the
  // search.
  EXPECT_EQ(QString::fromLatin1(bytes).count(pageObject), 1);
}

TEST_F(DocumentPrinting, APrinterGoneBeforePrintAnswersFalse) {
  ASSERT_TRUE(Folder.isValid());
  // The PDF printer's folder disappears between choosing the printer and printing: the job
  // cannot start, and Print says so instead of reporting a page.
  const QString file = Folder.filePath(QStringLiteral("gone/page.pdf"));
  // filePath only joins the names and creates nothing, so the printer is made while its folder
  // does not exist.
  TDocumentPrinter& printer = PdfPrinter(file);
  auto data = NewDocument(40, 30, 300, TZTKColorMode::RGB8);
  auto document = std::make_shared<TRecordingDocument>(1, std::move(data));
  EXPECT_FALSE(printer.Print(document));
  EXPECT_FALSE(QFile::exists(file));
  // The printer stays usable once its folder exists.
  ASSERT_TRUE(QDir(Folder.path()).mkdir(QStringLiteral("gone")));
  // The same printer and the same document are used again, so the failed attempt must leave no
  // half-open job behind in either.
  EXPECT_TRUE(printer.Print(document));
  EXPECT_TRUE(QFile::exists(file));
}

TEST_F(DocumentPrinting, ABusyPrinterAnswersFalseAndPrintsOnceFree) {
  ASSERT_TRUE(Folder.isValid());
  const QString file = Folder.filePath(QStringLiteral("busy.pdf"));
  TDocumentPrinter& printer = PdfPrinter(file);
  auto document = std::make_shared<TRecordingDocument>(1, NewDocument(40, 30, 300, TZTKColorMode::RGB8));
  {
    // Another job holds the printer: Print neither waits nor paints into that job.
    QPainter other;
    ASSERT_TRUE(other.begin(&printer.Device().Printer()));
    EXPECT_FALSE(printer.Print(document));
    // Still active means that the refused Print did not end the job of the other painter.
    EXPECT_EQ(printer.Device().Printer().printerState(), QPrinter::Active);
    // Ending the painter releases the printer; the Print below depends on it.
    EXPECT_TRUE(other.end());
  }
  EXPECT_TRUE(printer.Print(document));
  EXPECT_TRUE(QFile::exists(file));
}

} // namespace
