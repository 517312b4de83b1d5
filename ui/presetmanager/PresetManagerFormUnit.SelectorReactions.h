#pragma once
// How a selector frame follows its library: the library's messages may come on any thread,
// while the frame's lists live on the main thread. Each message becomes a reaction posted
// here; the reactions run on the main thread in the order the messages came, in one batch per
// turn of the event loop. A worker never waits for the main thread (which may itself be
// waiting for that worker), and reactions still pending when the frame goes are dropped.
//
// Rebuilds that only add or reorder entries merge: a run of them in one batch rebuilds the
// list once, since the rebuild reads the library as it is when it runs. Reactions that depend
// on the list as it was (a deletion selects the entry before the former selection) stay one
// each and keep a later rebuild from merging into an earlier one.

#include <QUuid>

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class TSelectorReactions : public std::enable_shared_from_this<TSelectorReactions> {
public:
  using TReaction = std::function<void()>;
  // How a reaction orders against the others.
  enum class TOrder {
    // Runs where it came; later rebuilds may still merge into earlier ones across it.
    Plain,
    // Runs where it came; no rebuild merges across it.
    Barrier,
  };

  static std::shared_ptr<TSelectorReactions> Create();

  void Post(TReaction reaction, TOrder order = TOrder::Plain);
  // A rebuild of the list `list` (for the entries of `scope`, when the rebuild depends on one):
  // dropped when one of the same list and scope is pending and no barrier came after it.
  void PostRebuild(int list, TReaction reaction, const QUuid& scope = QUuid());
  // The frame is going: pending reactions are dropped and later posts ignored. Main thread.
  void Close();
  // Runs the pending reactions in order; a reaction that raises is dropped and the rest run.
  // Main thread; the posts call it through the main-thread queue.
  void Run();
  std::size_t PendingCount() const;

private:
  struct TEntry {
    TReaction Reaction;
    TOrder Order;
    int List;
    QUuid Scope;
  };
  TSelectorReactions() = default;
  void Append(TEntry entry);

  mutable std::mutex FLock;
  std::vector<TEntry> FPending;
  bool FScheduled = false;
  bool FClosed = false;
};
