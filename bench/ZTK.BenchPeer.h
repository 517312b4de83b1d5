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
}
