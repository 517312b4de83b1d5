#pragma once
// The printable picture of a document: its visible layers composited over opaque white as one
// RGB32 image. The engine pixels are rendered band by band, so beside the image only one band
// of them exists at a time, however large the document.

#include <QImage>
#include <QSize>

#include <cstdint>

class TDocumentData;

inline constexpr int32_t PrinterImageBandRows = 512;

// Negative inverts red, green and blue after compositing. A null image when the document is
// empty or the image cannot be allocated.
QImage PrinterImage(TDocumentData& document, bool negative);
// The same picture reduced to size (a preview), rendered straight at that size.
QImage ReducedPrinterImage(TDocumentData& document, bool negative, QSize size);
