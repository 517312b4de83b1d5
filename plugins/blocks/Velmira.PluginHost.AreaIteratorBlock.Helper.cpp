/*
 * Walks the pixels of a document clip by clip and hands each clip to a plug-in's callback. Iterate
 * sets the order: the progress window opens, the undo data is recorded, the bitmap to read from is
 * prepared, and Walk then runs the callbacks, on several workers if asked. The callback wrapper
 * shares one failure flag among the workers, and an error travels back through Walk to the caller
 * while the window's destructor hides the progress on the way out.
 */
#include "plugins/blocks/Velmira.PluginHost.AreaIteratorBlock.Helper.h"

#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"
#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "document/Core.DocumentData.Renderer.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "document/Core.Layer.Iterator.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/composite/ZTK.Buffer.h"
#include "plugins/Velmira.PluginHost.FPUGuard.h"
#include "plugins/Velmira.PluginHost.Session.h"
#include "plugins/Velmira.PluginHost.Undo.h"
#include "plugins/blocks/Velmira.PluginHost.DataAccessBlock.Helper.h"
#include "plugins/blocks/Velmira.PluginHost.HostBlock.Helper.h"

#include <atomic>
#include <thread>

namespace {

using M = TBitmapIteratorProcessMode;

// Walks reading from the image or the undo state count as colour walks too, so they record colour
// undo data and fall back to the layer's own pixels when Source gives null.
constexpr uint32_t ColorPixels = PLUGIN_ITERATE_COLOR | PLUGIN_ITERATE_FROM_IMAGE | PLUGIN_ITERATE_FROM_UNDO;

// A small number per thread for the thread record: stable for the thread's life and never
// given to another thread of the process.
uint32_t IteratorThreadNumber() {
  // Relaxed order is enough, since only the uniqueness of the number matters. The first thread to
  // ask gets 1, the next 2.
  static std::atomic<uint32_t> next{0};
  thread_local const uint32_t number = next.fetch_add(1, std::memory_order_relaxed) + 1;
  return number;
}

// Calls the plug-in's callback for one clip, with the plug-in's floating-point state. Once a
// callback has failed no further callback runs: every later clip raises before it is written.
class TClipCall {
public:
  TClipCall(TIteratorFunction func, void* data, uint32_t options)
      : FFunc(func), FData(data), FThreadRecord((options & PLUGIN_ITERATE_THREAD_RECORD) != 0) {}

  void operator()(const TRect& clip, TZTKBuffer& buffer) const {
    // Stops clips that have not started; callbacks already running on other workers are not
    // interrupted.
    if (FFailed.load(std::memory_order_acquire))
      throw EVelmiraError(QStringLiteral("The walk was cancelled"));
    // Lives on this call's stack, so parallel callbacks never share a record, and a plug-in may
    // use its address only until the callback returns.
    TPluginIteratorThread record{FData, IteratorThreadNumber()};
    void* d = FThreadRecord ? &record : FData;
    try {
      // Made anew for each clip because floating-point state belongs to the thread and clips may
      // run on different workers. It is destroyed before either handler below runs.
      TPluginFPUGuard guard;
      guard.MaskFPUExceptions();
      FFunc(TPluginRect{clip.Left, clip.Top, clip.Right, clip.Bottom}, buffer.Bits(), int32_t(buffer.ColorFormat()),
            d);
    } catch (const std::exception& e) {
      FFailed.store(true, std::memory_order_release);
      throw EVelmiraError(QStringLiteral("The callback failed: %1").arg(QString::fromUtf8(e.what())));
    } catch (...) {
      FFailed.store(true, std::memory_order_release);
      throw EVelmiraError(QStringLiteral("The callback failed"));
    }
  }

private:
  TIteratorFunction FFunc;
  void* FData;
  bool FThreadRecord;
  // Mutable because the workers share one const wrapper, and atomic because they read and set the
  // flag concurrently.
  mutable std::atomic<bool> FFailed{false};
};

// Runs work and returns when it is done. On the main thread the work runs on a thread of its
// own while the main thread carries out the calls handed to it, so that callbacks on the
// pool's workers may reach the user interface.
void RunServingMainThread(bool parallel, const std::function<void()>& work) {
  // A walk on one thread needs no serving: started on the main thread, its callbacks run there
  // already. Off the main thread there is nothing to serve from here.
  if (!parallel || !TMainThread::IsMainThread()) {
    work();
    return;
  }
  std::atomic<bool> done{false};
  std::exception_ptr error;
  std::thread runner([&] {
    try {
      work();
    } catch (...) {
      // An exception leaving a thread's function would end the process, so it is kept and rethrown
      // on the calling thread.
      error = std::current_exception();
    }
    // Set before the wake: a main thread woken first could find the flag still false and go back
    // to sleep.
    done.store(true, std::memory_order_release);
    TMainThread::WakeServing();
  });
  // Asleep until a worker hands over a call or the work ends: a main thread that woke to
  // look every millisecond took the time of the workers on a busy machine.
  TMainThread::ServeUntil([&] { return done.load(std::memory_order_acquire); });
  // The join orders the runner's write to the error before the read below, and keeps the locals it
  // captured by reference alive until it ends.
  runner.join();
  if (error)
    std::rethrow_exception(error);
}

}  // namespace

