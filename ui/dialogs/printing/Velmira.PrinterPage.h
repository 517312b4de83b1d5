#pragma once
// Draws one printed page on any paint device in device pixels: the paper colour, the image in
// its rectangle, the caption above it and the crop marks, all placed by the print layout.

#include "ui/dialogs/models/Velmira.PrintLayout.h"

#include <QImage>
#include <QString>

class QPainter;

struct TPrinterPageContent {
  QImage Image;
  QString Caption;
  TColorRGB8 Background{255, 255, 255};
};

// The caption font: the default text-layer family at 8 points of the page's resolution.
int32_t PrinterCaptionPixelSize(const TPrintPage& page);
void PaintPrinterPage(QPainter& painter, const TPrintLayout& layout, const TPrinterPageContent& content);
