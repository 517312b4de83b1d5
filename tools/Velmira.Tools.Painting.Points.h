#pragma once
// The producer side of a painting tool's stroke pipeline: the tool's mouse handlers, on the
// main thread, turn pointer positions into points and push them into a blocking queue that
// the tool's stroke thread empties (Velmira.Tools.Painting.Points.Processor). The list keeps
// the speed and direction estimates of the stroke being produced and a stopwatch that runs
// while a stroke is produced (never reset, so timestamps keep growing across strokes).
// Everything but the queue is touched on the main thread only.

#include "engine/ZTK.ThreadedQueue.h"
#include "engine/base/ZTK.Types.h"
#include "tools/Velmira.Tools.Painting.Geometry.h"
#include "tools/Velmira.Tools.Painting.Stopwatch.h"

#include <cstdint>

enum class TPaintingToolPointKind : uint8_t { Start, PaintTo, Stop };

// The memory of one estimate: where it was last updated and what it gave.
struct TPaintingToolPointsCache {
  TPoint PreviousPos;
  float PreviousValue = 0;

  static TPaintingToolPointsCache Create(TPoint position) { return {position, 0}; }
};

template <class T>
class TPaintingToolPointsProcessor;

// Pixels of travel before the direction estimate changes.
inline constexpr double PaintingToolDirectionDistance = 7.0;

// T is the tool's point record; it has a Kind of TPaintingToolPointKind.
template <class T>
class TPaintingToolPoints {
public:
  TPaintingToolPoints() = default;
  virtual ~TPaintingToolPoints() = default;
  TPaintingToolPoints(const TPaintingToolPoints&) = delete;
  TPaintingToolPoints& operator=(const TPaintingToolPoints&) = delete;

  // Each tool opens a stroke with a BeginStroke of its own arguments.
  virtual void AddPoint(int32_t x, int32_t y, float pressure) = 0;
  virtual void EndStroke(int32_t x, int32_t y, float pressure) = 0;
  // Abandons what is still queued.
  virtual void ClearStrokes() = 0;

  int32_t PointCount() const { return FPoints.Count(); }
  // Tests drive the stroke time by hand.
  TStopwatch& Timer() { return FTimer; }

protected:
  template <class>
  friend class TPaintingToolPointsProcessor;

  bool IsBeyondDirectionDistance(int32_t x, int32_t y) const;
  // Degrees; changes only after PaintingToolDirectionDistance pixels of travel, and keeps
  // the previous value for purely horizontal or vertical travel.
  float CalculateDirection(int32_t x, int32_t y);
  // Pixels per millisecond averaged with the previous estimate, clamped to 0..1.
  float CalculateSpeed(int32_t x, int32_t y);
  void StartTimer();
  void StopTimer() { FTimer.Stop(); }
  uint32_t Timestamp() const { return uint32_t(FTimer.ElapsedMilliseconds()); }

  TZTKThreadedQueue<T> FPoints;
  int64_t FPreviousSpeedTimestamp = 0;
  TStopwatch FTimer;
  TPaintingToolPointsCache FPreviousSpeed;
  TPaintingToolPointsCache FPreviousDirection;
};

template <class T>
bool TPaintingToolPoints<T>::IsBeyondDirectionDistance(int32_t x, int32_t y) const {
  return PointsDistance(int64_t(x) - FPreviousDirection.PreviousPos.X, int64_t(y) - FPreviousDirection.PreviousPos.Y) >
         PaintingToolDirectionDistance;
}

template <class T>
float TPaintingToolPoints<T>::CalculateDirection(int32_t x, int32_t y) {
  if (!IsBeyondDirectionDistance(x, y)) return FPreviousDirection.PreviousValue;
  float angle = FPreviousDirection.PreviousValue;
  PointsAngle(x - FPreviousDirection.PreviousPos.X, y - FPreviousDirection.PreviousPos.Y, angle);
  FPreviousDirection = {{x, y}, angle};
  return angle;
}

template <class T>
float TPaintingToolPoints<T>::CalculateSpeed(int32_t x, int32_t y) {
  const int64_t dt = FTimer.ElapsedMilliseconds() - FPreviousSpeedTimestamp;
  if (dt <= 0) return FPreviousSpeed.PreviousValue;
  const double distance =
      PointsDistance(int64_t(FPreviousSpeed.PreviousPos.X) - x, int64_t(FPreviousSpeed.PreviousPos.Y) - y);
  double speed = (distance / double(dt) + FPreviousSpeed.PreviousValue) * 0.5;
  speed = speed < 0 ? 0 : (speed > 1 ? 1 : speed);
  FPreviousSpeed = {{x, y}, float(speed)};
  return float(speed);
}

template <class T>
void TPaintingToolPoints<T>::StartTimer() {
  FPreviousSpeedTimestamp = 0;
  FTimer.Start();
}
