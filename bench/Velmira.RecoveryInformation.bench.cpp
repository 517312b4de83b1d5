// One recovery tick over a 4096 x 4096 RGB16 document of ten RGBA16 layers of noise: the part
// on the main thread (the copy taken between commands) and the whole tick to the written file,
// beside QFile::copy of the same VMD file, alternately in the same run. "main_share" is the
// main thread's time over the copy's, "whole_ratio" the whole tick's over the copy's. The files
// go to the temporary folder: TMPDIR picks the disk.

#include "app/errors/Velmira.RecoveryInformation.h"

#include "app/environment/Velmira.BuildInformation.h"
#include "app/environment/Velmira.Folders.h"
#include "app/settings/Velmira.Preferences.h"
#include "bench/ZTK.BenchEngine.h"
#include "core/base/Core.SyncObjects.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.FailureKit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

constexpr int32_t Side = 4096;
constexpr int32_t LayerCount = 10;

std::unique_ptr<TDocumentData> NoiseDocument() {
  auto document = std::make_unique<TDocumentData>(QString(), Side, Side, 72, TZTKColorMode::RGB16, false,
                                                  QStringLiteral("Velmira"));
  std::vector<uint64_t> row(Side);
  std::mt19937_64 random(7);
  for (int32_t i = 0; i < LayerCount; ++i) {
    document->Layer().NewPixel(QStringLiteral("Layer"), Side, Side, TZTKColorFormat::RGBA16, TColorRGBA8{0, 0, 0, 0},
                               100, TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
    TZTKBitmapHelper helper(document->Layer().Active()->Pixel());
    for (int32_t y = 0; y < Side; ++y) {
      // Channels of 0 to 32767: each 16-bit channel keeps its top bit clear.
      for (uint64_t& pixel : row)
        pixel = random() & 0x7FFF7FFF7FFF7FFFull;
      helper.WriteRect(0, y, Side, y + 1, row.data());
    }
  }
  return document;
}

double Seconds(std::chrono::steady_clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

void BM_RecoveryTickAgainstCopy(benchmark::State& state) {
  LargeBenchEngine();
  static QTemporaryDir root;
  qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath(QStringLiteral("data"))));
  InitializeFolders(ProgramBuildInformation());
  auto documents = std::make_shared<TDataDocuments>();
  documents->Documents.push_back(std::make_shared<TDataDocument>(1, NoiseDocument()));
  TRecoveryInformation recovery(std::make_shared<TPreferences>(), std::make_shared<TOneToolRegistry>(), documents,
                                std::make_shared<TExecutingFactory>(), std::make_shared<TDiskSpace>());
  const QString copy = QDir(GetRecoveryPath()).filePath(TRecoveryInformation::CopyName(1));
  const QString plain = root.filePath(QStringLiteral("plain.vmd"));
  // The first tick makes the file the copies compare with.
  if (!recovery.Tick() || !recovery.WaitIdle(WaitInfinite))
    std::abort();
  double mainSeconds = 0, wholeSeconds = 0, copySeconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (!recovery.Tick())
      std::abort();
    const auto started = std::chrono::steady_clock::now();
    recovery.WaitIdle(WaitInfinite);
    const auto written = std::chrono::steady_clock::now();
    QFile::remove(plain);
    if (!QFile::copy(copy, plain))
      std::abort();
    const auto copied = std::chrono::steady_clock::now();
    state.SetIterationTime(Seconds(written - start));
    mainSeconds += Seconds(started - start);
    wholeSeconds += Seconds(written - start);
    copySeconds += Seconds(copied - written);
  }
  state.counters["file_MB"] = double(QFileInfo(copy).size()) / 1e6;
  state.counters["main_ms"] = mainSeconds * 1e3 / double(state.iterations());
  state.counters["copy_ms"] = copySeconds * 1e3 / double(state.iterations());
  state.counters["main_share"] = mainSeconds / copySeconds;
  state.counters["whole_ratio"] = wholeSeconds / copySeconds;
}

BENCHMARK(BM_RecoveryTickAgainstCopy)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
