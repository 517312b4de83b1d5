// Importing a preset package of 1,000 brush variants into a fresh brush library, against
// extracting the same entries to files with libzip alone (the floor any import stands on).

#include "bench/Velmira.PresetsImporter.BenchImports.h"
#include "presets/Velmira.BrushLibrary.Variant.XMLWriter.h"
#include "tests/support/Velmira.PresetsImporterKit.h"
#include "tests/support/Velmira.ZipPackageBuilder.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <optional>

namespace {

constexpr int VariantCount = 1000;

const QString& PackageFile() {
  static QTemporaryDir dir;
  static const QString file = [] {
    const QString xml = dir.filePath(QStringLiteral("v.xml"));
    TZipPackageBuilder builder;
    for (int i = 0; i < VariantCount; ++i) {
      TBrushVariantXMLWriter(xml, QStringLiteral("1.0"))
          .WriteFile(QUuid::createUuid(), QStringLiteral("Variant %1").arg(i), BrushLibraryDefaultInput,
                     BrushVariantDefaultPresets(), TPaintCoreBrushSettings::Default());
      QFile in(xml);
      in.open(QIODevice::ReadOnly);
      builder.Add(QStringLiteral("Category %1\\Variant %2.xml").arg(i / 100).arg(i), in.readAll());
    }
    const QString package = dir.filePath(QStringLiteral("Bench.pbv"));
    builder.Write(package);
    return package;
  }();
  return file;
}

void BM_ImportPackage(benchmark::State& state) {
  const QString package = PackageFile();
  RunFreshImports(state, VariantCount, [&package](TPresetsImporterKit& kit) { return kit.Format.Import(package); });
  state.SetItemsProcessed(state.iterations() * VariantCount);
}
BENCHMARK(BM_ImportPackage)->Unit(benchmark::kMillisecond);

void BM_ExtractWithLibzip(benchmark::State& state) {
  const QByteArray package = QFile::encodeName(PackageFile());
  std::vector<char> block(1 << 20);
  std::optional<QTemporaryDir> scratch;
  for (auto _ : state) {
    state.PauseTiming();
    scratch.reset();
    scratch.emplace();
    const QTemporaryDir& dir = *scratch;
    state.ResumeTiming();
    int error = 0;
    zip_t* archive = zip_open(package.constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
      const QString name = QString::fromUtf8(zip_get_name(archive, zip_uint64_t(i), ZIP_FL_ENC_GUESS));
      const QString folder = dir.filePath(name.section(QLatin1Char('\\'), 0, 0));
      QDir().mkpath(folder);
      QFile out(QDir(folder).filePath(name.section(QLatin1Char('\\'), 1)));
      out.open(QIODevice::WriteOnly | QIODevice::NewOnly);
      zip_file_t* entry = zip_fopen_index(archive, zip_uint64_t(i), 0);
      for (zip_int64_t got; (got = zip_fread(entry, block.data(), block.size())) > 0;)
        out.write(block.data(), got);
      zip_fclose(entry);
    }
    zip_discard(archive);
  }
  state.SetItemsProcessed(state.iterations() * VariantCount);
}
BENCHMARK(BM_ExtractWithLibzip)->Unit(benchmark::kMillisecond);

}  // namespace
