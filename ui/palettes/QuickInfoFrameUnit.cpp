/*
 * Draws a rounded black box with one label filling it. The constructor fixes the label's font, and
 * SetSize measures with that same font, so the box fits what the label paints. SetSize and
 * SetContent are independent: a caller has to pass the same text to both.
 */
#include "ui/palettes/QuickInfoFrameUnit.h"

#include "engine/base/ZTK.Rounding.h"
#include "ui/controls/OVT.FMX.Labl.h"

#include <QFontMetrics>
#include <QPainter>

TQuickInfoFrame::TQuickInfoFrame(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TQuickInfoFrame"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  resize(100, 50);
  FContentLabel = new TOVTLabel(this);
  FContentLabel->setObjectName(QStringLiteral("ContentLabel"));
  FContentLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
  FContentLabel->setContentsMargins(Margin, Margin, Margin, Margin);
  FContentLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  FContentLabel->setWordWrap(false);
  FContentLabel->setAutoFillBackground(false);
  QPalette palette = FContentLabel->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  FContentLabel->setPalette(palette);
  // The style's size, a little reduced: the label keeps it whatever the style says later.
  QFont font = FContentLabel->font();
  // pointSizeF is negative for a font set in pixels, so the pixel size is used and later written
  // back in the same unit.
  const double styled = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize();
  // A 12 point style font gives 9.96, rounded to 10.
  FFontSize = RoundToInt32(styled * 0.83);
  if (font.pointSizeF() > 0)
    font.setPointSize(FFontSize);
  else
    font.setPixelSize(FFontSize);
  FContentLabel->setFont(font);
  FContentLabel->setGeometry(rect());
}

void TQuickInfoFrame::SetSize(const QString& content) {
  const QFontMetrics metrics(FContentLabel->font());
  // Without a wrap flag lines break at newlines alone. Text measuring 80 by 14 makes a box of 92
  // by 26.
  const QRect extent = metrics.boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft | Qt::AlignTop, content);
  resize(extent.width() + 2 * Margin, extent.height() + 2 * Margin);
  FContentLabel->setGeometry(rect());
}

void TQuickInfoFrame::SetContent(const QString& content) { FContentLabel->setText(content); }

void TQuickInfoFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawRoundedRect(QRectF(rect()), 2, 2);
}
