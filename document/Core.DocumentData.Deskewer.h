#pragma once
// Straightens a scanned page: renders the document to gray, optionally picks the dark/light
// threshold by Otsu's method, estimates the slope of the text lines from the lower edges of
// dark shapes and turns the document back by it with the free rotator.

#include "core/bitmap/Core.Bitmap.Transformation.h"
#include "document/Core.DocumentData.Operation.h"

#include <optional>

class TDocumentDataDeskewer : public TDocumentDataOperation {
public:
  explicit TDocumentDataDeskewer(TDocumentData& document);

  // Turns the document by the negated estimate. False, nothing turned, when no dark edge
  // voted (a blank page) or the area is empty. maxAngle is clamped into 1..90 and threshold
  // into 0..255 (gray levels); with autoThreshold the threshold is chosen from the page.
  bool Deskew(TBitmapTransformQuality quality, bool autoThreshold, int32_t maxAngle, int32_t threshold,
              TColorRGB8 color);
  // The estimate alone, in whole degrees (positive: lines sloping down to the right).
  std::optional<int32_t> EstimateAngle(bool autoThreshold, int32_t maxAngle, int32_t threshold);

  // The area that votes: the selection's rectangle rounded per edge, or the canvas; always
  // clipped to the canvas.
  TRect VoteArea() const;

private:
  int32_t FProgressSteps = 0;
};
