#include "core/Core.MainThread.h"

#include <QtGlobal>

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
  TMainThread::TWakeUp WakeUp;
  TMainThread::TErrorHandler ErrorHandler;
};

TCallQueue& CallQueue() {
  static TCallQueue queue;
  return queue;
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
  std::deque<TProc> calls;
  TErrorHandler onError;
  {
    std::lock_guard lock(queue.Mutex);
    calls.swap(queue.Calls);
    onError = queue.ErrorHandler;
  }
  for (TProc& call : calls) {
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
  return !calls.empty();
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
