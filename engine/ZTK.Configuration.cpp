/*
 * Defines the switches as atomics, so worker threads can read one while another thread sets it
 * without a data race.
 */
#include "engine/ZTK.Configuration.h"

std::atomic<TZTKParallelMode> ParallelModePyramid{TZTKParallelMode::SingleThreaded};
std::atomic<TZTKParallelMode> ParallelModeImagePaint{TZTKParallelMode::SingleThreaded};
std::atomic<TZTKParallelMode> ParallelModeClear{TZTKParallelMode::SingleThreaded};
std::atomic<TZTKParallelMode> ParallelModeMaskResize{TZTKParallelMode::SingleThreaded};
std::atomic<TZTKParallelMode> ParallelModeMaskCombine{TZTKParallelMode::SingleThreaded};
