/*
 * Copies a document into a job on the caller's thread and has one worker thread rebuild the
 * projection from that copy. AddJob counts the job and queues it; Run takes it out, Process drives
 * the owner through rebuild, repaint and notification, and JobDone counts it down. The count and
 * FNoJobsEvent are guarded by FJobMutex, and Stop ends the worker by closing the queue.
 */
#include "view/ZTK.ImageRebuild.h"

#include "core/Core.MainThread.h"
#include "engine/ZTK.Document.h"
#include "engine/base/ZTK.Logger.h"
#include "engine/ZTK.PixelsLock.h"

#include <exception>
#include <utility>

// TZTKImageRebuildJob
// ===================

TZTKImageRebuildJob::TZTKImageRebuildJob() = default;

TZTKImageRebuildJob::TZTKImageRebuildJob(std::unique_ptr<TZTKDocument> document, const TRect& invalidRect,
                                         TZTKImageRebuildOptions options)
    : Document(std::move(document)), InvalidRect(invalidRect), Options(options) {}

// The moves and the destructor are defaulted here because the header only declares TZTKDocument,
// and unique_ptr needs the complete type to delete it.
TZTKImageRebuildJob::TZTKImageRebuildJob(TZTKImageRebuildJob&&) noexcept = default;
TZTKImageRebuildJob& TZTKImageRebuildJob::operator=(TZTKImageRebuildJob&&) noexcept = default;
TZTKImageRebuildJob::~TZTKImageRebuildJob() = default;

TZTKImageRebuildJob MakeImageRebuildJob(const TZTKDocument& document, const TRect& invalidRect,
                                        TZTKImageRebuildOptions options) {
  auto copy = std::make_unique<TZTKDocument>(nullptr, document.Width(), document.Height(), document.DPI(),
                                             document.ColorMode());
  {
    // The copy shares the layers' tiles: no dab may be half written into one of them.
    const auto layers = TZTKPixelsLock::Read();
    copy->Layers().Assign(&document.Layers());
    copy->Impasto().Assign(&document.Impasto());
  }
  copy->SetActiveLayer(document.ActiveLayer());
  return TZTKImageRebuildJob(std::move(copy), invalidRect, options);
}

IZTKImageRebuildTarget::~IZTKImageRebuildTarget() = default;

// TZTKImageRebuildQueue
// =====================

TZTKImageRebuildQueue::TZTKImageRebuildQueue(IZTKImageRebuildTarget& owner) : FOwner(owner) {}

TZTKImageRebuildQueue::~TZTKImageRebuildQueue() {
  Stop();
}

void TZTKImageRebuildQueue::Start() {
  if (Started()) {
    return;
  }
  FClosedEvent = std::make_unique<TZTKEvent>(TZTKEventWaitMode::SynchronizeDelayed);
  FNoJobsEvent = std::make_unique<TZTKEvent>(TZTKEventWaitMode::SynchronizeDelayed);
  // With no job accepted yet, WaitNoJobs must return at once.
  FNoJobsEvent->SetEvent();
  FJobCount = 0;
  // Discarded jobs free their document copies as they go.
  FQueue = std::make_unique<TZTKThreadedQueue<TZTKImageRebuildJob>>();
  // The thread comes last, since Run uses the queue and both events straight away.
  FWorker = std::thread(&TZTKImageRebuildQueue::Run, this);
}

void TZTKImageRebuildQueue::AddJob(TZTKImageRebuildJob job) {
  if (!Started()) {
    return;
  }
  {
    std::lock_guard lock(FJobMutex);
    // Counted before Enqueue: otherwise the worker could finish the job first and take the count
    // from 0 to -1.
    if (FJobCount++ == 0) {
      FNoJobsEvent->ResetEvent();
    }
  }
  // A job the queue did not take will not reach Run, so its count is taken back here.
  if (FQueue->Enqueue(std::move(job), WaitInfinite) != TWaitResult::wrSignaled) {
    JobDone();
  }
}

void TZTKImageRebuildQueue::Stop() {
  if (!Started()) {
    return;
  }
  FQueue->Close();
  WaitNoJobs();
  WaitClosed();
  // Joined only after both waits: the job in hand may need the main thread for its repaint, and a
  // bare join would not serve that call.
  FWorker.join();
  FQueue.reset();
  FClosedEvent.reset();
  FNoJobsEvent.reset();
}

TWaitResult TZTKImageRebuildQueue::WaitNoJobs(uint32_t timeout) {
  return FNoJobsEvent ? FNoJobsEvent->WaitFor(timeout) : TWaitResult::wrSignaled;
}

TWaitResult TZTKImageRebuildQueue::WaitClosed(uint32_t timeout) {
  return FClosedEvent ? FClosedEvent->WaitFor(timeout) : TWaitResult::wrSignaled;
}

int32_t TZTKImageRebuildQueue::JobCount() const {
  std::lock_guard lock(FJobMutex);
  return FJobCount;
}

void TZTKImageRebuildQueue::Run() {
  TZTKImageRebuildJob job;
  while (FQueue->Dequeue(job, WaitInfinite) == TWaitResult::wrSignaled) {
    Process(job);
    // The copy is freed before the job counts as done, and does not linger in this reused variable
    // while the worker waits for the next one.
    job.Document.reset();
    JobDone();
  }
  // Jobs discarded by Close do not pass through JobDone, so the count may still be above zero;
  // setting the event here lets WaitNoJobs return.
  FNoJobsEvent->SetEvent();
  FClosedEvent->SetEvent();
}

// A failing job is logged and counts as done, so that Stop and WaitNoJobs still return.
void TZTKImageRebuildQueue::Process(const TZTKImageRebuildJob& job) {
  try {
    // The visible area is read when the job's turn comes, not when it was queued, so scrolling in
    // between is respected.
    const bool rebuilt = FOwner.RebuildProjection(job, FOwner.VisibleRectSnapshot());
    if (rebuilt) {
      FOwner.InvalidateBuffer();
    }
    // The buffer is invalidated before this repaint is asked for. The repaint does not depend on
    // rebuilt, while the event below does.
    if (job.Options.Contains(TZTKImageRebuildOption::Repaint)) {
      TMainThread::Synchronize([this, &job] { FOwner.RepaintImage(job.InvalidRect); });
    }
    if (rebuilt && !job.Options.Contains(TZTKImageRebuildOption::NoEvent)) {
      FOwner.ProjectionRebuilt();
    }
  } catch (const std::exception& e) {
    TZTKLogger::Error(&e, QStringLiteral("TZTKImageRebuildQueue: rebuild job failed"));
  } catch (...) {
    TZTKLogger::Error(QStringLiteral("TZTKImageRebuildQueue: rebuild job failed"));
  }
}

void TZTKImageRebuildQueue::JobDone() {
  std::lock_guard lock(FJobMutex);
  if (--FJobCount == 0) {
    FNoJobsEvent->SetEvent();
  }
}
