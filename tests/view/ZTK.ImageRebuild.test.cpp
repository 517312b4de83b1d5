/*
 * Drives the rebuild queue against a fake control, so that the order of the worker's calls and the
 * lifetime of the document copies can be checked without a real view. A job owns a counting
 * document, the worker passes the job to the fake's RebuildProjection, and the tests compare what
 * the fake recorded with what was queued. The first tests use an unstarted queue or none, the
 * later ones start the worker thread. The fake's records are read after WaitNoJobs or Stop has
 * returned, because the worker writes them from its own thread.
 */
#include "view/ZTK.ImageRebuild.h"

#include "core/base/Core.Exception.h"
#include "core/Core.MainThread.h"
#include "engine/ZTK.Document.h"
#include "tests/engine/ZTK.RecordingLogger.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using enum TZTKImageRebuildOption;
using namespace std::chrono_literals;

// A document copy that counts its own destruction.
class TCountingDocument : public TZTKDocument {
public:
  explicit TCountingDocument(std::atomic<int>& freed) : FFreed(freed) {}
  ~TCountingDocument() override { ++FFreed; }

private:
  // Held by reference, so the counter must outlive the document. It is atomic because the worker
  // thread may be the one that destroys a job's copy.
  std::atomic<int>& FFreed;
};

// Records what the worker asks of its control.
class TFakeTarget : public IZTKImageRebuildTarget {
public:
  TRect Visible{0, 0, 50, 40};
  bool Rebuilds = true;
  bool Throws = false;
  std::atomic<int> Invalidated{0}, Rebuilt{0};
  std::mutex Mutex;
  std::vector<int32_t> Rendered;  // InvalidRect.Left of every rendered job
  std::vector<TRect> RebuildRects;
  std::vector<TRect> Repainted;
  bool RepaintOnMain = true;

  TRect VisibleRectSnapshot() const override { return Visible; }
  bool RebuildProjection(const TZTKImageRebuildJob& job, const TRect& rebuildRect) override {
    // The flag clears itself before the throw, so one job fails and the next succeeds. The throw
    // also comes before the recording, so the failed job leaves no entry in Rendered.
    if (Throws) {
      Throws = false;
      throw EVelmiraError("UserData is not the same as Pyramid data");
    }
    std::lock_guard lock(Mutex);
    Rendered.push_back(job.InvalidRect.Left);
    RebuildRects.push_back(rebuildRect);
    return Rebuilds;
  }
  void InvalidateBuffer() override { ++Invalidated; }
  void RepaintImage(const TRect& imageRect) override {
    // Sticky: a single call from another thread leaves it false for good. Repainted goes without
    // the lock because these calls are expected on the main thread, where the tests read it.
    RepaintOnMain = RepaintOnMain && TMainThread::IsMainThread();
    Repainted.push_back(imageRect);
  }
  void ProjectionRebuilt() override { ++Rebuilt; }
  std::vector<int32_t> RenderedJobs() {
    std::lock_guard lock(Mutex);
    return Rendered;
  }
};

TZTKImageRebuildJob Job(std::atomic<int>& freed, int32_t left, TZTKImageRebuildOptions options = {}) {
  // The left edge doubles as the job's number in Rendered: 7 gives the area {7, 0, 17, 10}.
  return TZTKImageRebuildJob(std::make_unique<TCountingDocument>(freed), TRect{left, 0, left + 10, 10}, options);
}

// Adds a job that repaints, and waits until the worker is blocked in its call to the main
// thread, which nothing serves yet.
void AddBlockedJob(TZTKImageRebuildQueue& queue, std::atomic<int>& freed) {
  // Repaint is what makes the worker call the main thread; without it PendingCount would stay at
  // zero and the loop below would not end.
  queue.AddJob(Job(freed, 0, {Repaint}));
  while (TMainThread::PendingCount() == 0) {
    std::this_thread::sleep_for(1ms);
  }
}

}  // namespace

TEST(ZTKImageRebuild, AStoppedQueueTakesNoJobsAndStopsAgainQuietly) {
  TFakeTarget target;
  TZTKImageRebuildQueue queue(target);
  EXPECT_FALSE(queue.Started());
  queue.Stop();
  std::atomic<int> freed{0};
  queue.AddJob(Job(freed, 0));
  // The refused job's copy is freed by the time AddJob returns, and the queue still reports that
  // it has no jobs.
  EXPECT_EQ(freed, 1);
  EXPECT_EQ(queue.WaitNoJobs(0), TWaitResult::wrSignaled);
  EXPECT_TRUE(target.RenderedJobs().empty());
}

