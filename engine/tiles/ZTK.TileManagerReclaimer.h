#pragma once
// Gives tile managers that nobody needs any more back on a thread of its own, so that an
// operation that drops many large bitmaps at once (merging and flattening layers) returns
// without waiting while their tiles are detached and freed. The managers must not need
// anything outside themselves: a manager's fill routine and user data live as long as it
// does. Whoever must see the tiles gone first calls WaitUntilIdle: the memory manager before
// it frees the cache, and anyone that counts tiles or memory.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

class TZTKTileManager;

class TZTKTileManagerReclaimer {
public:
  // The one reclaimer of the process; its thread starts with the first release. Never
  // destroyed, so that the memory manager can wait for it whenever it is freed at exit. A
  // child forked after the first release has no thread to release with, nor a usable lock.
  static TZTKTileManagerReclaimer& Instance();
  TZTKTileManagerReclaimer(const TZTKTileManagerReclaimer&) = delete;
  TZTKTileManagerReclaimer& operator=(const TZTKTileManagerReclaimer&) = delete;

  // Takes over the references; a manager that nobody else holds is destroyed on the
  // reclaimer's thread, one held elsewhere lives on with its other holders. Should the thread
  // not start or the queue not grow, the references are given back here. Never raises.
  void Release(std::vector<std::shared_ptr<TZTKTileManager>> managers) noexcept;
  // Returns once every manager released before the call has been given back.
  void WaitUntilIdle();

private:
  TZTKTileManagerReclaimer() = default;
  void Run();

  std::mutex FLock;
  std::condition_variable FChanged;
  std::vector<std::shared_ptr<TZTKTileManager>> FQueue;
  // Managers taken from the queue and not yet given back.
  bool FBusy = false;
  bool FStarted = false;
};
