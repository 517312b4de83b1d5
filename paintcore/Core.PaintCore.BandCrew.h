#pragma once
// The helpers that paint a stroke's large dabs in bands of rows beside the stroke's thread.
// A dab of a few thousand pixels takes a few microseconds: handing each dab to sleeping pool
// workers would cost more than its pixels. The crew's helpers are pool tasks that stay
// awake between the dabs of a stroke and take the bands of each dab as it is posted; they
// leave when the stroke ends or when no dab came for a while, giving the workers back.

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

  // Runs body(begin, end) for every range [k * grain, min(count, (k + 1) * grain)) of
  // 0 .. count - 1, each range on one thread, the calling thread among them, and returns when
  // all have run. The first exception a range raises reaches the caller once every range
  // that started has ended; ranges not yet started then do not run. One pass at a time.
  void Run(int64_t count, int64_t grain, const std::function<void(int64_t begin, int64_t end)>& body);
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
