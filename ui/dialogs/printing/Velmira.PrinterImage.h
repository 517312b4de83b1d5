#pragma once
// The printable picture of a document: its visible layers composited over opaque white as one
// RGB32 image. The engine pixels are rendered band by band, so beside the image only one band
// of them exists at a time, however large the document.

#include <QImage>
#include <QSize>

#include <cstdint>

class TDocumentData;

inline constexpr int32_t PrinterImageBandRows = 512;
// Document rows composited for each row of a reduced picture, spread evenly over the rows it
// covers; every column it covers is averaged.
inline constexpr int32_t PrinterPreviewRowSamples = 2;

// Negative inverts red, green and blue after compositing. A null image when the document is
// empty or the image cannot be allocated.
QImage PrinterImage(TDocumentData& document, bool negative);
// The same picture reduced to size (a preview): each pixel the mean of its box of document
// pixels, sampled on a few rows of the box, so the document is never composited whole.
QImage ReducedPrinterImage(TDocumentData& document, bool negative, QSize size);
