/*
 * Runs a TDocumentPreview with its worker thread and checks the calls it makes on a fake target,
 * the view box it leaves in the overlay and the jobs it keeps pending. A test queues jobs and
 * drains them, or holds a render to freeze the worker at a known point and look at the queue
 * behind it. The fake logs calls under a mutex and answers a repaint with ViewerPainted, which
 * ends the wait of the job that asked for it. A held render must be released before Drain, Reset
 * or Stop can finish.
 */
#include "ui/palettes/NavigatorFrameUnit.DocumentPreview.h"

#include "core/Core.MainThread.h"
#include "tests/engine/ZTK.RecordingLogger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace DocumentPreviewTests {

using namespace std::chrono_literals;

// Carries no picture: Name identifies the snapshot in the call log, and Raises makes its render
// throw.
struct TTestSnapshot : IPreviewSnapshot {
  explicit TTestSnapshot(std::string name, bool raises = false) : Name(std::move(name)), Raises(raises) {}
  std::string Name;
  bool Raises;
};

// Records what the worker did; a render can be held until the test lets it go.
class TTestTarget : public IPreviewTarget {
public:
  bool ResizePreview(TSize size) override {
    std::lock_guard lock(FMutex);
    Calls.push_back("resize " + std::to_string(size.cx) + "x" + std::to_string(size.cy));
    // The call is logged before this check, so an empty resize still shows in Calls, but it
    // answers false and keeps the former Size.
    if (size.cx <= 0 || size.cy <= 0)
      return false;
    Size = size;
    return true;
  }
  void RenderPreview(const IPreviewSnapshot& snapshot) override {
    const auto& test = static_cast<const TTestSnapshot&>(snapshot);
    std::unique_lock lock(FMutex);
    Calls.push_back("render " + test.Name);
    // Set under the lock before notifying, so WaitRendering sees that the render has begun. The
    // wait below gives up FMutex, which lets the test read Calls or call Release meanwhile.
    FRendering = true;
    FChanged.notify_all();
    FChanged.wait(lock, [this] { return !Hold; });
    FRendering = false;
    // Throwing after the log entry means that a failed render still counts in Renders. Unwinding
    // unlocks FMutex.
    if (test.Raises)
      throw std::runtime_error("render failed");
  }
  void ClearPreview() override {
    std::lock_guard lock(FMutex);
    Calls.push_back("clear");
    Size = {0, 0};
  }
  TSize PreviewSize() const override {
    std::lock_guard lock(FMutex);
    return Size;
  }
  // Fixed at width 200 and left offset 11 whatever Size holds, so the expected view boxes don't
  // depend on resizing.
  TViewBoxTarget ViewBoxTarget() const override { return {true, 200, 11.0f, 0.0f}; }
  void ShowPreview(bool invalidate) override {
    std::lock_guard lock(FMutex);
    Calls.push_back(invalidate ? "show invalidated" : "show");
  }
  bool CanRepaint() const override { return Visible; }
  void Repaint() override {
    ++Repaints;
    // Reports the paint back to the preview. With Paints off the report is left out, and the
    // preview has to run into its timeout.
    if (Preview && Paints)
      Preview->ViewerPainted();
  }

  // Needs HoldRenders first: an unheld render can set and reset FRendering before this thread
  // wakes, and the wait could then go on forever.
  void WaitRendering() {
    std::unique_lock lock(FMutex);
    FChanged.wait(lock, [this] { return FRendering; });
  }
  void HoldRenders() {
    std::lock_guard lock(FMutex);
    Hold = true;
  }
  void Release() {
    std::lock_guard lock(FMutex);
    Hold = false;
    FChanged.notify_all();
  }
  std::vector<std::string> CallsMade() const {
    std::lock_guard lock(FMutex);
    return Calls;
  }
  // Counts log entries that start with "render". It works on a copy and takes no lock itself,
  // because CallsMade locks FMutex, which is not recursive.
  int32_t Renders() const {
    const std::vector<std::string> calls = CallsMade();
    return int32_t(std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("render", 0) == 0; }));
  }

  TDocumentPreview* Preview = nullptr;
  bool Visible = true;
  bool Paints = true;
  int32_t Repaints = 0;

private:
  bool Hold = false;
  mutable std::mutex FMutex;
  std::condition_variable FChanged;
  std::vector<std::string> Calls;
  TSize Size{0, 0};
  bool FRendering = false;
};

class DocumentPreview : public testing::Test {
protected:
  DocumentPreview() {
    // The back pointer has to be set before the worker starts, or a repaint would find no preview
    // to report to.
    Target.Preview = &Preview;
    Preview.Start();
  }
  // Ends the worker while Target and Overlay, which it uses, still exist. After a test that called
  // Stop itself this is a second call, so Stop has to bear being repeated.
  ~DocumentPreview() override { Preview.Stop(); }

