/*
 * Clears stale swap files, sets the shared parallel-mode switches and configures the memory
 * manager, whose name, folder and limit are in place before Initialize runs.
 */
#include "engine/ZTK.Initialization.h"

#include "engine/ZTK.Configuration.h"
#include "engine/tiles/ZTK.SwapFolder.h"

#include <QRandomGenerator>

void ZTKInitialize(TZTKMemoryManager& manager, const TZTKEngineSettings& settings) {
  ZTKDeleteStaleSwapFiles(settings.SwapFolder, settings.ProductName);

  ParallelModeImagePaint = TZTKParallelMode::MultiThreaded;
  ParallelModePyramid = TZTKParallelMode::MultiThreaded;
  ParallelModeMaskResize = TZTKParallelMode::MultiThreaded;
  ParallelModeMaskCombine = TZTKParallelMode::MultiThreaded;
  ParallelModeClear = TZTKParallelMode::SingleThreaded;

  // bounded() excludes its argument, so number lies in 0 .. 2147483645; product name "App" and
  // number 42 give "App 42".
  const quint32 number = QRandomGenerator::system()->bounded(quint32(2147483646));
  manager.SetTempName(QStringLiteral("%1 %2").arg(settings.ProductName).arg(number));
  manager.SetTempDir(settings.SwapFolder);
  manager.SetMaxMemoryPercent(settings.MaxMemoryPercent);
  manager.Initialize(settings.Allocator);
}
