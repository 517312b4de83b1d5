#pragma once
// The point list of the painting tools whose points go to the engine as they come (eraser and
// stamp): every point, the Start point included, is queued at once with its own direction,
// and a point carries only its kind, the document (on the Start point) and the input.

#include "paintcore/Core.PaintCore.PaintInput.h"
#include "tools/Velmira.Tools.Painting.Points.h"

#include <cstdint>

class TDocumentData;

struct TPaintingToolPlainPoint {
  TPaintingToolPointKind Kind = TPaintingToolPointKind::Start;
  // The document to paint on; on the Start point only. Not owned.
  TDocumentData* Document = nullptr;
  TPaintCorePaintInput Data;
};

class TPaintingToolPlainPoints : public TPaintingToolPoints<TPaintingToolPlainPoint> {
public:
  // How long ClearStrokes waits for the head of the queue.
  static constexpr uint32_t ClearTimeout = 1000;

  void BeginStroke(TDocumentData* document, int32_t x, int32_t y, float pressure);
  void AddPoint(int32_t x, int32_t y, float pressure) override;
  void EndStroke(int32_t x, int32_t y, float pressure) override;
  // Empties the queue. When the head was the Start of a stroke, that stroke never reached the
  // thread and is gone; otherwise the thread's stroke is ended at the head point's position,
  // rounded to the nearest pixel.
  void ClearStrokes() override;

private:
  void QueuePoint(TPaintingToolPointKind kind, TDocumentData* document, int32_t x, int32_t y, float pressure);
};