// Shows the progress window for one walk unless asked not to, forwards every new percentage
// to it without making a worker wait for the main thread, and hides it on every path.
class TPluginAreaIteratorBlockHelper::TProgressWindow {
public:
  TProgressWindow(TPluginAreaIteratorBlockHelper& owner, uint32_t options)
      : FOwner(owner), FLive(std::make_shared<std::atomic<bool>>(true)) {
    // The handler is cleared here as well, so a walk without a window reports its percentages
    // nowhere.
    if (options & PLUGIN_ITERATE_NO_PROGRESS || !owner.FProgress) {
      owner.FIteratorProgress.OnPercentChanged = nullptr;
      return;
    }
    std::shared_ptr<IProgress> progress = owner.FProgress;
    // The handler captures shared pointers and not this object, because a queued update may run
    // after the window object is gone.
    std::shared_ptr<std::atomic<bool>> live = FLive;
    owner.FIteratorProgress.OnPercentChanged = [progress, live](uint8_t percent) {
      if (TMainThread::IsMainThread()) {
        progress->Update(percent);
        return;
      }
      TMainThread::Queue([progress, live, percent] {
        // Drops a percentage that was queued during the walk but is carried out after it ended.
        if (live->load(std::memory_order_acquire))
          progress->Update(percent);
      });
    };
    const QString text = owner.FHostHelper ? owner.FHostHelper->GetProgressText() : QString();
    progress->Show(text, 100);
  }

  ~TProgressWindow() {
    // Comes before hiding, so that an update still in the queue does not touch the progress again.
    FLive->store(false, std::memory_order_release);
    FOwner.FIteratorProgress.OnPercentChanged = nullptr;
    // An exception leaving a destructor would end the process, so a failure to hide is logged
    // instead.
    try {
      if (FOwner.FProgress && FOwner.FProgress->Visible())
        FOwner.FProgress->Hide();
    } catch (const std::exception& e) {
      TLog<TPluginAreaIteratorBlockHelper>::Warning(e, "Hide");
    }
  }

private:
  TPluginAreaIteratorBlockHelper& FOwner;
  std::shared_ptr<std::atomic<bool>> FLive;
};

IPluginAreaIteratorBlockHelper::~IPluginAreaIteratorBlockHelper() = default;

TPluginAreaIteratorBlockHelper::TPluginAreaIteratorBlockHelper(
    std::shared_ptr<IPluginHostUndo> undo, std::shared_ptr<IPluginHostSession> session,
    std::shared_ptr<IProgress> progress, std::shared_ptr<IPluginHostBlockHelper> hostHelper,
    std::shared_ptr<ICheck> check, std::shared_ptr<IPluginDataAccessBlockHelper> dataHelper)
    : FUndo(std::move(undo)),
      FSession(std::move(session)),
      FProgress(std::move(progress)),
      FHostHelper(std::move(hostHelper)),
      FCheck(std::move(check)),
      FDataHelper(std::move(dataHelper)) {}

TPluginAreaIteratorBlockHelper::~TPluginAreaIteratorBlockHelper() = default;

// Walk sets the total through Init but does not step; the count advances when this is called.
void TPluginAreaIteratorBlockHelper::StepProgress() {
  FIteratorProgress.Step();
}

void TPluginAreaIteratorBlockHelper::RecordUndo(TDocumentData& document, int32_t layerIndex, uint32_t options) {
  if (options & PLUGIN_ITERATE_NO_UNDO)
    return;
  // An index of -1 names no layer: no pixel data is recorded and no LayerChanged detail added, yet
  // the undo is still told of the change below.
  TPixelLayer* layer = layerIndex != -1 ? document.Layer().GetLayer(layerIndex) : nullptr;
  if (FUndo && FUndo->GetItem() && layer && FDataHelper) {
    // Called for its effect of taking the undo data; the result is not needed here.
    if (options & ColorPixels)
      FDataHelper->GetUndoData(layer, TPixelDataItemContent::Pixel);
    if (options & PLUGIN_ITERATE_IMPASTO && layer->HasImpasto())
      FDataHelper->GetUndoData(layer, TPixelDataItemContent::Impasto);
    if (FSession)
      FSession->AddDetail(TPluginHostApplyDetail::LayerChanged);
  }
  if (FUndo)
    FUndo->Changed();
}

