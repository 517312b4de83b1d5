#pragma once
// The parallel-mode switches of the engine's heavy loops. All start SingleThreaded; the
// engine start-up sets them before the first document is opened.

#include <atomic>
#include <cstdint>

enum class TZTKParallelMode : uint8_t { SingleThreaded, MultiThreaded };

// Rebuilding the levels of a view's tile pyramid.
extern std::atomic<TZTKParallelMode> ParallelModePyramid;
// Stretching a view's tiles into its back buffer.
extern std::atomic<TZTKParallelMode> ParallelModeImagePaint;
// Clearing a bitmap to a colour tile by tile.
extern std::atomic<TZTKParallelMode> ParallelModeClear;
// The transfer that resizes a selection mask.
extern std::atomic<TZTKParallelMode> ParallelModeMaskResize;
// The transfer that combines one selection mask into another.
extern std::atomic<TZTKParallelMode> ParallelModeMaskCombine;
