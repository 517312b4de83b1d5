// A document's life on large data, each beside what it is measured against:
// - NewDocument of 16000 x 16000 RGB16 with a background (time, and the resident memory it
//   leaves), against calloc of the same bytes filled with the background's pixels;
// - DuplicateDocument of 30 patterned RGBA8 layers of 4096 x 4096 without Flatten (the copy
//   shares the layers' tiles) against the same command with Flatten;
// - the backup copy of a 2 GB file (copy_file_range, with read and write as the fallback)
//   against QFile::copy and against a plain read and write loop.
// Wall-clock times, one run each; the counters give the ratios.

#include "commands/Velmira.Command.DuplicateDocument.h"
#include "commands/Velmira.Command.NewDocument.h"
#include "commands/Velmira.Command.SafeSave.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"

#include "bench/ZTK.BenchEngine.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.QuietServices.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.StandIn.MemoryDocuments.h"
#include "tests/support/Velmira.StandIn.Preferences.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

using TClock = std::chrono::steady_clock;

// The raw sizes behind these figures: a 16000 x 16000 image at 6 bytes per pixel takes
// 1,536,000,000 bytes, and one 4096 x 4096 RGBA8 layer takes 64 MiB, so thirty take 1920 MiB. The
// cast in BackupBytes comes before the shift because 2 << 30 is 2147483648, one more than a 32-bit
// int can hold.
constexpr int32_t NewSide = 16000;
constexpr int32_t CopySide = 4096, CopyLayers = 30;
constexpr int64_t BackupBytes = int64_t(2) << 30;

