#pragma once
// The drawing that the owner-fed item views share: the translucent band behind every row, the
// selection, the item text and previews fitted into their boxes.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRgb>

class QPainter;

// The band a row shows: the row less its last line, so that rows stand one unit apart.
QRect ItemBandRect(const QRect& row);
void PaintItemBand(QPainter& painter, const QRect& row, QRgb fill);
// The selected item in theme colours 2 (fill) and 3 (border).
void PaintItemSelection(QPainter& painter, const QRect& row);
// Theme colour 5; greyed, at half its opacity.
QColor ItemTextColor(bool greyed = false);
// The rectangle an image of size takes when fitted into box, keeping its proportions, centred.
QRectF FittedImageRect(QSize size, const QRectF& box);
// Draws image fitted into box without interpolation; a null image draws nothing.
void PaintFittedImage(QPainter& painter, const QRectF& box, const QImage& image);
