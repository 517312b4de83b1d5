#pragma once
// Orders the changes a painting thread makes to layer pixels against the threads that read
// layers meanwhile: the canvas view rendering its projection, and the layer copies taken for
// a rebuild in the background. Tile locks only keep a tile's memory in place; they do not
// keep a reader from seeing a dab half written, nor a writer from changing a tile a reader
// is composing.
//
// A painter holds it alone for one dab at a time, a reader shares it for one tile or one
// copy, so neither waits for more than that, and the view never waits for a whole stroke.
// It is process-wide, as the painting lock is: one stroke paints at a time.
//
// Lock order: outside every engine spin lock. Whoever holds it must not wait for the main
// thread, which may be waiting for it to render.

#include <mutex>
#include <shared_mutex>

// What holds the lock for one dab's writes.
using TZTKPixelsWriteHold = std::unique_lock<std::shared_mutex>;

class TZTKPixelsLock {
public:
  // One dab's writes (or one change of a layer's size or impasto) on the painting thread.
  [[nodiscard]] static TZTKPixelsWriteHold Write();
  // One render of a projection tile, or one copy of a document's layers.
  [[nodiscard]] static std::shared_lock<std::shared_mutex> Read();

private:
  static std::shared_mutex& Mutex();
};
