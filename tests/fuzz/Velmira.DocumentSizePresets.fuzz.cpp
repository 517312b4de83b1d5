// The document size presets reader. The first byte chooses the flags the file is read with;
// the rest is a presets file. Every preset read must lie within the limits, no two captions
// may differ only in case, and the presets must come back the same from a save and a reload.

#include "core/Core.MemoryStream.h"
#include "tests/fuzz/FuzzFile.h"
#include "ui/dialogs/models/Velmira.DocumentSizePresets.h"

#include <QSet>

#include <cstdio>

namespace {

[[noreturn]] void FuzzPresetsFail(const char* what) {
  std::fputs(what, stderr);
  std::abort();
}

bool SamePresets(TDocumentSizePresets& a, TDocumentSizePresets& b) {
  if (a.PresetCount() != b.PresetCount())
    return false;
  for (int32_t i = 0; i < a.PresetCount(); ++i) {
    const TSizePreset x = a.GetPreset(i), y = b.GetPreset(i);
    if (x.Caption != y.Caption || x.Width != y.Width || x.Height != y.Height || x.Dpi != y.Dpi ||
        x.Format != y.Format || x.Content != y.Content || !(x.ContentValue == y.ContentValue) ||
        x.DynamicValue != y.DynamicValue || x.Mode != y.Mode || x.Flags != y.Flags)
      return false;
  }
  return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0)
    return 0;
  const TPresetFlags flags = data[0] % 2 == 0 ? TPresetFlags::Default : TPresetFlags::Custom;
  TDocumentSizePresets presets(nullptr, nullptr, nullptr, nullptr, QStringLiteral("1.2"));
  TMemoryStream stream(QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
  try {
    presets.LoadFromStream(stream, flags);
  } catch (const EVelmiraError&) {
    return 0;
  }
  QSet<QString> captions;
  for (int32_t i = 0; i < presets.PresetCount(); ++i) {
    const TSizePreset p = presets.GetPreset(i);
    if (p.Width < 1 || p.Width > SizePresetMaxSide || p.Height < 1 || p.Height > SizePresetMaxSide || p.Dpi < 1 ||
        p.Dpi > SizePresetMaxDpi)
      FuzzPresetsFail("A preset lies outside the limits\n");
    if (captions.contains(p.Caption.toCaseFolded()))
      FuzzPresetsFail("Two presets differ only in case\n");
    captions.insert(p.Caption.toCaseFolded());
  }
  // Dynamic presets read the clipboard and the desktop: without either they take fixed values.
  const QString fileName = WriteFuzzFile(nullptr, 0);
  presets.SaveToFile(fileName, flags);
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    std::abort();  // the harness itself failed
  TMemoryStream bytes(file.readAll());
  TDocumentSizePresets reloaded(nullptr, nullptr, nullptr, nullptr, QStringLiteral("1.2"));
  reloaded.LoadFromStream(bytes, flags);
  if (!SamePresets(presets, reloaded))
    FuzzPresetsFail("The presets changed through a save and a reload\n");
  return 0;
}
