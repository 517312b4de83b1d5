#pragma once
// Thumbnails of saved selections: the document frame fitted into a square on black, the
// selection's mask stretched to its place and a one-pixel black frame.

#include "ui/palettes/LayersFrameUnit.PreviewGenerator.h"

// The preferences are not read: a mask stands on black, not on the checkerboard.
class TSelectionPreviewGenerator : public TPreviewGenerator {
public:
  using TPreviewGenerator::TPreviewGenerator;

  // Null for a missing document or saved selection and an empty fitted size.
  QImage Get(int32_t documentID, int32_t selectionID, QSize size) const;
};