std::unique_ptr<TZTKBitmap> TPluginAreaIteratorBlockHelper::Source(TDocumentData& document, int32_t layerIndex,
                                                                   uint32_t options) {
  if (layerIndex == -1)
    return nullptr;
  // Tested first, so the rendered image wins when both the image and the undo option are set.
  if (options & PLUGIN_ITERATE_FROM_IMAGE) {
    const TZTKColorFormat format =
        document.Mode() == TZTKColorMode::RGB16 ? TZTKColorFormat::RGBA16 : TZTKColorFormat::RGBA8;
    // Widened before multiplying: 30000 x 30000 pixels of 4 bytes are 3,600,000,000 bytes, beyond
    // a 32-bit int. Without a check service the render is refused, just as when memory is short.
    const int64_t bytes = int64_t(document.Width()) * document.Height() * ZTKBytesPerPixel[std::size_t(format)];
    if (!FCheck || !FCheck->IsMemoryOk(TCheckMemory::Virtual, bytes))
      throw EVelmiraError(QStringLiteral("No memory to render the document for reading"));
    auto bitmap = std::make_unique<TZTKBitmap>();
    bitmap->SetSize(document.Width(), document.Height(), format);
    if (format == TZTKColorFormat::RGBA16)
      TZTKBitmapHelper(*bitmap).Clear(TColorRGBA16{0, 0, 0, 0});
    else
      TZTKBitmapHelper(*bitmap).Clear(TColorRGBA8{0, 0, 0, 0});
    TDocumentDataRenderer(document).RenderTo(*bitmap, TRenderOptions::NoImpasto, 255);
    return bitmap;
  }
  if (options & PLUGIN_ITERATE_FROM_UNDO && FDataHelper)
    return FDataHelper->GetUndoBitmap(document.Layer().GetLayer(layerIndex), TPixelDataItemContent::Pixel, false);
  // Null tells Walk to read the layer's own data.
  return nullptr;
}

void TPluginAreaIteratorBlockHelper::Walk(TDocumentData& document, int32_t layerIndex, bool applySelection,
                                          uint32_t options, TZTKBitmap* source, TIteratorFunction func, void* data) {
  const TZTKParallelMode mode =
      options & PLUGIN_ITERATE_PARALLEL ? TZTKParallelMode::MultiThreaded : TZTKParallelMode::SingleThreaded;
  TBitmapIteratorProcessModes modes{M::Read, M::Write};
  // Each option removes one mode independently, so both together leave the set empty.
  if (options & PLUGIN_ITERATE_NO_READ)
    modes.Exclude(M::Read);
  if (options & PLUGIN_ITERATE_NO_WRITE)
    modes.Exclude(M::Write);
  // One wrapper serves the whole walk, so a failure on one worker is seen by all. The procedure
  // holds it by reference, which works because the walk ends before this method returns.
  const TClipCall call(func, data, options);
  const TBitmapIteratorProcedure proc = [&call](const TRect& clip, TZTKBuffer& buffer) { call(clip, buffer); };
  TLayerIterator iterator(document, layerIndex);
  const auto blend = TBitmapIteratorMergeMode::Blend;
  RunServingMainThread(mode == TZTKParallelMode::MultiThreaded, [&] {
    // A separate source stands in for colour pixels, so this branch walks Pixel alone, even if the
    // impasto option is set too.
    if (source) {
      // The total comes from the same sources and selection setting as the walk, and must be set
      // before the first clip can step it.
      FIteratorProgress.Init(iterator.Clips({TLayerIteratorSource::Pixel}, applySelection));
      if (applySelection)
        iterator.Process(*source, TLayerIteratorSource::Pixel, mode, modes, blend, proc);
      else
        iterator.Process(*source, TLayerIteratorSource::Pixel, mode, modes, proc);
      return;
    }
    TLayerIteratorSources sources;
    if (options & ColorPixels)
      sources.Include(TLayerIteratorSource::Pixel);
    if (options & PLUGIN_ITERATE_IMPASTO)
      sources.Include(TLayerIteratorSource::Impasto);
    FIteratorProgress.Init(iterator.Clips(sources, applySelection));
    if (applySelection)
      iterator.Process(sources, mode, modes, blend, proc);
    else
      iterator.Process(sources, mode, modes, proc);
  });
}

void TPluginAreaIteratorBlockHelper::Iterate(TDocumentData& document, int32_t layerIndex, bool applySelection,
                                             uint32_t options, TIteratorFunction func, void* data) {
  // Declared first, so it is destroyed last: the progress is hidden after the source bitmap is
  // freed, also when a later step throws.
  const TProgressWindow window(*this, options);
  // Must precede the walk, whose callbacks may overwrite the pixels that undo has to bring back.
  RecordUndo(document, layerIndex, options);
  const std::unique_ptr<TZTKBitmap> source = Source(document, layerIndex, options);
  Walk(document, layerIndex, applySelection, options, source.get(), func, data);
  // Reached only when the walk did not throw, so a failed walk does not report the selection as
  // applied.
  if (FSession && FSession->GetOptions().Contains(TPluginHostApplyOption::ApplySelection))
    FSession->AddDetail(TPluginHostApplyDetail::SelectionApplied);
}