TEST(ZTKImageRebuild, AnEmptyJobQueueHandsOutTheEmptyJob) {
  TZTKThreadedQueue<TZTKImageRebuildJob> queue;
  const TZTKImageRebuildJob job = queue.Extract(0);
  EXPECT_EQ(job.Document, nullptr);
  EXPECT_EQ(job.InvalidRect, TRect{});
  EXPECT_TRUE(job.Options.IsEmpty());
}

TEST(ZTKImageRebuild, AJobCopiesTheDocumentsState) {
  TZTKDocument document(nullptr, 30, 20, 150, TZTKColorMode::RGB16);
  document.Layers().Add<TZTKCustomLayer>();
  document.Layers().Add<TZTKCustomLayer>()->SetVisible(false);
  document.SetActiveLayer(1);
  const TZTKImageRebuildJob job = MakeImageRebuildJob(document, {1, 2, 3, 4}, {Async, NoEvent});
  ASSERT_NE(job.Document, nullptr);
  EXPECT_EQ(job.Document->Owner(), nullptr);
  EXPECT_EQ(job.Document->Width(), 30);
  EXPECT_EQ(job.Document->Height(), 20);
  EXPECT_EQ(job.Document->DPI(), 150);
  EXPECT_EQ(job.Document->ColorMode(), TZTKColorMode::RGB16);
  ASSERT_EQ(job.Document->Layers().Count(), 2);
  EXPECT_FALSE(job.Document->Layers().Items(1)->Visible());
  // Different addresses show that the layers were copied, so the worker does not share them with
  // the document being edited.
  EXPECT_NE(job.Document->Layers().Items(0), document.Layers().Items(0));
  EXPECT_EQ(job.Document->ActiveLayer(), 1);
  EXPECT_EQ(job.InvalidRect, (TRect{1, 2, 3, 4}));
  EXPECT_EQ(job.Options, (TZTKImageRebuildOptions{Async, NoEvent}));
}

TEST(ZTKImageRebuildThreads, AJobIsRenderedFromItsCopyWithinTheVisibleSnapshot) {
  TFakeTarget target;
  TZTKImageRebuildQueue queue(target);
  queue.Start();
  EXPECT_EQ(queue.WaitNoJobs(0), TWaitResult::wrSignaled);
  std::atomic<int> freed{0};
  queue.AddJob(Job(freed, 7));
  EXPECT_EQ(queue.WaitNoJobs(), TWaitResult::wrSignaled);
  EXPECT_EQ(target.RenderedJobs(), std::vector<int32_t>{7});
  // The rectangle to rebuild is the fake's visible snapshot, not the job's own area {7, 0, 17,
  // 10}.
  EXPECT_EQ(target.RebuildRects, (std::vector<TRect>{{0, 0, 50, 40}}));
  EXPECT_EQ(target.Invalidated, 1);
  EXPECT_EQ(target.Rebuilt, 1);
  EXPECT_TRUE(target.Repainted.empty());
  EXPECT_EQ(freed, 1);
  EXPECT_EQ(queue.JobCount(), 0);
  queue.Stop();
  EXPECT_FALSE(queue.Started());
}

TEST(ZTKImageRebuildThreads, OptionsDecideRepaintAndEvent) {
  TFakeTarget target;
  TZTKImageRebuildQueue queue(target);
  queue.Start();
  std::atomic<int> freed{0};
  queue.AddJob(Job(freed, 1, {Repaint, NoEvent}));
  EXPECT_EQ(queue.WaitNoJobs(), TWaitResult::wrSignaled);
  // The repaint, unlike the rebuild, gets the job's own area: left 1 gives {1, 0, 11, 10}.
  EXPECT_EQ(target.Repainted, (std::vector<TRect>{{1, 0, 11, 10}}));
  EXPECT_TRUE(target.RepaintOnMain);
  EXPECT_EQ(target.Rebuilt, 0);
  target.Rebuilds = false;
  queue.AddJob(Job(freed, 2));
  EXPECT_EQ(queue.WaitNoJobs(), TWaitResult::wrSignaled);
  // Still 1 from the first job: a rebuild that returns false neither invalidates the buffer nor
  // raises the event. Rebuilt stays 0 for two reasons, NoEvent on the first job and the false
  // result on the second.
  EXPECT_EQ(target.Invalidated, 1);
  EXPECT_EQ(target.Rebuilt, 0);
  EXPECT_EQ(freed, 2);
}

