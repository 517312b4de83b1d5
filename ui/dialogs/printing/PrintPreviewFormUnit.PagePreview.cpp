#include "ui/dialogs/printing/PrintPreviewFormUnit.PagePreview.h"

#include "document/Core.DocumentData.h"
#include "ui/dialogs/printing/Velmira.PrinterImage.h"
#include "ui/dialogs/printing/Velmira.PrinterPage.h"

#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

double PreviewFactor(const TPrintPage& page) {
  return double(PagePreviewSide) / double(std::max(page.Width, page.Height));
}

} // namespace

QSize TPagePreview::PictureSize(const TPrintPage& page) {
  if (page.Width <= 0 || page.Height <= 0) return {};
  const double factor = PreviewFactor(page);
  return {std::max(1, int(std::trunc(page.Width * factor))), std::max(1, int(std::trunc(page.Height * factor)))};
}

QImage TPagePreview::Initialize(TDocumentData& document, const TDocumentDataPrintSettings& settings,
                                const TPrintPage& page) {
  const TPrintLayout layout(page, {document.Width(), document.Height(), document.Dpi()}, settings);
  const QSize size = PictureSize(page);
  if (!layout.CanPrint() || size.isEmpty()) return {};
  const double factor = PreviewFactor(page);
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(Qt::white);
  const TRect& area = layout.ImageRect();
  // Only the part of the reduced image that shows on the reduced page is rendered.
  const QSize reduced(std::clamp(int(std::lround(area.Width() * factor)), 1, 4 * PagePreviewSide),
                      std::clamp(int(std::lround(area.Height() * factor)), 1, 4 * PagePreviewSide));
  TPrinterPageContent content;
  content.Image = ReducedPrinterImage(document, layout.Has(TDocumentDataPrintSettingsOption::Negative), reduced);
  content.Caption = QFileInfo(document.FileName()).fileName();
  content.Background = settings.Background();
  QPainter painter(&picture);
  painter.scale(factor, factor);
  PaintPrinterPage(painter, layout, content);
  return picture;
}
