/*
 * Draws the small page picture in two stages: the document is reduced once, then each change of
 * settings lays out the full-size page and paints it through a scaled painter. Picture size and
 * painter scale come from the same factor, so they agree.
 */
#include "ui/dialogs/printing/PrintPreviewFormUnit.PagePreview.h"

#include "document/Core.DocumentData.h"
#include "ui/dialogs/printing/Velmira.PrinterImage.h"
#include "ui/dialogs/printing/Velmira.PrinterPage.h"

#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Divides by the longer side, so callers must first rule out a page without area.
double PreviewFactor(const TPrintPage& page) {
  return double(PagePreviewSide) / double(std::max(page.Width, page.Height));
}

} // namespace

QSize TPagePreview::PictureSize(const TPrintPage& page) {
  if (page.Width <= 0 || page.Height <= 0) return {};
  const double factor = PreviewFactor(page);
  // A very narrow page keeps one pixel: 10000 x 10 has the factor 0.028, and 0.28 becomes 1.
  return {std::max(1, int(std::trunc(page.Width * factor))), std::max(1, int(std::trunc(page.Height * factor)))};
}

QImage TPagePreview::DocumentPicture(TDocumentData& document) {
  const int32_t width = std::max(document.Width(), 1), height = std::max(document.Height(), 1);
  // A document of 1000 x 500 gets 0.28 and becomes 280 x 140; one of 100 x 50 stays as it is.
  const double f = height >= width ? std::min(1.0, double(PagePreviewSide) / height)
                                   : std::min(1.0, double(PagePreviewSide) / width);
  const QSize size(std::max(1, int(std::trunc(width * f))), std::max(1, int(std::trunc(height * f))));
  return ReducedPrinterImage(document, false, size);
}

QImage TPagePreview::Compose(const QImage& documentPicture, const TPrintSource& source, const QString& caption,
                             const TDocumentDataPrintSettings& settings, const TPrintPage& page) {
  const TPrintLayout layout(page, source, settings);
  const QSize size = PictureSize(page);
  if (!layout.CanPrint() || size.isEmpty()) return {};
  const double factor = PreviewFactor(page);
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(Qt::white);
  TPrinterPageContent content;
  content.Image = documentPicture;
  // QImage shares its data until written to, so inverting detaches this copy and the caller's
  // picture keeps its colours.
  if (layout.Has(TDocumentDataPrintSettingsOption::Negative)) content.Image.invertPixels();
  content.Caption = caption;
  content.Background = settings.Background();
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // The layout is in full page pixels; the painter does the reduction.
  painter.scale(factor, factor);
  PaintPrinterPage(painter, layout, content);
  return picture;
}

QImage TPagePreview::Initialize(TDocumentData& document, const TDocumentDataPrintSettings& settings,
                                const TPrintPage& page) {
  return Compose(DocumentPicture(document), {document.Width(), document.Height(), document.Dpi()},
                 QFileInfo(document.FileName()).fileName(), settings, page);
}
