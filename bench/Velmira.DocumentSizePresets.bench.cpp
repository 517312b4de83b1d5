// Loading a document size presets file of 10,000 entries, against one pass of a bare
// QXmlStreamReader over the same bytes (the captions are XML names, so that it reads them all).

#include "core/Core.MemoryStream.h"
#include "ui/dialogs/models/Velmira.DocumentSizePresets.h"

#include <QXmlStreamReader>
#include <benchmark/benchmark.h>

namespace {

// Every entry carries eight attributes, and only its name and Width differ: i = 0 gives Preset_0
// with width 1, i = 9999 gives Preset_9999 with width 10000. The bare pass relies on the eight
// when it checks its total, so adding an attribute here means changing that check.
QByteArray TenThousandPresets() {
  QByteArray bytes = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                     "<!-- Velmira 1.2 New Document Presets -->\r\n<Velmira-NewDocument-Presets>\r\n";
  for (int i = 0; i < 10000; ++i) {
    const QByteArray name = "Preset_" + QByteArray::number(i);
    bytes += "\t<" + name + "\r\n\t\tWidth=\"" + QByteArray::number(i % 25000 + 1) +
             "\"\r\n\t\tHeight=\"1080\"\r\n\t\tDPI=\"300\"\r\n\t\tFormat=\"Millimeter\"\r\n\t\tContent=\"Color\"\r\n"
             "\t\tContentValue=\"R:255 G:128 B:0\"\r\n\t\tDynamicValue=\"None\"\r\n\t\tMode=\"RGB16\">\r\n\t</" +
             name + ">\r\n";
  }
  return bytes + "</Velmira-NewDocument-Presets>\r\n";
}

void BM_SizePresetsLoad(benchmark::State& state) {
  const QByteArray bytes = TenThousandPresets();
  for (auto _ : state) {
    // A new object for each iteration keeps the count from growing from one load to the next; the
    // stream is new as well, so reading starts at the first byte.
    TDocumentSizePresets presets(nullptr, nullptr, nullptr, nullptr, QStringLiteral("1.2"));
    TMemoryStream stream(bytes);
    presets.LoadFromStream(stream, TPresetFlags::Custom);
    // The 10,000 entries of the file and one more that does not come from it.
    if (presets.PresetCount() != 10001)
      state.SkipWithError("not every preset loaded");
    benchmark::DoNotOptimize(presets.PresetCount());
  }
}

void BM_SizePresetsBareXmlPass(benchmark::State& state) {
  const QByteArray bytes = TenThousandPresets();
  for (auto _ : state) {
    QXmlStreamReader reader(bytes);
    int64_t attributes = 0;
    while (!reader.atEnd())
      if (reader.readNext() == QXmlStreamReader::StartElement)
        attributes += reader.attributes().size();
    // 10,000 entries of eight attributes; the root element has none.
    if (reader.hasError() || attributes != 80000)
      state.SkipWithError("the bare reader did not read the file");
    benchmark::DoNotOptimize(attributes);
  }
}

} // namespace

BENCHMARK(BM_SizePresetsLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SizePresetsBareXmlPass)->Unit(benchmark::kMillisecond);
