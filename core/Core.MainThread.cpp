#include "core/Core.MainThread.h"

#include <QtGlobal>

#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace {

// Static initialisation runs on the thread that starts the program.
const std::thread::id MainThreadId = std::this_thread::get_id();

struct TCallQueue {
  std::mutex Mutex;
  std::deque<TMainThread::TProc> Calls;
  // Notified on every post and every WakeServing, for a main thread in ServeUntil.
  std::condition_variable Posted;
  TMainThread::TWakeUp WakeUp;
  TMainThread::TErrorHandler ErrorHandler;
};

// Never destroyed: services that outlive the main block (a container released by the exit
// handlers, a thread joined in a destructor) still reach it.
TCallQueue& CallQueue() {
  static TCallQueue* const queue = new TCallQueue;
  return *queue;
}

void ReportQueuedFailure(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    qCritical("Queued main-thread call failed: %s", e.what());
  } catch (...) {
    qCritical("Queued main-thread call failed");
  }
}

void Post(TMainThread::TProc proc) {
  TCallQueue& queue = CallQueue();
  TMainThread::TWakeUp wakeUp;
  {
    std::lock_guard lock(queue.Mutex);
    queue.Calls.push_back(std::move(proc));
    wakeUp = queue.WakeUp;
  }
  queue.Posted.notify_all();
  if (wakeUp) {
    wakeUp();
  }
}

}  // namespace

bool TMainThread::IsMainThread() {
  return std::this_thread::get_id() == MainThreadId;
}

void TMainThread::Synchronize(TProc proc) {
  if (IsMainThread()) {
    proc();
    return;
  }
  auto task = std::make_shared<std::packaged_task<void()>>(std::move(proc));
  std::future<void> done = task->get_future();
  Post([task] { (*task)(); });
  done.get();
}

void TMainThread::Queue(TProc proc) {
  Post(std::move(proc));
}

bool TMainThread::CheckSynchronize() {
  if (!IsMainThread()) {
    return false;
  }
  TCallQueue& queue = CallQueue();
  TErrorHandler onError;
  std::size_t pending = 0;
  {
    std::lock_guard lock(queue.Mutex);
    pending = queue.Calls.size();
    onError = queue.ErrorHandler;
  }
  // One call at a time: a call that runs a modal loop serves the calls behind it from there.
  std::size_t ran = 0;
  for (; ran < pending; ++ran) {
    TProc call;
    {
      std::lock_guard lock(queue.Mutex);
      if (queue.Calls.empty())
        break;
      call = std::move(queue.Calls.front());
      queue.Calls.pop_front();
    }
    // A synchronised call keeps its exception for its caller; only queued calls raise here.
    try {
      call();
    } catch (...) {
      if (onError) {
        onError(std::current_exception());
      } else {
        ReportQueuedFailure(std::current_exception());
      }
    }
  }
  return ran > 0;
}

void TMainThread::ServeUntil(const std::function<bool()>& finished) {
  TCallQueue& queue = CallQueue();
  const bool serving = IsMainThread();
  for (;;) {
    if (serving) {
      CheckSynchronize();
    }
    std::unique_lock lock(queue.Mutex);
    // Asked under the queue's lock, which WakeServing takes before it notifies: a wake-up
    // between the question and the sleep is not lost.
    queue.Posted.wait(lock, [&] { return (serving && !queue.Calls.empty()) || finished(); });
    if (!serving || queue.Calls.empty()) {
      return;
    }
  }
}

void TMainThread::WakeServing() {
  TCallQueue& queue = CallQueue();
  {
    std::lock_guard lock(queue.Mutex);
  }
  queue.Posted.notify_all();
}

std::size_t TMainThread::PendingCount() {
  TCallQueue& queue = CallQueue();
  std::lock_guard lock(queue.Mutex);
  return queue.Calls.size();
}

void TMainThread::SetWakeUp(TWakeUp wakeUp) {
  TCallQueue& queue = CallQueue();
  std::lock_guard lock(queue.Mutex);
  queue.WakeUp = std::move(wakeUp);
}

void TMainThread::SetErrorHandler(TErrorHandler handler) {
  TCallQueue& queue = CallQueue();
  std::lock_guard lock(queue.Mutex);
  queue.ErrorHandler = std::move(handler);
}
