#pragma once
// The image control's rebuild worker: each rebuild job carries a private copy of the
// document, and one worker thread per control renders the jobs' visible tiles into the
// projection, one job after another in the order they came.

#include "engine/base/ZTK.EnumSet.h"
#include "engine/base/ZTK.Types.h"
#include "view/ZTK.Event.h"
#include "engine/ZTK.ThreadedQueue.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

class TZTKDocument;

enum class TZTKImageRebuildOption : uint8_t { Async, Repaint, NoEvent };
using TZTKImageRebuildOptions = TZTKEnumSet<TZTKImageRebuildOption>;

struct TZTKImageRebuildJob {
  TZTKImageRebuildJob();
  TZTKImageRebuildJob(std::unique_ptr<TZTKDocument> document, const TRect& invalidRect,
                      TZTKImageRebuildOptions options);
  TZTKImageRebuildJob(TZTKImageRebuildJob&&) noexcept;
  TZTKImageRebuildJob& operator=(TZTKImageRebuildJob&&) noexcept;
  ~TZTKImageRebuildJob();

  // The private copy to render from; the job owns it.
  std::unique_ptr<TZTKDocument> Document;
  // The changed area in document pixels.
  TRect InvalidRect;
  TZTKImageRebuildOptions Options;
};

// A job for the document's current state: an owner-less copy with the same size, resolution,
// colour mode, layers, impasto settings and active layer. Runs on the caller's thread, which
// must not change the document meanwhile.
TZTKImageRebuildJob MakeImageRebuildJob(const TZTKDocument& document, const TRect& invalidRect,
                                        TZTKImageRebuildOptions options);

// What the worker needs of the control whose projection it rebuilds.
class IZTKImageRebuildTarget {
public:
  virtual ~IZTKImageRebuildTarget();
  // The visible part of the document, in document pixels, as the main thread last published
  // it. Worker thread.
  virtual TRect VisibleRectSnapshot() const = 0;
  // Renders the job's invalid tiles within rebuildRect from the job's document; answers
  // whether any tile was rendered. Worker thread.
  virtual bool RebuildProjection(const TZTKImageRebuildJob& job, const TRect& rebuildRect) = 0;
  // The back buffer no longer shows the projection. Worker thread.
  virtual void InvalidateBuffer() = 0;
  // Repaints the document area. Main thread.
  virtual void RepaintImage(const TRect& imageRect) = 0;
  // Tells whoever listens that the projection was rebuilt. Worker thread.
  virtual void ProjectionRebuilt() = 0;
};

class TZTKImageRebuildQueue {
public:
  explicit TZTKImageRebuildQueue(IZTKImageRebuildTarget& owner);
  ~TZTKImageRebuildQueue();
  TZTKImageRebuildQueue(const TZTKImageRebuildQueue&) = delete;
  TZTKImageRebuildQueue& operator=(const TZTKImageRebuildQueue&) = delete;

  bool Started() const { return FQueue != nullptr; }
  // Creates the queue and the events and starts the worker. Main thread.
  void Start();
  // Hands a job to the worker; a queue that is not started frees the job at once.
  void AddJob(TZTKImageRebuildJob job);
  // Discards the queued jobs, lets the job in hand finish, waits for the worker to end and
  // frees queue and events. The waits keep serving the worker's calls to the main thread.
  void Stop();
  // Wait until no accepted job is unfinished, or until the worker has ended; at once when
  // the queue is not started.
  TWaitResult WaitNoJobs(uint32_t timeout = WaitInfinite);
  TWaitResult WaitClosed(uint32_t timeout = WaitInfinite);
  // Jobs accepted and not yet finished.
  int32_t JobCount() const;

private:
  void Run();
  void Process(const TZTKImageRebuildJob& job);
  void JobDone();

  IZTKImageRebuildTarget& FOwner;
  std::unique_ptr<TZTKThreadedQueue<TZTKImageRebuildJob>> FQueue;
  std::unique_ptr<TZTKEvent> FClosedEvent;
  std::unique_ptr<TZTKEvent> FNoJobsEvent;
  // The count and the no-jobs event change together, so a job added just as the worker
  // finishes the last one cannot leave the event signalled.
  mutable std::mutex FJobMutex;
  int32_t FJobCount = 0;
  std::thread FWorker;
};
