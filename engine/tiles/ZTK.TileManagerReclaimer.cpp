#include "engine/tiles/ZTK.TileManagerReclaimer.h"

#include "engine/tiles/ZTK.TileManager.h"

#include <new>
#include <system_error>
#include <thread>
#include <utility>

TZTKTileManagerReclaimer& TZTKTileManagerReclaimer::Instance() {
  static auto* const reclaimer = new TZTKTileManagerReclaimer;
  return *reclaimer;
}

void TZTKTileManagerReclaimer::Release(std::vector<std::shared_ptr<TZTKTileManager>> managers) noexcept {
  if (managers.empty()) {
    return;
  }
  {
    const std::lock_guard lock(FLock);
    if (!FStarted) {
      try {
        // Waits for work for the rest of the process; the reclaimer is never destroyed.
        std::thread(&TZTKTileManagerReclaimer::Run, this).detach();
        FStarted = true;
      } catch (const std::system_error&) {
      }
    }
    if (FStarted) {
      try {
        FQueue.insert(FQueue.end(), std::make_move_iterator(managers.begin()),
                      std::make_move_iterator(managers.end()));
      } catch (const std::bad_alloc&) {
        // Not queued, none of them: given back below.
      }
    }
  }
  // Without a thread or room in the queue the managers are given back here, as the caller
  // would have.
  managers.clear();
  FChanged.notify_all();
}

void TZTKTileManagerReclaimer::WaitUntilIdle() {
  std::unique_lock lock(FLock);
  FChanged.wait(lock, [this] { return FQueue.empty() && !FBusy; });
}

void TZTKTileManagerReclaimer::Run() {
  std::unique_lock lock(FLock);
  for (;;) {
    FChanged.wait(lock, [this] { return !FQueue.empty(); });
    std::vector<std::shared_ptr<TZTKTileManager>> taken = std::exchange(FQueue, {});
    FBusy = true;
    lock.unlock();
    // A manager's destructor never raises: it logs what fails.
    taken.clear();
    lock.lock();
    FBusy = false;
    FChanged.notify_all();
  }
}
