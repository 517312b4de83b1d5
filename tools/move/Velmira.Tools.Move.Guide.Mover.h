#pragma once
// Places one guide of a document at its position when the drag started plus the offset along
// its own axis; the other coordinate of the offset has no effect. The position is computed
// in 64 bits and held within 2^24 pixels of the origin, where the view's single-precision
// geometry still places it. Main thread.

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "engine/base/ZTK.Types.h"

#include <cstdint>
#include <memory>

class TDocumentData;

class TMoveToolGuideMover {
public:
  // Keeps the document and the guide's position; an index outside the guides starts nothing.
  void Start(std::shared_ptr<IDocument> document, int32_t guideIndex);
  // The viewport area the guide left and entered; empty when not started or when the
  // document lost its data.
  TRect MoveTo(TPoint offset);
  void Stop();

  bool GetStarted() const { return FGuideIndex >= 0; }
  int32_t GuideIndex() const { return FGuideIndex; }
  // The offset the last MoveTo applied.
  TPoint AdjustedOffset() const { return FAdjustedOffset; }

private:
  TDocumentData* LiveData() const;
  // The guide's line in viewport coordinates, one pixel wide across the whole view.
  TRect ViewportRect(const TDocumentData& data) const;

  std::shared_ptr<IDocument> FDocument;
  TDocumentData* FDocumentData = nullptr;
  int32_t FGuideIndex = -1;
  int32_t FGuidePosition = 0;
  TPoint FAdjustedOffset;
};
