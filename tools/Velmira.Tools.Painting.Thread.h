#pragma once
// A thread of the painting tools that the main thread can wait for safely: the thread may
// itself be waiting for a synchronised call on the main thread, so the main thread keeps
// running those calls while it waits.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class TPaintingToolThread {
public:
  // Starts body at once.
  explicit TPaintingToolThread(std::function<void()> body);
  // Joins.
  ~TPaintingToolThread();
  TPaintingToolThread(const TPaintingToolThread&) = delete;
  TPaintingToolThread& operator=(const TPaintingToolThread&) = delete;

  // Waits until the body has returned; on the main thread the pending synchronised calls run
  // meanwhile. Idempotent; the thread itself must not call it.
  void Join();

private:
  std::mutex FMutex;
  std::condition_variable FDone;
  bool FFinished = false;
  std::thread FThread;
};
