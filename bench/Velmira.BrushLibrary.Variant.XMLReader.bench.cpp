// Reading 5,000 brush variant files into variants, as a cold start of the brush library does,
// against a general XML parser parsing the same files.

#include "core/Core.MemoryStream.h"
#include "core/Velmira.StandardResources.h"
#include "presets/Velmira.BrushLibrary.Variant.XMLReader.h"
#include "presets/Velmira.BrushLibrary.Variant.XMLWriter.h"
#include "presets/Velmira.BrushLibrary.Variant.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <random>

namespace {

// Five benchmarks read the same generated variant files by different routes: the full path from
// file to variant, pugixml's parse, and the separate stages of loading bytes, parsing the store
// and reading typed values. All of them get their input from VariantFiles(), which writes the
// files on its first call and returns the same list later. That call comes before each timed loop,
// so writing is never measured. The stage benchmarks help to see where the time of the full path
// goes.
constexpr int VariantCount = 5000;

// The files, written once: settings drawn inside every item's range.
const QStringList& VariantFiles() {
  // Must stay static and ahead of the list: the folder is removed when this object is destroyed,
  // and the paths are used by every benchmark in the process.
  static QTemporaryDir dir;
  static const QStringList files = [] {
    QStringList names;
    // A fixed seed gives the same settings in each run, so times can be compared between runs. The
    // variant ids are still new each time.
    std::mt19937 random(7);
    for (int i = 0; i < VariantCount; ++i) {
      TPaintCoreBrushSettings settings = TPaintCoreBrushSettings::Default();
      // Items of other forms keep their defaults. For an integer item the remainder is taken over
      // Max - Min + 1 values, so both ends can occur: with Min 1 and Max 100 it is 0 to 99, and
      // the setting 1 to 100.
      for (const TBrushVariantSettingItem& item : BrushVariantSettingItems())
        if (item.Form == TBrushVariantItemForm::Integer)
          item.Set(settings, item.Min + int64_t(random() % uint32_t(item.Max - item.Min + 1)));
      const QString name = dir.filePath(QStringLiteral("Variant %1.xml").arg(i));
      TBrushVariantXMLWriter(name, QStringLiteral("0.1"))
          .WriteFile(QUuid::createUuid(), QStringLiteral("Variant %1").arg(i), BrushLibraryDefaultInput,
                     {BrushVariantDefaultCapturedId, QStringLiteral("Soft Round")}, settings);
      names.append(name);
    }
    return names;
  }();
  return files;
}

void BM_VariantFilesIntoVariants(benchmark::State& state) {
  const QStringList& files = VariantFiles();
  const TBrushVariantServices services{nullptr, std::make_shared<TStandardResources>(), QStringLiteral("0.1")};
  for (auto _ : state)
    for (const QString& file : files)
      benchmark::DoNotOptimize(TBrushVariant::CreateFromResource(file, false, services));
  // Counts files over all passes, so the report also gives files per second, comparable with
  // pugixml's figure.
  state.SetItemsProcessed(state.iterations() * files.size());
}

void BM_PugixmlParse(benchmark::State& state) {
  const QStringList& files = VariantFiles();
  // Paths are converted to the file system's encoding before the loop, so pugixml is not charged
  // for Qt's string conversion.
  std::vector<std::string> paths;
  for (const QString& file : files)
    paths.push_back(QFile::encodeName(file).toStdString());
  for (auto _ : state)
    for (const std::string& path : paths) {
      // A fresh document for each file, so building and freeing its tree are both in the time.
      pugi::xml_document document;
      benchmark::DoNotOptimize(document.load_file(path.c_str()));
    }
  state.SetItemsProcessed(state.iterations() * int64_t(paths.size()));
}

// The same work in its two halves, over files already in memory: the store's parse, and the
// typed reads of a parsed store.
std::vector<QByteArray> VariantBytes() {
  std::vector<QByteArray> bytes;
  for (const QString& file : VariantFiles()) {
    QFile in(file);
    in.open(QIODevice::ReadOnly);
    bytes.push_back(in.readAll());
  }
  return bytes;
}

void BM_StoreParse(benchmark::State& state) {
  const std::vector<QByteArray> bytes = VariantBytes();
  for (auto _ : state)
    for (const QByteArray& file : bytes) {
      TMemoryStream stream(file);
      // The parser is built anew from memory for each file. Asking for the entry count gives a
      // result to keep, so the parse is not optimised away.
      benchmark::DoNotOptimize(TBrushVariantXMLParser(stream).EntryCount());
    }
}

void BM_ReaderReadFile(benchmark::State& state) {
  const std::vector<QByteArray> bytes = VariantBytes();
  // Construction is left out of the timing. Each stream is gone by the end of its turn in the loop
  // below, so the later ReadFile() calls can rely only on what the reader took in its constructor,
  // and they are repeated on the same readers in every pass.
  std::vector<std::unique_ptr<TBrushVariantXMLReader>> readers;
  for (const QByteArray& file : bytes) {
    TMemoryStream stream(file);
    readers.push_back(std::make_unique<TBrushVariantXMLReader>(stream));
  }
  for (auto _ : state)
    for (const auto& reader : readers)
      benchmark::DoNotOptimize(reader->ReadFile());
}

void BM_ResourcesLoad(benchmark::State& state) {
  const QStringList& files = VariantFiles();
  TStandardResources resources;
  for (auto _ : state)
    for (const QString& file : files) {
      // The file access on its own: an existence check, opening the stream and reading it whole,
      // with no parsing.
      benchmark::DoNotOptimize(resources.Exists(file));
      const std::unique_ptr<TStream> stream = resources.Load(file);
      // Left uninitialised because the read fills it; zeroing first would add work that is not
      // part of loading.
      QByteArray bytes(qsizetype(stream->Size()), Qt::Uninitialized);
      benchmark::DoNotOptimize(stream->Read(bytes.data(), bytes.size()));
    }
}

} // namespace

BENCHMARK(BM_ResourcesLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReaderReadFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VariantFilesIntoVariants)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugixmlParse)->Unit(benchmark::kMillisecond);