  static std::shared_ptr<const IPreviewSnapshot> Snapshot(const std::string& name, bool raises = false) {
    return std::make_shared<TTestSnapshot>(name, raises);
  }
  // At zoom 2 the 800x600 viewport shows 400x300 document pixels. A 2000 wide document on a 200
  // wide preview has scale 0.1, so the box is 40x30 and, moved right by 11, covers {11, 0, 51,
  // 30}.
  static TViewBoxSource Canvas() { return {true, {0, 0, 800, 600}, 0.0f, 0.0f, 2.0f, 2000}; }
  // Until every job added has run.
  void Drain() {
    // Serves main thread work while waiting. Merely blocking here would leave a job that needs the
    // main thread unable to finish.
    TMainThread::ServeUntil([this] { return Preview.Idle(); });
  }
  bool Logged(const char* text) const {
    const std::vector<TLoggedLine> lines = Log.Lines();
    return std::any_of(lines.begin(), lines.end(), [text](const TLoggedLine& l) { return l.Msg.contains(QLatin1String(text)); });
  }

  TLoggerCapture Log;
  TViewBoxOverlay Overlay;
  TTestTarget Target;
  // Declared last because it takes references to Target and Overlay, so it is built after them and
  // destroyed before them. The 200ms bounds the wait for a viewer that doesn't report its paint.
  TDocumentPreview Preview{Target, Overlay, 200ms};
};

TEST_F(DocumentPreview, InitializeSizesRendersAndSetsTheViewBoxOnTheMainThread) {
  Preview.Initialize(Canvas(), Snapshot("a"), {200, 150}, true);
  Drain();
  // The true passed to Initialize adds a show between resize and render. With false, as in the
  // next test, the only show follows the render.
  EXPECT_EQ(Target.CallsMade(),
            (std::vector<std::string>{"resize 200x150", "show invalidated", "render a", "show invalidated"}));
  EXPECT_EQ(Overlay.Area(), (TRect{11, 0, 51, 30}));
  EXPECT_EQ(Target.Repaints, 2);
  EXPECT_EQ(Preview.PendingJobs(), 0);
}

TEST_F(DocumentPreview, InvalidateWithANewSizeInitializesAndWithThePresentOneRendersInPlace) {
  Preview.Invalidate(Canvas(), Snapshot("a"), {200, 150}, false);
  Drain();
  Preview.Invalidate(Canvas(), Snapshot("b"), {200, 150}, false);
  // Without a snapshot there is nothing to render, so this job adds neither a render nor a show to
  // the log.
  Preview.Invalidate(Canvas(), nullptr, {200, 150}, false);
  Drain();
  EXPECT_EQ(Target.CallsMade(), (std::vector<std::string>{"resize 200x150", "render a", "show invalidated",
                                                          "render b", "show invalidated"}));
}

TEST_F(DocumentPreview, AnInvalidateReplacesOnlyTheNextJob) {
  Target.HoldRenders();
  Preview.Initialize(Canvas(), Snapshot("busy"), {200, 150}, false);
  // The busy job must have left the queue before the next calls. Were it still pending, it would
  // be the next job, and the Invalidates behind it would not replace each other.
  Target.WaitRendering();
  Preview.Invalidate(std::nullopt, Snapshot("first"), {200, 150}, false);
  Preview.Invalidate(std::nullopt, Snapshot("second"), {200, 150}, false);
  EXPECT_EQ(Preview.PendingJobs(), 1);
  EXPECT_TRUE(Logged("Replacing next invalidate job"));
  Target.Release();
  Drain();
  // The renders are "busy" and "second".
  EXPECT_EQ(Target.Renders(), 2);
  const std::vector<std::string> calls = Target.CallsMade();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "render first"), 0);

  // Behind another job an Invalidate stays.
  Target.HoldRenders();
  Preview.Initialize(Canvas(), Snapshot("busy again"), {200, 150}, false);
  Target.WaitRendering();
  Preview.Update(Canvas());
  Preview.Invalidate(std::nullopt, Snapshot("third"), {200, 150}, false);
  Preview.Invalidate(std::nullopt, Snapshot("fourth"), {200, 150}, false);
  // The Update is the next job here, so "third" is not replaced by "fourth" and three jobs wait.
  // With the two earlier renders, "busy again", "third" and "fourth" make five.
  EXPECT_EQ(Preview.PendingJobs(), 3);
  Target.Release();
  Drain();
  EXPECT_EQ(Target.Renders(), 5);
}

TEST_F(DocumentPreview, ResetDropsPendingJobsAndWaitsForTheRunningOne) {
  Target.HoldRenders();
  Preview.Initialize(Canvas(), Snapshot("busy"), {200, 150}, false);
  Target.WaitRendering();
  // The lambda lets its own shared_ptr go, so the queued job holds the last reference and an
  // expired weak_ptr shows that the job was freed.
  const std::weak_ptr<const IPreviewSnapshot> pending = [&] {
    auto snapshot = Snapshot("pending");
    Preview.Invalidate(std::nullopt, snapshot, {200, 150}, false);
    return std::weak_ptr<const IPreviewSnapshot>(snapshot);
  }();
  // Reset blocks this thread until the held render ends, so another thread must release it. The
  // delay gives Reset time to drop the pending job first.
  std::jthread release([this] {
    std::this_thread::sleep_for(50ms);
    Target.Release();
  });
  Preview.Reset();
  EXPECT_TRUE(pending.expired());
  EXPECT_EQ(Target.Renders(), 1);
  // The running job ended with its handshake.
  EXPECT_EQ(Target.Repaints, 1);
}

