#include "ui/dialogs/printing/Velmira.DocumentPrinter.h"

#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/support/Velmira.StandIn.MemoryDocuments.h"
#include "ui/dialogs/models/Velmira.PrintLayout.h"
#include "ui/dialogs/printing/Velmira.PrinterImage.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

using O = TDocumentDataPrintSettingsOption;

constexpr QRgb PrintRed = 0xFFFF0000u;
constexpr QRgb PrintWhite = 0xFFFFFFFFu;
constexpr QRgb PrintBlack = 0xFF000000u;

class DocumentPrinting : public TEngineTest {
protected:
  // A document of one transparent layer in the mode, at the resolution.
  static std::unique_ptr<TDocumentData> NewDocument(int32_t width, int32_t height, int32_t dpi, TZTKColorMode mode) {
    auto data = std::make_unique<TDocumentData>(QStringLiteral("/some/folder/picture.vmd"), width, height, dpi, mode,
                                                false, QString());
    data->Layer().NewPixel(QStringLiteral("Layer 1"), width, height, data->ToColorFormat(TZTKColorFormat::RGBA8),
                           TColorRGBA8{0, 0, 0, 0}, 100, TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
    return data;
  }
  // Straight-alpha red of the given 8-bit alpha, in either depth.
  static void FillRed(TDocumentData& data, const TRect& r, uint8_t alpha) {
    TZTKBitmap& pixels = data.Layer().Active()->Pixel();
    if (data.Mode() == TZTKColorMode::RGB16) {
      const auto a = static_cast<uint16_t>((alpha * 32768 + 127) / 255);
      TZTKBitmapHelper(pixels).FillRect(r.Left, r.Top, r.Right, r.Bottom, TColorRGBA16{0, 0, 32768, a});
    } else {
      TZTKBitmapHelper(pixels).FillRect(r.Left, r.Top, r.Right, r.Bottom, TColorRGBA8{0, 0, 255, alpha});
    }
  }
  // A page at 75 dpi, 620 x 877 pixels: A4 at low resolution.
  static QImage Page() {
    QImage page(620, 877, QImage::Format_RGB32);
    page.fill(PrintWhite);
    page.setDotsPerMeterX(2953);
    page.setDotsPerMeterY(2953);
    return page;
  }
};

TEST_F(DocumentPrinting, TransparentPrintsWhiteAndNegativeInverts) {
  auto data = NewDocument(8, 1100, 300, TZTKColorMode::RGB8);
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
  EXPECT_EQ(negative.pixel(3, 510), 0xFF00FFFFu);
}

TEST_F(DocumentPrinting, DeepDocumentsMatchEightBitWithinOne) {
  auto shallow = NewDocument(16, 4, 300, TZTKColorMode::RGB8);
  auto deep = NewDocument(16, 4, 300, TZTKColorMode::RGB16);
  for (TDocumentData* data : {shallow.get(), deep.get()}) {
    FillRed(*data, {0, 0, 8, 4}, 128);
    FillRed(*data, {8, 0, 16, 4}, 40);
  }
  const QImage a = PrinterImage(*shallow, false), b = PrinterImage(*deep, false);
  for (int x = 0; x < 16; ++x) {
    SCOPED_TRACE(x);
    for (int shift : {16, 8, 0}) {
      EXPECT_NEAR(int(a.pixel(x, 1) >> shift & 0xFF), int(b.pixel(x, 1) >> shift & 0xFF), 1);
    }
  }
  EXPECT_EQ(a.pixel(2, 2), qRgb(255, 127, 127));
}

TEST_F(DocumentPrinting, PageHoldsImageAndMarksWhereTheLayoutPutsThem) {
  auto data = NewDocument(300, 200, 300, TZTKColorMode::RGB8);
  FillRed(*data, {0, 0, 300, 200}, 255);
  TDocumentDataPrintSettings& settings = data->PrintSettings();
  settings.SetDefaults();
  settings.SetOptions({O::Center, O::CutMarks});
  QImage page = Page();
  ASSERT_TRUE(PaintDocumentPage(*data, page, false));
  const TPrintLayout layout = DocumentPrintLayout(*data, 620, 877, 75, 75, false);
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
  EXPECT_EQ(page.pixel(20, 20), PrintBlack);
  EXPECT_EQ(page.pixel(300, 430), 0xFF00FFFFu);
  EXPECT_EQ(page.pixel(268, 413), PrintWhite);
}

TEST_F(DocumentPrinting, UnsetSettingsPrintWithTheDefaults) {
  auto data = NewDocument(300, 200, 300, TZTKColorMode::RGB8);
  QImage page = Page();
  ASSERT_TRUE(PaintDocumentPage(*data, page, false));
  EXPECT_TRUE(data->PrintSettings().Valid());
  EXPECT_EQ(data->PrintSettings().Options().Bits(), 65u);
  QImage empty;
  EXPECT_FALSE(PaintDocumentPage(*data, empty, false));
}

TEST_F(DocumentPrinting, PrintsOnePageToThePdfFile) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString file = folder.filePath(QStringLiteral("page.pdf"));
  qputenv("VELMIRA_PRINT_TO_PDF", file.toUtf8());
  TDocumentPrinter printer;
  qunsetenv("VELMIRA_PRINT_TO_PDF");
  EXPECT_TRUE(printer.CanPrint());
  EXPECT_FALSE(printer.Print(nullptr));
  auto data = NewDocument(300, 200, 300, TZTKColorMode::RGB16);
  FillRed(*data, {0, 0, 150, 200}, 255);
  data->PrintSettings().SetDefaults();
  data->PrintSettings().SetOptions({O::FitToPaper, O::Caption, O::CutMarks});
  auto document = std::make_shared<TRecordingDocument>(1, std::move(data));
  ASSERT_TRUE(printer.Print(document));
  QFile pdf(file);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray bytes = pdf.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  const QRegularExpression pageObject(QStringLiteral("/Type\\s*/Page(?!s)"));
  EXPECT_EQ(QString::fromLatin1(bytes).count(pageObject), 1);
}

TEST_F(DocumentPrinting, APrinterGoneBeforePrintAnswersFalse) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // The PDF printer's folder disappears between choosing the printer and printing: the job
  // cannot start, and Print says so instead of reporting a page.
  const QString file = folder.filePath(QStringLiteral("gone/page.pdf"));
  qputenv("VELMIRA_PRINT_TO_PDF", file.toUtf8());
  TDocumentPrinter printer;
  qunsetenv("VELMIRA_PRINT_TO_PDF");
  auto data = NewDocument(40, 30, 300, TZTKColorMode::RGB8);
  auto document = std::make_shared<TRecordingDocument>(1, std::move(data));
  EXPECT_FALSE(printer.Print(document));
  EXPECT_FALSE(QFile::exists(file));
  // The printer stays usable once its folder exists.
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("gone")));
  EXPECT_TRUE(printer.Print(document));
  EXPECT_TRUE(QFile::exists(file));
}

} // namespace
