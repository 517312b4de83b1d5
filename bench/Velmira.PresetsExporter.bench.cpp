// Exporting a brush category of 1,000 variants into a new preset package, against adding the
// same entries to a new archive with libzip alone (the floor any export stands on).

#include "platform/Velmira.PreviewImaging.h"
#include "platform/Velmira.ZipArchive.h"
#include "presets/Velmira.CapturedLibrary.h"
#include "presets/Velmira.PresetsExporter.PBVFormat.h"
#include "tests/support/Velmira.BrushLibraryKit.h"
#include "tests/support/Velmira.TestMessenger.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <zip.h>

#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr int VariantCount = 1000;

struct TBenchLibrary {
  TBrushLibraryKit Kit;
  std::shared_ptr<TCapturedLibrary> Captured = std::make_shared<TCapturedLibrary>(
      Kit.Resources, std::make_shared<TTestMessenger>(), nullptr,
      TPresetFileFolders{Kit.Dir.filePath(QStringLiteral("Standard/Captured")), Kit.Dir.filePath(QStringLiteral("User/Captured"))});
  QUuid Category;
  // The entries an export writes, for libzip to add as they are.
  std::vector<std::pair<QByteArray, QByteArray>> Entries;

  TBenchLibrary() {
    const QString folder = QDir(Kit.UserFolder()).filePath(QStringLiteral("Bench"));
    for (int i = 0; i < VariantCount; ++i) {
      const QString name = QStringLiteral("Variant %1").arg(i);
      const QString file = TBrushLibraryKit::WriteVariant(folder, name + QStringLiteral(".xml"), QUuid::createUuid(), name);
      Category = Kit.Library->GetCategoryOfVariant(Kit.Library->AddVariant(file, QStringLiteral("Bench")))->Id();
      QFile in(file);
      in.open(QIODevice::ReadOnly);
      Entries.emplace_back(QStringLiteral("Bench\\%1.xml").arg(name).toUtf8(), in.readAll());
    }
  }

  TPresetsExporterPBVFormat Exporter() {
    return TPresetsExporterPBVFormat(TPresetsExporterPBVServices{
        Kit.Library, Captured, Kit.Resources, nullptr, std::make_shared<TPreviewImaging>(), std::make_shared<TZipArchives>(),
        Kit.StandardFolder(), Kit.UserFolder(), QStringLiteral("Velmira"), QStringLiteral("1.0"), QString()});
  }
};

TBenchLibrary& Library() {
  static TBenchLibrary library;
  return library;
}

void BM_ExportCategory(benchmark::State& state) {
  TBenchLibrary& library = Library();
  TPresetsExporterPBVFormat exporter = library.Exporter();
  std::optional<QTemporaryDir> scratch;
  for (auto _ : state) {
    state.PauseTiming();
    scratch.reset();
    scratch.emplace();
    const QString target = scratch->filePath(QStringLiteral("Bench.pbv"));
    state.ResumeTiming();
    if (!exporter.Export(library.Category, target))
      state.SkipWithError("the category was not exported");
  }
  state.SetItemsProcessed(state.iterations() * VariantCount);
}
BENCHMARK(BM_ExportCategory)->Unit(benchmark::kMillisecond);

void BM_AddWithLibzip(benchmark::State& state) {
  TBenchLibrary& library = Library();
  std::optional<QTemporaryDir> scratch;
  for (auto _ : state) {
    state.PauseTiming();
    scratch.reset();
    scratch.emplace();
    const QByteArray target = QFile::encodeName(scratch->filePath(QStringLiteral("Bench.pbv")));
    state.ResumeTiming();
    int error = 0;
    zip_t* archive = zip_open(target.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const auto& [name, bytes] : library.Entries) {
      zip_source_t* source = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
      const zip_int64_t index = zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8);
      zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 0);
    }
    if (zip_close(archive) != 0)
      state.SkipWithError("libzip did not write the archive");
  }
  state.SetItemsProcessed(state.iterations() * VariantCount);
}
BENCHMARK(BM_AddWithLibzip)->Unit(benchmark::kMillisecond);

}  // namespace