TEST_F(DocumentPreview, UpdateRepaintsOnlyWhenTheViewBoxMoved) {
  Preview.Initialize(Canvas(), nullptr, {200, 150}, false);
  Drain();
  const int32_t repaints = Target.Repaints;
  Preview.Update(Canvas());
  Drain();
  EXPECT_EQ(Target.Repaints, repaints);
  TViewBoxSource scrolled = Canvas();
  // Scrolling by 400 at zoom 2 is 200 document pixels, or 20 on the preview, so the box moves from
  // 11..51 to 31..71. The empty Update after it keeps that box and adds no repaint.
  scrolled.OffsetHorz = -400.0f;
  Preview.Update(scrolled);
  Preview.Update(std::nullopt);
  Drain();
  EXPECT_EQ(Target.Repaints, repaints + 1);
  EXPECT_EQ(Overlay.Area(), (TRect{31, 0, 71, 30}));
}

TEST_F(DocumentPreview, AHiddenViewerIsNotWaitedForAndASilentOneTimesOut) {
  Target.Visible = false;
  Preview.Initialize(Canvas(), Snapshot("a"), {200, 150}, false);
  Drain();
  EXPECT_TRUE(Logged("Cannot repaint ImageViewer, skipping"));
  EXPECT_EQ(Target.Repaints, 0);
  Target.Visible = true;
  // The viewer can repaint but won't report it, so Drain returns only once the 200ms wait has run
  // out.
  Target.Paints = false;
  Preview.Invalidate(std::nullopt, Snapshot("b"), {200, 150}, false);
  Drain();
  EXPECT_TRUE(Logged("ImageViewer was not repainted"));
}

// The three jobs run in order: the first throws, the second is refused by ResizePreview and never
// renders, and the third must still render and show.
TEST_F(DocumentPreview, AFailedJobOrAnEmptySizeLeavesTheWorkerServing) {
  Preview.Initialize(Canvas(), Snapshot("bad", true), {200, 150}, false);
  Preview.Initialize(Canvas(), Snapshot("empty"), {0, 0}, false);
  Preview.Invalidate(std::nullopt, Snapshot("good"), {200, 150}, false);
  Drain();
  const std::vector<std::string> calls = Target.CallsMade();
  EXPECT_EQ(calls.back(), "show invalidated");
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "render good"), 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "render empty"), 0);
  EXPECT_TRUE(Logged("Preview job failed"));
}

TEST_F(DocumentPreview, ClearEmptiesThePreviewAndTheViewBox) {
  Preview.Initialize(Canvas(), Snapshot("a"), {200, 150}, false);
  Preview.Clear();
  Drain();
  const auto calls = Target.CallsMade();
  // Guards the unsigned subtraction below, which would wrap with fewer than two calls.
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[calls.size() - 2], "clear");
  EXPECT_EQ(calls.back(), "show");
  EXPECT_EQ(Overlay.Area(), TRect{});
  EXPECT_EQ(Target.PreviewSize(), (TSize{0, 0}));
}

TEST_F(DocumentPreview, StopFreesPendingJobsAndEndsTheWorker) {
  Target.HoldRenders();
  Preview.Initialize(Canvas(), Snapshot("busy"), {200, 150}, false);
  Target.WaitRendering();
  // Declared outside the block so that it outlives the local shared_ptr; after the block only the
  // queued job keeps the snapshot alive.
  std::weak_ptr<const IPreviewSnapshot> pending;
  {
    auto snapshot = Snapshot("pending");
    pending = snapshot;
    Preview.Invalidate(std::nullopt, snapshot, {200, 150}, false);
  }
  std::jthread release([this] {
    std::this_thread::sleep_for(50ms);
    Target.Release();
  });
  Preview.Stop();
  EXPECT_TRUE(pending.expired());
  EXPECT_EQ(Target.Renders(), 1);
}

TEST_F(DocumentPreview, ViewBoxSettingsDefaultToAThickBlueBox) {
  EXPECT_EQ(Preview.ViewBoxLineWidth(), TViewBoxOverlayLineWidth::Thick);
  // The initializers run blue, green, red, so this is mostly blue and {0, 0, 255} below is red.
  // The overlay's colour has an alpha as well, which the setter fills with 255.
  EXPECT_EQ(Preview.ViewBoxLineColor(), (TColorRGB8{255, 84, 74}));
  Preview.SetViewBoxLineWidth(TViewBoxOverlayLineWidth::Thin);
  EXPECT_EQ(Overlay.LineWidth, TViewBoxOverlayLineWidth::Thin);
  Preview.SetViewBoxLineColor({0, 0, 255});
  EXPECT_EQ(Overlay.LineColor, (TColorRGBA8{0, 0, 255, 255}));
  EXPECT_EQ(Preview.ViewBoxLineColor(), (TColorRGB8{0, 0, 255}));
}

} // namespace DocumentPreviewTests