// The resident set of this process in bytes.
int64_t ResidentBytes() {
  // The first two fields of statm are the total and the resident size, counted in pages, hence the
  // multiplication by the page size. If the file cannot be read, the result is 0.
  std::ifstream statm("/proc/self/statm");
  int64_t size = 0, resident = 0;
  statm >> size >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

double Seconds(TClock::time_point from) { return std::chrono::duration<double>(TClock::now() - from).count(); }

// Figures shared between a benchmark and the one it is compared with (both run in order).
struct TFigures {
  // Zero means "not measured yet". A benchmark that divides by one of these, or reports a ratio
  // from it, first tests that it is above zero, so running a comparison alone through a filter
  // just leaves its ratio out.
  double NewSeconds = 0, NewResident = 0;
  double SharedCopySeconds = 0;
  double BackupSeconds = 0;
};
TFigures& Figures() {
  static TFigures figures;
  return figures;
}

class TEnoughResources : public ICheck {
public:
  // Both checks approve whatever they are asked, so the sizes used here are not turned down by
  // this object.
  bool IsMemoryOk(TCheckMemory, int64_t) override { return true; }
  bool IsSizeOk(int32_t, int32_t) override { return true; }
};

// Shared by the command and the calloc baseline, so both fill with the same colour.
const TColorRGB8 BackgroundColor{200, 150, 100};

void BM_NewDocumentCommand(benchmark::State& state) {
  LargeBenchEngine();
  auto documents = std::make_shared<TKitDocuments>();
  auto preferences = std::make_shared<TStandInPreferences>();
  preferences->SetValue(TPreferencesEntry::HistoryCount, TVariantValue(int32_t(40)));
  double seconds = 0, resident = 0;
  for (auto _ : state) {
    TNewDocumentCommand command(documents, std::make_shared<TStandInLocalization>(), preferences,
                                std::make_shared<TEnoughResources>(), std::make_shared<TQuietProgress>());
    const auto parameter = std::make_shared<TNewDocumentCommandParameter>(
        QStringLiteral("Big"), NewSide, NewSide, 72, TZTKColorMode::RGB16, false, BackgroundColor);
    // The command and its parameter exist before this reading, so neither their memory nor their
    // construction enters the two sums kept here.
    const int64_t before = ResidentBytes();
    const auto start = TClock::now();
    std::shared_ptr<IDocument> document;
    if (command.CanExecute(document, parameter) != TCanExecuteResult::Ok || !command.Execute(document, parameter))
      state.SkipWithError("NewDocument failed");
    command.Update(document);
    seconds += Seconds(start);
    // Read while the new document is still held, since the figure is the memory it leaves behind,
    // not the peak during the command.
    resident += double(ResidentBytes() - before);
    state.PauseTiming();
    // Both the local pointer and the list of opened documents are let go before the next run,
    // otherwise the earlier image would still be resident when the next "before" is taken.
    document.reset();
    documents->Opened.clear();
    state.ResumeTiming();
  }
  const double n = double(state.iterations());
  Figures().NewSeconds = seconds / n;
  Figures().NewResident = resident / n;
  state.counters["resident_MB"] = resident / n / 1e6;
}

// The bytes a 16000 x 16000 RGB16 background holds, with its colour in 16 bits per channel.
void BM_CallocAndFill(benchmark::State& state) {
  const size_t bytes = size_t(NewSide) * NewSide * 6;
  // Scales 0..255 to 0..32768 with the remainder dropped, in the order blue, green, red: 100
  // becomes 12850, 150 becomes 19275 and 200 becomes 25700.
  const uint16_t pixel[3] = {uint16_t(BackgroundColor.B * 32768 / 255), uint16_t(BackgroundColor.G * 32768 / 255),
                             uint16_t(BackgroundColor.R * 32768 / 255)};
  double seconds = 0, resident = 0;
  for (auto _ : state) {
    const int64_t before = ResidentBytes();
    const auto start = TClock::now();
    // A block this large normally comes from calloc as untouched zero pages that become resident
    // only when written, so the resident size is read after the fill.
    auto* memory = static_cast<uint16_t*>(std::calloc(bytes / 2, 2));
    if (!memory) {
      state.SkipWithError("calloc failed");
      // SkipWithError does not leave the loop by itself; without the break the fill would write
      // through a null pointer.
      break;
    }
    for (size_t i = 0; i < bytes / 2; i += 3) std::memcpy(memory + i, pixel, sizeof pixel);
    // Makes the filled memory count as used; otherwise the compiler could drop writes to a block
    // that is only freed afterwards.
    benchmark::DoNotOptimize(memory);
    seconds += Seconds(start);
    resident += double(ResidentBytes() - before);
    state.PauseTiming();
    std::free(memory);
    state.ResumeTiming();
  }
  const double n = double(state.iterations());
  state.counters["resident_MB"] = resident / n / 1e6;
  if (Figures().NewSeconds > 0) {
    // Command divided by baseline: 1.0 means equal cost, and 1.5 means the command needs half as
    // much again.
    state.counters["new_time_ratio"] = Figures().NewSeconds / (seconds / n);
    state.counters["new_resident_ratio"] = Figures().NewResident / (resident / n);
  }
}

// Bytes that vary from pixel to pixel and from layer to layer, so that no tile is flat.
std::vector<uint8_t> Pattern(uint32_t seed) {
  std::vector<uint8_t> bytes(size_t(CopySide) * CopySide * 4);
  // Takes bits 13 to 20 of the product, so seed 0 starts 0, 187, 119. A seed moves the start by
  // 7919 bytes per step: layer 1 holds the same sequence as layer 0, begun 7919 bytes later.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(((i + seed * 7919) * 2654435761u) >> 13);
  return bytes;
}

TDocumentData& LayeredDocument() {
  // Built on the first call and kept until the program exits, so both duplicate benchmarks copy
  // the same layers. Duplicate makes that call before its loop, which keeps the building out of
  // the measurement.
  static const std::unique_ptr<TDocumentData> data = [] {
    LargeBenchEngine();
    auto made = std::make_unique<TDocumentData>(QStringLiteral("Layers.vmd"), CopySide, CopySide, 72,
                                                TZTKColorMode::RGB8, QStringLiteral("New"), 40, false, QString());
    for (int32_t i = 0; i < CopyLayers; ++i) {
      made->Layer().NewPixel(QStringLiteral("Layer %1").arg(i + 1), CopySide, CopySide, TZTKColorFormat::RGBA8,
                             {0, 0, 0, 0}, 100, {}, TZTKBlendMode::Blend, false, -1);
      const std::vector<uint8_t> bytes = Pattern(uint32_t(i));
      TZTKBitmapHelper(made->Layer().Active()->Pixel()).WriteRect(0, 0, CopySide, CopySide, bytes.data());
    }
    return made;
  }();
  return *data;
}

// Runs DuplicateDocument on the layered document; the copy is freed untimed.
double Duplicate(benchmark::State& state, bool flatten) {
  TDocumentData& source = LayeredDocument();
  auto documents = std::make_shared<TKitDocuments>();
  auto document = std::make_shared<TDataDocument>(1, &source);
  double seconds = 0;
  for (auto _ : state) {
    TDuplicateDocumentCommand command(documents, std::make_shared<TStandInLocalization>(),
                                      std::make_shared<TEnoughResources>(), std::make_shared<TQuietProgress>());
    const auto parameter = std::make_shared<TDuplicateDocumentCommandParameter>(QStringLiteral("Copy"), flatten);
    const auto start = TClock::now();
    // A fresh pointer for each run, so that whatever the command does to target, document still
    // names the source.
    std::shared_ptr<IDocument> target = document;
    if (command.CanExecute(target, parameter) != TCanExecuteResult::Ok || !command.Execute(target, parameter))
      state.SkipWithError("DuplicateDocument failed");
    command.Update(target);
    seconds += Seconds(start);
    state.PauseTiming();
    documents->Opened.clear();
    state.ResumeTiming();
  }
  return seconds / double(state.iterations());
}

void BM_DuplicateDocumentSharingTiles(benchmark::State& state) { Figures().SharedCopySeconds = Duplicate(state, false); }

void BM_DuplicateDocumentFlattened(benchmark::State& state) {
  const double flattened = Duplicate(state, true);
  // Flattened time over shared time, the reverse of the other ratios: 2 s against 0.01 s gives
  // 200, and larger means sharing gains more.
  if (Figures().SharedCopySeconds > 0) state.counters["shared_speedup"] = flattened / Figures().SharedCopySeconds;
}

// A 2 GB file of varying bytes in a folder of its own, made once.
struct TBackupSource {
  TBackupSource() {
    Source = Folder.filePath(QStringLiteral("picture.vmd"));
    // Blocks of 16 MiB, 128 of which make exactly BackupBytes. A block size that does not divide
    // the total would make the file longer than TimeCopies reports.
    std::vector<char> block(size_t(1) << 24);
    for (size_t i = 0; i < block.size(); ++i) block[i] = char((i * 2654435761u) >> 11);
    std::ofstream out(QFile::encodeName(Source).toStdString(), std::ios::binary);
    for (int64_t written = 0; written < BackupBytes; written += int64_t(block.size())) {
      // Stamps the block's index, 0 to 127, into its first byte, so no two blocks of the file are
      // identical; at 48 MiB written it is 3.
      block[0] = char(written >> 24);
      out.write(block.data(), std::streamsize(block.size()));
    }
  }
  QTemporaryDir Folder;
  QString Source;
};

TBackupSource& Backup() {
  static TBackupSource source;
  return source;
}

// The copy without the kernel's help: 64 KiB reads and writes.
bool PlainCopy(const QString& source, const QString& target) {
  const int from = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
  // O_EXCL makes the open fail if the target exists, so a copy left from an earlier run would stop
  // this one.
  const int to = ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  bool ok = from >= 0 && to >= 0;
  static char buffer[1 << 16];
  while (ok) {
    const ssize_t read = ::read(from, buffer, sizeof buffer);
    if (read <= 0) {
      // Zero is the end of the file and a success; a negative result is a read error.
      ok = read == 0;
      break;
    }
    // A write that takes fewer bytes than were read counts as a failure and is not continued.
    ok = ::write(to, buffer, size_t(read)) == read;
  }
  if (from >= 0) ::close(from);
  // The close stands before ok in the condition so that the descriptor is closed even after a
  // failure; a close that reports an error also fails the copy.
  if (to >= 0) ok = ::close(to) == 0 && ok;
  return ok;
}

double TimeCopies(benchmark::State& state, const std::function<bool(const QString&, const QString&)>& copy) {
  // Fetched before the loop, because the first call writes the whole source file.
  TBackupSource& backup = Backup();
  const QString target = backup.Source + QStringLiteral("~1");
  double seconds = 0;
  for (auto _ : state) {
    const auto start = TClock::now();
    if (!copy(backup.Source, target)) state.SkipWithError("the copy failed");
    seconds += Seconds(start);
    state.PauseTiming();
    // Needed between runs: PlainCopy and QFile::copy both refuse a target that already exists.
    QFile::remove(target);
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * BackupBytes);
  return seconds / double(state.iterations());
}

void BM_BackupCopy(benchmark::State& state) { Figures().BackupSeconds = TimeCopies(state, CopyFileExclusively); }

void BM_QFileCopy(benchmark::State& state) {
  // The lambda picks the static two-name form, as QFile::copy is overloaded and its bare name
  // would be ambiguous here.
  const double seconds = TimeCopies(state, [](const QString& from, const QString& to) { return QFile::copy(from, to); });
  // Below 1 means the backup copy was faster: 0.5 s against 2 s gives 0.25.
  if (Figures().BackupSeconds > 0) state.counters["backup_time_ratio"] = Figures().BackupSeconds / seconds;
}

void BM_ReadWriteCopy(benchmark::State& state) {
  const double seconds = TimeCopies(state, PlainCopy);
  if (Figures().BackupSeconds > 0) state.counters["backup_time_ratio"] = Figures().BackupSeconds / seconds;
}

}  // namespace

// Benchmarks run in the order they are registered, and the comparisons read figures left by
// earlier ones, so each measured command must stay above its baselines. Fixed iteration counts
// replace the library's own search for a count, and UseRealTime reports wall-clock time, which
// also covers time spent waiting for the disk.
BENCHMARK(BM_NewDocumentCommand)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_CallocAndFill)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_DuplicateDocumentSharingTiles)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
BENCHMARK(BM_DuplicateDocumentFlattened)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_BackupCopy)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_QFileCopy)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_ReadWriteCopy)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
