#pragma once
// The consumer side of a painting tool's stroke pipeline: one thread per tool takes the
// points out of the tool's queue in order and hands each to Process, which drives the brush
// engine. The thread runs from the end of the tool processor's construction until the
// processor is freed; freeing closes the queue, drops the points still queued and ends a
// stroke the thread has open at its last point, so that the engine's painting lock is never
// left held (a Start that arrives while a stroke is open ends that stroke first, likewise). The main thread keeps running synchronised calls while it waits for the thread.
// A point that fails is logged and the thread goes on; the stop callback runs after every
// Stop point, also when ending the stroke failed, so the tool always releases what it
// blocked for the stroke.

#include "core/Core.Logging.h"
#include "core/base/Core.SyncObjects.h"
#include "tools/Velmira.Tools.Painting.Points.h"
#include "tools/Velmira.Tools.Painting.Thread.h"

#include <atomic>
#include <exception>
#include <functional>
#include <memory>

template <class T>
class TPaintingToolPointsProcessor {
public:
  using TNotifyEvent = std::function<void(TPaintingToolPointsProcessor& sender)>;

  explicit TPaintingToolPointsProcessor(TPaintingToolPoints<T>& points) : FPoints(points) {}
  // A derived processor calls StopProcessingThread first, while its own parts still live.
  virtual ~TPaintingToolPointsProcessor() { StopProcessingThread(); }
  TPaintingToolPointsProcessor(const TPaintingToolPointsProcessor&) = delete;
  TPaintingToolPointsProcessor& operator=(const TPaintingToolPointsProcessor&) = delete;

  // Abandons the queued points (see the point list's ClearStrokes).
  void Cancel() { FPoints.ClearStrokes(); }
  // Whether the thread has taken the Start of a stroke and not yet its Stop.
  bool StrokeOpen() const { return FStrokeOpen.load(std::memory_order_acquire); }

  // On the stroke thread, before a Start point is processed and after a Stop point is
  // processed (also when processing it failed). Assign before the first stroke.
  TNotifyEvent FOnStartPoint;
  TNotifyEvent FOnStopPoint;

protected:
  // One point, on the stroke thread, between the start and stop callbacks; what it raises
  // is logged as "Failed to process point".
  virtual void Process(const T& point) = 0;

  // Starts the thread; the tool's processor calls it once it is fully built.
  void CreateAndStartProcessingThread();
  // Closes the queue, waits for the thread to end and ends its open stroke. Idempotent.
  void StopProcessingThread();
  TPaintingToolPoints<T>& FPoints;

private:
  void Execute();
  void ProcessGuarded(const T& point);
  // Runs handler when assigned; what it raises is logged, so the thread goes on.
  void DoNotify(const TNotifyEvent& handler);

  std::atomic<bool> FStrokeOpen{false};
  std::unique_ptr<TPaintingToolThread> FThread;
};

template <class T>
void TPaintingToolPointsProcessor<T>::CreateAndStartProcessingThread() {
  if (!FThread) FThread = std::make_unique<TPaintingToolThread>([this] { Execute(); });
}

template <class T>
void TPaintingToolPointsProcessor<T>::StopProcessingThread() {
  if (!FThread) return;
  FPoints.FPoints.Close();
  FThread->Join();
  FThread.reset();
}

template <class T>
void TPaintingToolPointsProcessor<T>::DoNotify(const TNotifyEvent& handler) {
  if (!handler) return;
  try {
    handler(*this);
  } catch (const std::exception& e) {
    TLog<TPaintingToolPointsProcessor>::Error(e, "Failed to process point");
  } catch (...) {
    TLog<TPaintingToolPointsProcessor>::Error("Failed to process point");
  }
}

template <class T>
void TPaintingToolPointsProcessor<T>::ProcessGuarded(const T& point) {
  if (point.Kind == TPaintingToolPointKind::Start) DoNotify(FOnStartPoint);
  try {
    Process(point);
  } catch (const std::exception& e) {
    TLog<TPaintingToolPointsProcessor>::Error(e, "Failed to process point");
  } catch (...) {
    TLog<TPaintingToolPointsProcessor>::Error("Failed to process point");
  }
  if (point.Kind == TPaintingToolPointKind::Start) {
    FStrokeOpen.store(true, std::memory_order_release);
  } else if (point.Kind == TPaintingToolPointKind::Stop) {
    FStrokeOpen.store(false, std::memory_order_release);
    // Also after a failed stop: the tool releases what it blocked for the stroke.
    DoNotify(FOnStopPoint);
  }
}

template <class T>
void TPaintingToolPointsProcessor<T>::Execute() {
  T point{};
  T last{};
  const auto endOpenStroke = [this, &last] {
    if (!FStrokeOpen.load(std::memory_order_acquire)) return;
    T stop = last;
    stop.Kind = TPaintingToolPointKind::Stop;
    ProcessGuarded(stop);
  };
  while (FPoints.FPoints.Dequeue(point, WaitInfinite) == TWaitResult::wrSignaled) {
    // A stroke that never got its stop ends where it got to before the next one starts: the
    // engine would refuse the new stroke while this thread still holds its painting lock.
    if (point.Kind == TPaintingToolPointKind::Start) endOpenStroke();
    ProcessGuarded(point);
    last = point;
  }
  // The queue closed in the middle of a stroke.
  endOpenStroke();
}
