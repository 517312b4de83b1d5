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
#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"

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

class TBenchTool : public ITool {
public:
  TToolName Name() const override { return TToolName::Brush; }
  void Initialize() override {}
  bool GetInUse() const override { return false; }
  TToolOptions GetOptions() const override { return {}; }
};

class TBenchTools : public ITools {
public:
  std::shared_ptr<ITool> Tool = std::make_shared<TBenchTool>();
  void Initialize() override {}
  bool LoadFrom(const TSessionValues*) override { return false; }
  bool SaveTo(TSessionValues*) override { return false; }
  void SetActive(TToolName) override {}
  std::shared_ptr<ITool> GetActive() const override { return Tool; }
  std::shared_ptr<ITool> GetTool(TToolName) const override { return Tool; }
  std::vector<std::shared_ptr<ITool>> GetTools() const override { return {Tool}; }
};

class TBenchDocument : public IDocument {
public:
  explicit TBenchDocument(std::unique_ptr<TDocumentData> data) : FData(std::move(data)) {}
  int32_t ID() const override { return 1; }
  TDocumentData* Data() const override { return FData.get(); }
  void Select(TDocumentSelectOption) override {}
  int32_t GetAngle() const override { return 0; }
  void SetAngle(int32_t) override {}
  void Update(const TRect&, TDocumentUpdateOption) override {}
  TPoint Convert(TPoint point, TDocumentConvertOption) override { return point; }

private:
  std::unique_ptr<TDocumentData> FData;
};

class TBenchDocuments : public IDocuments {
public:
  std::shared_ptr<IDocument> Document;
  std::shared_ptr<IDocument> Get(int32_t id) override { return id == 1 ? Document : nullptr; }
  std::shared_ptr<IDocument> GetActive() override { return Document; }
  std::vector<std::shared_ptr<IDocument>> GetAll() override { return {Document}; }
  void Update(int32_t) override {}
};

class TBenchFactory : public ICommandFactory {
public:
  QStringList GetExecuting() const override { return {}; }

protected:
  std::shared_ptr<IDocument> ActiveDocument() override { return nullptr; }
  void ExecuteDialog(std::shared_ptr<IDocument>, const QString&, const TCommandDialogClass&, TCommandOptions) override {}
  void ExecuteParameters(std::shared_ptr<IDocument>, const QString&, TCommandParameters, TCommandOptions,
                         TCommandResult) override {}
  bool ExecuteAction(bool, TCommandAction, TCommandOptions) override { return false; }
};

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
  auto documents = std::make_shared<TBenchDocuments>();
  documents->Document = std::make_shared<TBenchDocument>(NoiseDocument());
  TRecoveryInformation recovery(std::make_shared<TPreferences>(), std::make_shared<TBenchTools>(), documents,
                                std::make_shared<TBenchFactory>(), std::make_shared<TDiskSpace>());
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
