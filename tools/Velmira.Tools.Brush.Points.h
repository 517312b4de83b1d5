#pragma once
// The brush tool's points: the record that crosses from the mouse handlers to the stroke
// thread, and the point list that produces them. A stroke's Start point and the points after
// it are held back until the pointer has travelled far enough for a first direction (or the
// stroke ends), so that the first dabs already point the right way.

#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "paintcore/Core.PaintCore.PaintInput.h"
#include "tools/Velmira.Tools.Painting.Points.h"

#include <cstdint>
#include <vector>

class TDocumentData;

// Selects the interpolator of a stroke.
enum class TBrushToolPointMode : uint8_t { Freehand, Line, Airbrush };

struct TBrushToolPointData {
  // Milliseconds of the point list's stopwatch when the point was made.
  uint32_t Timestamp = 0;
  TPaintCorePaintInput Input;
};

struct TBrushToolPoint {
  TBrushToolPointMode Mode = TBrushToolPointMode::Freehand;
  TPaintingToolPointKind Kind = TPaintingToolPointKind::Start;
  // The document to paint on; on the Start point only. Not owned: a document is not closed
  // while a stroke is painted on it.
  TDocumentData* Document = nullptr;
  TToolMouseEventSource Source = TToolMouseEventSource::Mouse;
  TBrushToolPointData Data;
};

class TBrushToolPoints : public TPaintingToolPoints<TBrushToolPoint> {
public:
  static constexpr std::size_t DirectionBufferCapacity = 32;
  // How long ClearStrokes waits for the head of the queue.
  static constexpr uint32_t ClearTimeout = 1000;

  TBrushToolPoints();

  // Opens a stroke; its Start point waits in the direction buffer.
  void BeginStroke(TBrushToolPointMode mode, TDocumentData* document, TToolMouseEventSource source, int32_t x,
                   int32_t y, float pressure);
  void AddPoint(int32_t x, int32_t y, float pressure) override;
  // A point the interpolators paint as it is, without spacing or smoothing.
  void AddLoosePoint(int32_t x, int32_t y, float pressure);
  // A point while the pointer rests: the estimates stay as they are. While the Start point
  // is still held back it waits behind it, so it cannot reach the thread before its stroke.
  void AddContinousPoint(int32_t x, int32_t y, float pressure);
  // Releases the held-back points and queues the Stop point.
  void EndStroke(int32_t x, int32_t y, float pressure) override;
  // Empties the queue. When the head was the Start of a stroke, that stroke never reached the
  // thread and is gone; otherwise the thread's stroke is ended at the head point's position.
  void ClearStrokes() override;

private:
  void QueuePoint(TPaintingToolPointKind kind, TDocumentData* document, int32_t x, int32_t y,
                  TPaintCorePaintSpacing spacing, float pressure);
  TBrushToolPoint MakePoint(TPaintingToolPointKind kind, TDocumentData* document, int32_t x, int32_t y,
                            TPaintCorePaintSpacing spacing, float pressure, float direction, float speed) const;
  void FlushDirectionBuffer(float direction);
  void Enqueue(TBrushToolPoint&& point);

  TBrushToolPointMode FCurrentMode = TBrushToolPointMode::Freehand;
  TToolMouseEventSource FCurrentSource = TToolMouseEventSource::Mouse;
  bool FDirectionBuffering = false;
  std::vector<TBrushToolPoint> FDirectionBuffer;
};
