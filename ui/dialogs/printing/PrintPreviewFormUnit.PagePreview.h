#pragma once
// The reduced picture of a printed page: the same layout as the printer, drawn at a scale that
// makes the page's longer side at most 280 pixels, with paper colour, Negative, caption and
// marks as they will print. The document is rendered once, straight at a size that fits the
// preview; every later picture of the page only draws that reduced picture.

#include "ui/dialogs/models/Velmira.PrintLayout.h"

#include <QImage>
#include <QSize>
#include <QString>

class TDocumentData;

inline constexpr int32_t PagePreviewSide = 280;

class TPagePreview {
public:
  // The reduced page size: 4960 x 7016 gives 197 x 280. Empty for a page without area.
  static QSize PictureSize(const TPrintPage& page);
  // The document reduced to fit PagePreviewSide squared (never enlarged), over white.
  static QImage DocumentPicture(TDocumentData& document);
  // Draws the page for the settings from the reduced document picture; a null picture when the
  // page cannot print.
  static QImage Compose(const QImage& documentPicture, const TPrintSource& source, const QString& caption,
                        const TDocumentDataPrintSettings& settings, const TPrintPage& page);
  // DocumentPicture and Compose in one.
  static QImage Initialize(TDocumentData& document, const TDocumentDataPrintSettings& settings,
                           const TPrintPage& page);
};
