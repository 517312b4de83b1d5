#pragma once
// The one queue of calls that other threads hand to the main thread. A worker posts a call
// (Queue) or posts it and waits until it has run (Synchronize); the main thread runs the
// pending calls in CheckSynchronize, from its event loop or while it waits for a worker.
// The program connects the wake-up hook to its event loop; tests drain the queue themselves.

#include <cstddef>
#include <exception>
#include <functional>

class TMainThread {
public:
  using TProc = std::function<void()>;
  // Called on the posting thread after every post; must not block.
  using TWakeUp = std::function<void()>;
  // Receives the exception of a queued call, which has no caller to return to.
  using TErrorHandler = std::function<void(std::exception_ptr error)>;

  // Whether the calling thread is the one that started the program.
  static bool IsMainThread();

  // Runs proc on the main thread and returns when it has run; an exception it raises is
  // raised again here. On the main thread proc runs at once.
  static void Synchronize(TProc proc);
  // Runs read on the main thread, waits for it and returns what it returned.
  template <class TResult, class TRead>
  static TResult SynchronizeResult(TRead&& read) {
    TResult result{};
    Synchronize([&] { result = read(); });
    return result;
  }
  // Posts proc to run on the main thread at its next CheckSynchronize and returns at once.
  static void Queue(TProc proc);
  // Runs, one at a time and in posting order, at most as many calls as were pending when it
  // started; calls they post wait for the next round, and a call that runs a modal loop leaves
  // the rest to the rounds served from that loop. Answers whether any call ran. Does nothing on
  // another thread.
  static bool CheckSynchronize();
  static std::size_t PendingCount();
  // On the main thread: runs the calls handed to it until finished answers true, asleep
  // between them until a call is posted or WakeServing is called, so that waiting for a worker
  // costs the main thread nothing while no call comes. finished is asked again after every
  // post and every WakeServing, under the queue's lock, so it must neither post nor wait; a
  // thread that makes it true calls WakeServing afterwards. On another thread it only waits
  // for finished.
  static void ServeUntil(const std::function<bool()>& finished);
  static void WakeServing();

  // Installs the wake-up hook (an empty one removes it).
  static void SetWakeUp(TWakeUp wakeUp);
  // Installs the handler of failed queued calls; an empty one restores the default, which
  // writes the failure to the Qt message log.
  static void SetErrorHandler(TErrorHandler handler);
};
