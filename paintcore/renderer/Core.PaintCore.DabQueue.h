#pragma once
// Paints a stroke's large dabs on helpers while the stroke's thread prepares the next ones.
// The layer's rows are cut into blocks of fixed height, and the blocks into Lanes lanes: block
// j runs in lane j mod Lanes. Each lane keeps the passes that cover it in the order they were
// posted, and one thread at a time runs a lane's blocks of its passes in that order. A block
// of a pass therefore runs after the same block of every pass posted before it, so each layer
// row sees the dabs in their order, as on one thread; any free thread takes any lane that has
// work, so the helpers share the rows where the stroke dwells, and one lane may be several
// passes ahead of another.
//
// The posting thread prepares the next pass while helpers run; it waits only when Capacity
// passes are in flight, or when it settles the queue, and meanwhile runs lanes itself. A
// helper the engine's pool has not started yet (or that left for want of work) therefore
// never stalls the queue.
//
// Helpers are pool tasks that stay awake between passes (as the band crew's do) and leave
// when no pass came for a while; the next post calls them again.

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

class TPaintCoreDabQueue {
public:
  // Passes in flight at most: Post waits for the oldest to complete past it. A stroke dwells
  // on a few blocks of rows for many dabs, and the lanes under it fall behind the others for
  // a while: 64 passes let the other lanes run ahead. A reader that waits meanwhile waits for
  // at most these.
  static constexpr int32_t Capacity = 64;
  // Lanes of blocks: blocks j and j + Lanes run in one lane, one after the other.
  static constexpr int32_t Lanes = 64;
  // Members a queue runs with at most.
  static constexpr int32_t MostMembers = 64;

  // Runs one block of a pass: member (0 .. members of the post) is the thread that runs it,
  // one of the helpers or, with the number members, the posting thread while it waits; a
  // member never runs two bodies at once, so that it may keep scratch memory between blocks.
  // A body may wait for work another body has begun, never for a block not yet begun.
  using TBody = std::function<void(int32_t member, int64_t block)>;
  // Runs once every block of a pass has run, on the thread that ran its last lane (the posting
  // thread for a pass without blocks); must not throw.
  using TDone = std::function<void()>;

  // onBusy runs on the posting thread, before the pass is published, when a post finds no
  // pass in flight (and after the last onIdle returned); onIdle runs on the thread that
  // completes the last pass in flight, after that pass's done. Between the two the passes in
  // flight hold what onBusy took (the pixels write lock): onIdle may run on any thread.
  TPaintCoreDabQueue(std::function<void()> onBusy, std::function<void()> onIdle);
  // Settles (an error left is dropped) and sends the helpers away.
  ~TPaintCoreDabQueue();
  TPaintCoreDabQueue(const TPaintCoreDabQueue&) = delete;
  TPaintCoreDabQueue& operator=(const TPaintCoreDabQueue&) = delete;

  // The members a queue runs with under the engine's pool as it is limited now: the pool's
  // threads less the posting thread, or 0 where that leaves none (the caller then paints its
  // dabs as before). One helper pays already: the posting thread paints too while it waits.
  static int32_t Members();

  // Posts a pass over blocks first .. last (inclusive, any sign) for members helpers: body
  // runs once for each block, then done; the caller keeps scratch for members + 1 runners.
  // Once a body raised, no body runs until that error is reported; the passes still
  // complete, each with its done. A pass with other members than the passes in flight waits
  // for them to complete. Waits while the pass Capacity passes before this one is in flight.
  // When a body of an earlier pass raised and that error was not reported yet, nothing is
  // posted and the error is raised here (once), when the passes in flight have completed.
  void Post(int64_t first, int64_t last, int32_t members, TBody body, TDone done);
  // Waits, as Post would, until the ring's slot of the next post is free, and answers its
  // number (0 .. Capacity - 1): whatever the caller keeps for the pass in that slot's place
  // is no longer used by an earlier pass.
  int32_t Reserve();
  // Waits until no pass is in flight and onIdle returned, then raises the first error a body
  // raised since the last report, if any (once).
  void Settle();
  // Passes posted and not yet complete.
  int32_t InFlight() const;
  // Whether Settle would return at once without raising: no pass in flight, the last onIdle
  // returned and no body's error waits to be reported. On the posting thread; cheap enough to
  // ask before every dab.
  bool Settled() const;
  // Settles, dropping an error left, and sends the helpers away: at the end of a stroke.
  void Disband() noexcept;

  struct TState;

private:
  // Calls a helper for each of the members that has none.
  void Launch(int32_t members);

  std::shared_ptr<TState> FState;
  // The helpers' own threads where the engine's loops run on std::thread workers.
  std::vector<std::thread> FThreads;
};
