#pragma once
// Grows the live selection by dilating its mask with a disc, first widening the mask by the
// disc's radius.

#include "core/bitmap/Core.ProcessProgress.h"

#include <cstdint>

class TDocumentData;

class TSelectionExpand {
public:
  explicit TSelectionExpand(TDocumentData& document) : FDocument(document) {}

  // False without a selection.
  bool Expand(int32_t radius);

  TProcessProgressEvent& OnProgress() { return FProgress.OnPercentChanged; }

private:
  TDocumentData& FDocument;
  TProcessProgress FProgress;
};
