/*
 * Paints a page from back to front: paper, image, caption, then crop marks, so that later parts
 * lie over earlier ones. The layout decides places, colours and which parts appear, while the
 * content supplies picture and text. The painter's state is saved and restored around it all, so
 * the caller's pen, font and hints survive.
 */
#include "ui/dialogs/printing/Velmira.PrinterPage.h"

#include "document/fonts/Core.FontEngine.DefaultFontName.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

int32_t PrinterCaptionPixelSize(const TPrintPage& page) {
  // At an effective 600 dpi this is 8 * 600 / 72 = 66.7, so 67 pixels. The floor of 1 keeps the
  // size valid for QFont, which needs a positive pixel size.
  return std::max(1, static_cast<int32_t>(std::lround(8.0 * PrintEffectivePageDpi(page.DpiX) / 72.0)));
}

void PaintPrinterPage(QPainter& painter, const TPrintLayout& layout, const TPrinterPageContent& content) {
  const TPrintPage& page = layout.Page();
  painter.save();
  const uint32_t paper = layout.BackgroundColor(content.Background);
  // Opaque white is not painted; the device keeps whatever ground it has.
  if (paper != 0xFFFFFFFFu) painter.fillRect(QRect(0, 0, page.Width, page.Height), QColor::fromRgba(paper));
  const TRect& area = layout.ImageRect();
  const QRect target(area.Left, area.Top, int(area.Width()), int(area.Height()));
  if (!content.Image.isNull()) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(target, content.Image);
  }
  const QColor mark = QColor::fromRgba(layout.MarkColor());
  if (layout.Has(TDocumentDataPrintSettingsOption::Caption) && !content.Caption.isEmpty()) {
    QFont font(DefaultFontName());
    font.setPixelSize(PrinterCaptionPixelSize(page));
    painter.setFont(font);
    painter.setPen(mark);
    // The text height is measured for the device being painted, and the layout places a band of
    // that height.
    const TRect band = layout.CaptionRect(QFontMetrics(font, painter.device()).height());
    painter.drawText(QRect(band.Left, band.Top, int(band.Width()), int(band.Height())),
                     Qt::AlignCenter | Qt::TextSingleLine, content.Caption);
  }
  if (layout.Has(TDocumentDataPrintSettingsOption::CutMarks)) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Flat caps stop at the end points; square ones would lengthen each mark by half a pixel at
    // both ends.
    painter.setPen(QPen(mark, 1.0, Qt::SolidLine, Qt::FlatCap));
    // Through the pixel centres, so that each segment covers exactly its pixels.
    for (const TPrintSegment& segment : layout.Marks()) {
      const bool horizontal = segment.P1.Y == segment.P2.Y;
      // Only the axis across the line is shifted: a mark from (10, 20) to (30, 20) is drawn at y
      // 20.5 and covers columns 10 to 29 of row 20.
      const QPointF a(segment.P1.X + (horizontal ? 0.0 : 0.5), segment.P1.Y + (horizontal ? 0.5 : 0.0));
      const QPointF b(segment.P2.X + (horizontal ? 0.0 : 0.5), segment.P2.Y + (horizontal ? 0.5 : 0.0));
      painter.drawLine(a, b);
    }
  }
  painter.restore();
}
