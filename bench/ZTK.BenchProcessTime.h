#pragma once
// The processor time of every thread of the benchmark process: a figure of parallel work
// that a machine loaded by other programs disturbs far less than the elapsed time.

#include <time.h>

inline double ProcessCpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}