TEST(ZTKImageRebuildThreads, JobsRunOneByOneInTheirOrder) {
  TFakeTarget target;
  TZTKImageRebuildQueue queue(target);
  queue.Start();
  std::atomic<int> freed{0};
  for (int32_t i = 0; i < 20; ++i) {
    queue.AddJob(Job(freed, i));
  }
  EXPECT_EQ(queue.WaitNoJobs(), TWaitResult::wrSignaled);
  std::vector<int32_t> expected;
  for (int32_t i = 0; i < 20; ++i) {
    expected.push_back(i);
  }
  EXPECT_EQ(target.RenderedJobs(), expected);
  EXPECT_EQ(freed, 20);
}

TEST(ZTKImageRebuildThreads, TheNoJobsEventStaysUnsignalledUntilTheJobIsDone) {
  TFakeTarget target;
  TZTKImageRebuildQueue queue(target);
  queue.Start();
  std::atomic<int> freed{0};
  AddBlockedJob(queue, freed);
  // The job in progress still counts, although the worker has already taken it up.
  EXPECT_EQ(queue.JobCount(), 1);
  EXPECT_EQ(queue.WaitNoJobs(0), TWaitResult::wrTimeout);
  // The worker is blocked until its main-thread call is served, so this wait has to serve it; a
  // plain sleep on the event would hang here.
  EXPECT_EQ(queue.WaitNoJobs(), TWaitResult::wrSignaled);
  EXPECT_EQ(target.Repainted.size(), 1u);
}

TEST(ZTKImageRebuildThreads, StopFreesQueuedCopiesWithoutRenderingThem) {
  TFakeTarget target;
  TZTKImageRebuildQueue queue(target);
  queue.Start();
  std::atomic<int> freed{0};
  AddBlockedJob(queue, freed);
  std::atomic<int> queuedFreed{0};
  for (int32_t i = 1; i <= 3; ++i) {
    queue.AddJob(Job(queuedFreed, i));
  }
  // Stop lets the blocked job finish, its repaint included, and drops jobs 1 to 3, which are freed
  // but never reach RebuildProjection.
  queue.Stop();
  EXPECT_EQ(queuedFreed, 3);
  EXPECT_EQ(freed, 1);
  EXPECT_EQ(target.RenderedJobs(), std::vector<int32_t>{0});
  EXPECT_EQ(target.Repainted.size(), 1u);
  EXPECT_FALSE(queue.Started());
}

TEST(ZTKImageRebuildThreads, AFailingJobIsLoggedAndCountsAsDone) {
  TLoggerCapture capture(false);
  TFakeTarget target;
  target.Throws = true;
  TZTKImageRebuildQueue queue(target);
  queue.Start();
  std::atomic<int> freed{0};
  queue.AddJob(Job(freed, 1));
  queue.AddJob(Job(freed, 2));
  EXPECT_EQ(queue.WaitNoJobs(), TWaitResult::wrSignaled);
  // Job 1 threw before it was recorded, yet its copy is freed and the worker goes on to job 2.
  EXPECT_EQ(target.RenderedJobs(), std::vector<int32_t>{2});
  EXPECT_EQ(freed, 2);
  const std::vector<TLoggedLine> expected = {
      {TZTKLoggerSeverity::Error,
       "TZTKImageRebuildQueue: rebuild job failed: UserData is not the same as Pyramid data"}};
  EXPECT_EQ(capture.Lines(), expected);
  queue.Stop();
}

TEST(ZTKImageRebuildThreads, DestroyingAStartedQueueStopsIt) {
  TFakeTarget target;
  std::atomic<int> freed{0};
  {
    TZTKImageRebuildQueue queue(target);
    queue.Start();
    queue.AddJob(Job(freed, 0));
  }
  // Holds whether the worker rendered the job or the destructor dropped it, so the test does not
  // depend on timing.
  EXPECT_EQ(freed, 1);
}
