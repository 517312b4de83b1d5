/*
 * Renders a document preview on a worker thread and shows it, with the view box over it, on the
 * main thread. The public calls queue jobs that Execute runs one at a time; rendering stays on the
 * worker, while the overlay is touched only on the main thread. After showing a result the worker
 * waits for ViewerPainted, so jobs cannot outrun the viewer's painting. FUnfinished counts queued
 * and running jobs.
 */
#include "ui/palettes/NavigatorFrameUnit.DocumentPreview.h"

#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"

#include <exception>

namespace {

using TPreviewLog = TLog<TDocumentPreview>;

} // namespace

TDocumentPreview::TDocumentPreview(IPreviewTarget& target, TViewBoxOverlay& overlay,
                                   std::chrono::milliseconds handshakeTimeout)
    : FTarget(target), FOverlay(overlay), FHandshakeTimeout(handshakeTimeout) {
  // A thick box of red 74, green 84, blue 255 until the user chooses otherwise.
  FOverlay.LineWidth = TViewBoxOverlayLineWidth::Thick;
  FOverlay.LineColor = {255, 84, 74, 255};
  // Jobs dropped by clearing the queue never reach Execute, so their share of the count is given
  // back here; otherwise Reset would wait forever.
  FQueue.SetOnClearItem([this](const TPreviewJob&) { FUnfinished.fetch_sub(1, std::memory_order_acq_rel); });
}

TDocumentPreview::~TDocumentPreview() { Stop(); }

void TDocumentPreview::Start() {
  if (FWorker.joinable())
    return;
  // Lowered before the thread exists, so it cannot overwrite the signal of a worker that ends at
  // once.
  FStopped.store(false, std::memory_order_release);
  FWorker = std::jthread([this] { Execute(); });
}

void TDocumentPreview::Stop() {
  FQueue.Close();
  if (!FWorker.joinable())
    return;
  // The worker may be inside Synchronize, waiting for this thread. A plain join would then
  // deadlock, so main-thread calls are served until the worker reports its end.
  TMainThread::ServeUntil([this] { return FStopped.load(std::memory_order_acquire); });
  FWorker.join();
}

void TDocumentPreview::Initialize(std::optional<TViewBoxSource> viewBox,
                                  std::shared_ptr<const IPreviewSnapshot> snapshot, TSize size,
                                  bool clearDuringInitialize) {
  TPreviewJob job;
  job.Action = TPreviewJobAction::Initialize;
  job.ClearDuringInitialize = clearDuringInitialize;
  job.Size = size;
  job.ViewBox = viewBox;
  job.Snapshot = std::move(snapshot);
  AddJob(std::move(job));
}

void TDocumentPreview::Invalidate(std::optional<TViewBoxSource> viewBox,
                                  std::shared_ptr<const IPreviewSnapshot> snapshot, TSize size,
                                  bool clearDuringInitialize) {
  if (!snapshot)
    return;
  // With a preview of 200 x 150, the same size only renders again and leaves the view box alone,
  // while 300 x 150 takes the full Initialize path. A zero or negative size also keeps the present
  // preview size.
  if (size.cx <= 0 || size.cy <= 0 || size == FTarget.PreviewSize()) {
    TPreviewJob job;
    job.Action = TPreviewJobAction::Invalidate;
    job.Snapshot = std::move(snapshot);
    AddJob(std::move(job));
    return;
  }
  Initialize(viewBox, std::move(snapshot), size, clearDuringInitialize);
}

void TDocumentPreview::Update(std::optional<TViewBoxSource> viewBox) {
  if (!viewBox)
    return;
  TPreviewJob job;
  job.Action = TPreviewJobAction::Update;
  job.ViewBox = viewBox;
  AddJob(std::move(job));
}

void TDocumentPreview::Clear() { AddJob(TPreviewJob{}); }

// Acts at once instead of queueing, so it belongs on the main thread; an Initialize or Update job
// still waiting can bring the box back.
void TDocumentPreview::HideOverlay() {
  FOverlay.Clear();
  if (FTarget.CanRepaint())
    FTarget.Repaint();
}

void TDocumentPreview::Reset() {
  // Drops the waiting jobs, then serves main-thread calls while a job already running finishes,
  // since that job may need this thread.
  FQueue.Clear(WaitInfinite);
  TMainThread::ServeUntil([this] { return Idle(); });
}

void TDocumentPreview::ViewerPainted() { FRepainted.SetEvent(); }

void TDocumentPreview::AddJob(TPreviewJob job) {
  if (job.Action == TPreviewJobAction::Invalidate) {
    // Only the next job to run is replaced; one further back stays behind the job before it.
    const TPreviewJob replaced =
        FQueue.Extract([](const TPreviewJob& next) { return next.Action == TPreviewJobAction::Invalidate; },
                       WaitInfinite);
    // The extracted job will never run, so its count is taken off by hand. With Invalidate A, then
    // Update waiting, a new Invalidate B removes A and goes last: the count goes 2, 1, 2.
    if (replaced.Action == TPreviewJobAction::Invalidate) {
      TPreviewLog::Info("Replacing next invalidate job");
      FUnfinished.fetch_sub(1, std::memory_order_acq_rel);
    }
  }
  // Counted before queueing, because the worker could otherwise finish the job before it was
  // counted. A refused job is taken off again.
  FUnfinished.fetch_add(1, std::memory_order_acq_rel);
  if (FQueue.Enqueue(std::move(job), WaitInfinite) != TWaitResult::wrSignaled)
    FUnfinished.fetch_sub(1, std::memory_order_acq_rel);
}

