#pragma once
// Shrinks the live selection by eroding its mask with a disc.

#include "core/bitmap/Core.ProcessProgress.h"

#include <cstdint>

class TDocumentData;

// The disc radius of a contract or expand amount, which is a diameter: max(1, round(amount / 2)),
// halves to even.
int32_t SelectionModifyRadius(int32_t amount);

class TSelectionContract {
public:
  explicit TSelectionContract(TDocumentData& document) : FDocument(document) {}

  // False without a selection. A selection thinner than the disc leaves none.
  bool Contract(int32_t radius);

  TProcessProgressEvent& OnProgress() { return FProgress.OnPercentChanged; }

private:
  TDocumentData& FDocument;
  TProcessProgress FProgress;
};
