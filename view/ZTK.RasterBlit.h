#pragma once
// The last copy of a frame, from the back buffer to the image Qt's raster engine paints the
// window into, row bands on the engine's pool instead of one thread in QPainter::drawImage.

#include <QImage>
#include <QPainter>
#include <QRect>

// Copies the part area of source (opaque pixels, so that they read the same premultiplied)
// to where painter would draw it with drawImage(area, source, area) in Source composition
// mode, when painter paints untransformed but for a whole-pixel shift into a 32-bit image of
// Qt's raster engine that it may write to; the system clip is kept. Answers false, and
// touches nothing, in any other case: the caller then draws through the painter.
bool BlitOpaqueToRasterImage(QPainter& painter, const QImage& source, const QRect& area);