void TDocumentPreview::Execute() {
  // Whatever a job does, its end is counted and the end of the worker is told: Reset and Stop
  // wait for these without limit.
  struct TStoppedSignal {
    std::atomic<bool>& Stopped;
    ~TStoppedSignal() {
      Stopped.store(true, std::memory_order_release);
      TMainThread::WakeServing();
    }
  } stoppedSignal{FStopped};
  TPreviewJob job;
  while (FQueue.Dequeue(job, WaitInfinite) == TWaitResult::wrSignaled) {
    struct TFinishedSignal {
      std::atomic<int32_t>& Unfinished;
      ~TFinishedSignal() {
        Unfinished.fetch_sub(1, std::memory_order_acq_rel);
        TMainThread::WakeServing();
      }
    } finishedSignal{FUnfinished};
    try {
      ProcessJob(job);
    } catch (const std::exception& e) {
      TPreviewLog::Error(e, "Preview job failed");
    } catch (...) {
      TPreviewLog::Error("Preview job failed");
    }
    // Releases the snapshot before finishedSignal lowers the count at the end of the pass, so the
    // worker no longer holds it when Reset returns.
    job = TPreviewJob{};
  }
}

void TDocumentPreview::ProcessJob(const TPreviewJob& job) {
  switch (job.Action) {
  case TPreviewJobAction::Initialize:
    InitializeJob(job);
    break;
  case TPreviewJobAction::Invalidate:
    InvalidateJob(job);
    break;
  case TPreviewJobAction::Update:
    UpdateJob(job);
    break;
  case TPreviewJobAction::Clear:
    ClearJob();
    break;
  }
}

void TDocumentPreview::InitializeJob(const TPreviewJob& job) {
  // An empty preview (a viewer or document with a zero side) has nothing to show.
  if (!FTarget.ResizePreview(job.Size))
    return;
  if (job.Snapshot) {
    // Shows the resized preview without a box first, so the viewer does not wait for the rendering
    // to change.
    if (job.ClearDuringInitialize)
      ShowAndWait([this] {
        FOverlay.Clear();
        FTarget.ShowPreview(true);
      });
    FTarget.RenderPreview(*job.Snapshot);
  }
  const bool invalidate = bool(job.Snapshot);
  // Preview and box change in one main-thread step and so appear in the same repaint. Without a
  // view box an empty rectangle replaces the old one.
  ShowAndWait([this, &job, invalidate] {
    FTarget.ShowPreview(invalidate);
    FOverlay.Update(job.ViewBox ? CalcViewBoxArea(*job.ViewBox, FTarget.ViewBoxTarget()) : TRect{});
  });
}

void TDocumentPreview::InvalidateJob(const TPreviewJob& job) {
  if (!job.Snapshot)
    return;
  FTarget.RenderPreview(*job.Snapshot);
  ShowAndWait([this] { FTarget.ShowPreview(true); });
}

void TDocumentPreview::UpdateJob(const TPreviewJob& job) {
  if (!job.ViewBox)
    return;
  bool changed = false;
  TMainThread::Synchronize(
      [this, &job, &changed] { changed = FOverlay.Update(CalcViewBoxArea(*job.ViewBox, FTarget.ViewBoxTarget())); });
  // An unchanged rectangle costs no repaint; the empty step only requests one and waits for it.
  if (changed)
    ShowAndWait([] {});
}

void TDocumentPreview::ClearJob() {
  FTarget.ClearPreview();
  TMainThread::Synchronize([this] {
    FOverlay.Clear();
    FTarget.ShowPreview(false);
    if (FTarget.CanRepaint())
      FTarget.Repaint();
  });
}

// Runs step on the main thread, then blocks the worker until the viewer has painted or the timeout
// passes. A timeout is only logged, and the job goes on.
void TDocumentPreview::ShowAndWait(const std::function<void()>& step) {
  bool wait = false;
  TMainThread::Synchronize([this, &step, &wait] {
    step();
    // Reset before Repaint, so a signal left by an earlier paint cannot pass for this one. The
    // wait itself lies outside Synchronize, leaving the main thread free to paint.
    FRepainted.ResetEvent();
    if (FTarget.CanRepaint()) {
      wait = true;
      FTarget.Repaint();
    } else {
      TPreviewLog::Verbose("Cannot repaint ImageViewer, skipping");
    }
  });
  if (wait && FRepainted.WaitFor(uint32_t(FHandshakeTimeout.count())) != TWaitResult::wrSignaled)
    TPreviewLog::Warning("ImageViewer was not repainted");
  FRepainted.ResetEvent();
}
