#pragma once
// The reduced picture of a printed page: the same layout as the printer, drawn at a scale that
// makes the page's longer side at most 280 pixels, with paper colour, Negative, caption and
// marks as they will print. The document is rendered straight at the reduced size.

#include "ui/dialogs/models/Velmira.PrintLayout.h"

#include <QImage>
#include <QSize>

class TDocumentData;

inline constexpr int32_t PagePreviewSide = 280;

class TPagePreview {
public:
  // The reduced page size: 4960 x 7016 gives 197 x 280. Empty for a page without area.
  static QSize PictureSize(const TPrintPage& page);
  // Draws the page for the settings; a null picture when the page cannot print.
  static QImage Initialize(TDocumentData& document, const TDocumentDataPrintSettings& settings,
                           const TPrintPage& page);
};
