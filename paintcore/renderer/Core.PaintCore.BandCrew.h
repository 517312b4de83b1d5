#pragma once
// The helpers that paint a stroke's large dabs in bands of rows beside the stroke's thread.
// A dab of a few thousand pixels takes a few microseconds: handing each dab to sleeping pool
// workers would cost more than its pixels. The crew's helpers are pool tasks that stay
// awake between the dabs of a stroke and take the bands of each dab as it is posted; they
// leave when the stroke ends or when no dab came for a while, giving the workers back.
// Each member of the crew (the calling thread is member 0, each helper keeps its number while
// it stays) runs the bands it owns first: a band at the same place from pass to pass goes to
// the same member, so that the rows it reads and writes stay in that processor's caches
// from dab to dab. A member that has run its own takes those that others have not begun.

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

class TPaintCoreBandCrew {
public:
  TPaintCoreBandCrew();
  // Sends the helpers away.
  ~TPaintCoreBandCrew();
  TPaintCoreBandCrew(const TPaintCoreBandCrew&) = delete;
  TPaintCoreBandCrew& operator=(const TPaintCoreBandCrew&) = delete;

  // The threads a pass runs on: the calling thread and its helpers, as many as the engine's
  // pool may run at once.
  static int32_t Threads();
  // The most ranges of a pass; coarser ranges are cut above that.
  static constexpr int64_t MaxRanges = 64;

  using TBody = std::function<void(int32_t member, int64_t begin, int64_t end)>;
  // Runs body(member, begin, end) for every range of 0 .. count - 1 cut where origin + i is a
  // multiple of grain (widened to a multiple of grain over MaxRanges ranges), each range on
  // one of members threads, the calling thread among them, and returns when all have run.
  // The range of origin + i in [j * grain, (j + 1) * grain) belongs to member j mod members;
  // member is the number of the one that runs it, which runs its ranges one after the other:
  // below members, or below the members of an earlier pass for a helper that looked at that
  // pass late. The first exception a range raises reaches the caller once every range
  // that started has ended; ranges not yet started then do not run. One pass at a time.
  void Run(int64_t count, int64_t grain, int64_t origin, int32_t members, const TBody& body);
  // Sends the helpers away, at the end of a stroke; the next pass calls them again.
  void Disband() noexcept;

  struct TState;

private:
  // Calls helpers until helpers of the crew are on their way.
  void Launch(int32_t helpers);

  std::shared_ptr<TState> FState;
  // The helpers' own threads where the engine's loops run on std::thread workers.
  std::vector<std::thread> FThreads;
};
