// Reading 20 custom palette files of 50 commands each (UID, title and every command's action and
// value) with the palette reader, against QXmlStreamReader collecting the same texts from the
// same bytes.

#include "ui/palettes/custom/Velmira.CustomPalettes.XMLReader.h"
#include "ui/palettes/custom/Velmira.CustomPalettes.XMLWriter.h"

#include "core/Core.MemoryStream.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <vector>

namespace {

// The files are made by the palette writer itself, so both readers get the layout the program
// saves. Their bytes are held in memory because the temporary folder goes away when this function
// returns, which also keeps disk access out of the timed loops.
std::vector<QByteArray> PaletteFiles() {
  QTemporaryDir dir;
  std::vector<QByteArray> files;
  for (int f = 0; f < 20; ++f) {
    TCustomPaletteData data;
    for (int c = 0; c < 50; ++c) {
      // Over c = 0 to 49 this gives 17 brush, 17 tool and 16 menu commands per file.
      switch (c % 3) {
      case 0: data.emplace_back("SelectBrush", QUuid::createUuid().toString(QUuid::WithBraces).toUpper()); break;
      case 1: data.emplace_back("SelectTool", "MagicWand"); break;
      // The literal is unsigned because the value lies above 2147483647; c = 2 gives 2585774498.
      default: data.emplace_back("ClickMenu", QString::number(2585774496u + uint32_t(c))); break;
      }
    }
    const QString fileName = dir.filePath(QStringLiteral("Palette %1.xml").arg(f));
    TCustomPalettesXMLWriter(QStringLiteral("Palette %1").arg(f), QUuid::createUuid(), data).WriteFile(fileName, "1.0");
    QFile file(fileName);
    file.open(QIODevice::ReadOnly);
    files.push_back(file.readAll());
  }
  return files;
}

void BM_CustomPalettesReader(benchmark::State& state) {
  const std::vector<QByteArray> files = PaletteFiles();
  // One iteration is 20 files, or 1,000 commands; stream and reader are built anew for each file,
  // so their setup is part of the time.
  for (auto _ : state) {
    size_t commands = 0;
    for (const QByteArray& bytes : files) {
      TMemoryStream stream(bytes);
      TCustomPalettesXMLReader reader(stream);
      if (!reader.ReadFile())
        state.SkipWithError("a palette does not read");
      commands += reader.Data()->size();
    }
    benchmark::DoNotOptimize(commands);
  }
}
BENCHMARK(BM_CustomPalettesReader)->Unit(benchmark::kMicrosecond);

void BM_QXmlStreamReader(benchmark::State& state) {
  const std::vector<QByteArray> files = PaletteFiles();
  for (auto _ : state) {
    size_t commands = 0;
    for (const QByteArray& bytes : files) {
      QXmlStreamReader xml(bytes);
      QUuid id;
      QString name;
      TCustomPaletteData data;
      // A malformed file also ends this loop, since atEnd() turns true on an error; the check
      // after the loop tells the two endings apart.
      while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
          continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == u"Properties") {
          id = QUuid::fromString(attributes.value(QLatin1String("UID")));
          name = attributes.value(QLatin1String("Name")).toString();
        } else if (xml.name().startsWith(u"Command-")) {
          // The texts are copied because the attribute values are only views, while the collected
          // data outlives this element.
          data.emplace_back(attributes.value(QLatin1String("Action")).toString(), attributes.value(QLatin1String("Value")).toString());
        }
      }
      if (xml.hasError() || id.isNull())
        state.SkipWithError("a palette does not read");
      commands += data.size();
    }
    benchmark::DoNotOptimize(commands);
  }
}
BENCHMARK(BM_QXmlStreamReader)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
