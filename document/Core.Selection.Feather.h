#pragma once
// Softens the edge of the live selection with a Gaussian blur, first widening the mask by the
// margin the blur spreads into.

#include "core/bitmap/Core.ProcessProgress.h"

#include <cstdint>

class TDocumentData;

class TSelectionFeather {
public:
  explicit TSelectionFeather(TDocumentData& document) : FDocument(document) {}

  // False without a selection.
  bool Feather(int32_t radius);
  // The pixels added on every side before the blur: ceil(radius x 3.5) div 2.
  static int32_t Margin(int32_t radius);

  // Percent of the blur.
  TProcessProgressEvent& OnProgress() { return FProgress.OnPercentChanged; }

private:
  TDocumentData& FDocument;
  TProcessProgress FProgress;
};
