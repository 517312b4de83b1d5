#pragma once
// The ratio of a benchmark to its peer in the same run: the peer, registered first, records
// its time per iteration under a key, and ours reports peer time / ours as "vs_peer", so
// above 1 is faster.

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>

inline std::map<std::string, double>& PeerSeconds() {
  static std::map<std::string, double> seconds;
  return seconds;
}

// A row that cannot meet its peer also records the bound it is held to (the same bytes moved
// the plainest way, on the same threads) under "bound " and its key; ours then reports peer
// time / ours as "vs_bound" beside "vs_peer".

// Started just before a benchmark's loop; read just after it.
class TPeerClock {
public:
  TPeerClock() : FStart(std::chrono::steady_clock::now()) {}

  double SecondsPerIteration(const benchmark::State& state) const {
    const std::chrono::duration<double> total = std::chrono::steady_clock::now() - FStart;
    return state.iterations() > 0 ? total.count() / double(state.iterations()) : 0;
  }

private:
  std::chrono::steady_clock::time_point FStart;
};

inline void RecordPeer(const std::string& key, double seconds) {
  PeerSeconds()[key] = seconds;
}

inline void ReportVsPeer(benchmark::State& state, const std::string& key, double seconds) {
  const auto peer = PeerSeconds().find(key);
  if (peer != PeerSeconds().end() && seconds > 0) {
    state.counters["vs_peer"] = peer->second / seconds;
  }
  const auto bound = PeerSeconds().find("bound " + key);
  if (bound != PeerSeconds().end() && seconds > 0) {
    state.counters["vs_bound"] = bound->second / seconds;
  }
}
