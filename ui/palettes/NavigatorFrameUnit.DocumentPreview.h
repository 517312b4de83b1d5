#pragma once
// The navigator's background renderer: jobs queue up on the main thread and one worker takes
// them in order, renders into the preview target and, through short synchronised steps on the
// main thread, shows the result and waits until the viewer has painted it (at most
// HandshakeTimeout), so that a fast series of jobs cannot outrun the screen. A pending
// re-render is replaced by a newer one while it is the next to run.

#include "ui/palettes/NavigatorFrameUnit.PreviewJob.h"
#include "ui/palettes/NavigatorFrameUnit.ViewBoxOverlay.h"

#include "core/base/Core.SyncObjects.h"
#include "engine/ZTK.ThreadedQueue.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

// What the worker renders into and shows; worker calls run on the worker, the others on the
// main thread.
class IPreviewTarget {
public:
  virtual ~IPreviewTarget() = default;

  // Worker: the preview sized to size and filled with the background colour; false when it
  // cannot be (an empty size).
  virtual bool ResizePreview(TSize size) = 0;
  // Worker: the snapshot rendered into the preview made by ResizePreview.
  virtual void RenderPreview(const IPreviewSnapshot& snapshot) = 0;
  // Worker: the preview emptied (0 x 0).
  virtual void ClearPreview() = 0;

  // Main thread: the present size of the preview.
  virtual TSize PreviewSize() const = 0;
  // Main thread: the navigator's side of the view box.
  virtual TViewBoxTarget ViewBoxTarget() const = 0;
  // Main thread: scale 1 and the viewport centred; invalidates the whole viewer when asked.
  virtual void ShowPreview(bool invalidate) = 0;
  // Main thread: whether the viewer can paint now (visible, not updating, not going).
  virtual bool CanRepaint() const = 0;
  // Main thread: asks the viewer to paint; it calls TDocumentPreview::ViewerPainted once it has.
  virtual void Repaint() = 0;
};

class TDocumentPreview {
public:
  static constexpr std::chrono::milliseconds DefaultHandshakeTimeout{5000};

  TDocumentPreview(IPreviewTarget& target, TViewBoxOverlay& overlay,
                   std::chrono::milliseconds handshakeTimeout = DefaultHandshakeTimeout);
  // Stops the worker when Stop has not.
  ~TDocumentPreview();
  TDocumentPreview(const TDocumentPreview&) = delete;
  TDocumentPreview& operator=(const TDocumentPreview&) = delete;

  void Start();
  // Drops the pending jobs and returns once the worker has ended; serves the main thread's
  // queued calls meanwhile.
  void Stop();

  // viewBox and snapshot are taken of the canvas by the caller (none without a canvas).
  void Initialize(std::optional<TViewBoxSource> viewBox, std::shared_ptr<const IPreviewSnapshot> snapshot,
                  TSize size, bool clearDuringInitialize);
  // Without a snapshot nothing; with the preview's present size (or an empty one) a re-render
  // into it, with a new size an Initialize job.
  void Invalidate(std::optional<TViewBoxSource> viewBox, std::shared_ptr<const IPreviewSnapshot> snapshot,
                  TSize size, bool clearDuringInitialize);
  // The view box follows the canvas; nothing without a canvas.
  void Update(std::optional<TViewBoxSource> viewBox);
  void Clear();
  // Main thread: the view box hidden and the viewer repainted.
  void HideOverlay();
  // Drops the pending jobs and returns once the running one, with its handshake, has ended.
  void Reset();

  // Called from the viewer's paint of its buffer.
  void ViewerPainted();

  TViewBoxOverlayLineWidth ViewBoxLineWidth() const { return FOverlay.LineWidth; }
  void SetViewBoxLineWidth(TViewBoxOverlayLineWidth value) { FOverlay.LineWidth = value; }
  TColorRGB8 ViewBoxLineColor() const { return {FOverlay.LineColor.B, FOverlay.LineColor.G, FOverlay.LineColor.R}; }
  void SetViewBoxLineColor(TColorRGB8 value) { FOverlay.LineColor = {value.B, value.G, value.R, 255}; }

  int32_t PendingJobs() const { return FQueue.Count(); }
  // No job pending or running.
  bool Idle() const { return FUnfinished.load(std::memory_order_acquire) <= 0; }

private:
  void AddJob(TPreviewJob job);
  void Execute();
  void ProcessJob(const TPreviewJob& job);
  void InitializeJob(const TPreviewJob& job);
  void InvalidateJob(const TPreviewJob& job);
  void UpdateJob(const TPreviewJob& job);
  void ClearJob();
  // The synchronised step: step runs on the main thread, then the viewer paints and the
  // worker waits for it.
  void ShowAndWait(const std::function<void()>& step);

  IPreviewTarget& FTarget;
  TViewBoxOverlay& FOverlay;
  std::chrono::milliseconds FHandshakeTimeout;
  TZTKThreadedQueue<TPreviewJob> FQueue;
  TEvent FRepainted;
  // Jobs added and neither finished nor dropped.
  std::atomic<int32_t> FUnfinished{0};
  std::atomic<bool> FStopped{true};
  std::jthread FWorker;
};
