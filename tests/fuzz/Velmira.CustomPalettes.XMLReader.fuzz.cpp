// Reads arbitrary bytes as a custom palette file and decodes every command as a palette would.
// A file that reads must write back and read again to the same UID, title and commands.

#include "ui/palettes/custom/Velmira.CustomPalettes.XMLReader.h"
#include "ui/palettes/custom/Velmira.CustomPalettes.XMLWriter.h"

#include "core/Core.FileStream.h"
#include "core/Core.MemoryStream.h"
#include "core/Velmira.CustomPaletteCommands.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
// Aborting makes the fuzzer record the input as a failure. Since this never returns, callers need
// no return or else after it.
[[noreturn]] void FailCustomPaletteRoundTrip(const char* what) {
  std::fputs(what, stderr);
  std::fputc('\n', stderr);
  std::abort();
}

// Also called for data from a file whose read failed, so it can't assume a complete palette.
void DecodeCustomPaletteCommands(const TCustomPaletteData& data) {
  for (const auto& [actionText, value] : data) {
    // Text that names no known action falls back to None instead of stopping the loop.
    const TCustomPaletteCommand command =
        TCustomPaletteCommand::Create(StringToCustomPaletteAction(actionText, TCustomPaletteAction::None), value);
    if (!command.IsValid())
      continue;
    switch (command.Action) {
    case TCustomPaletteAction::SelectTool:
      // A command that passed IsValid must resolve to a known tool; Unknown here means the two
      // checks disagree.
      if (CustomPaletteToolOf(value) == TToolName::Unknown)
        FailCustomPaletteRoundTrip("A tool command named no tool");
      break;
    case TCustomPaletteAction::ClickMenu:
      // The result is dropped on purpose: the decoding only has to finish without a crash.
      CustomPaletteMenuIdOf(value);
      break;
    default:
      CustomPaletteGUIDOf(value);
      break;
    }
  }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // One directory serves the whole process, and each input that gets this far reuses the same
  // palette.xml in it.
  static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/velmira-fuzz-XXXXXX"));
  TMemoryStream stream(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  TCustomPalettesXMLReader reader(stream);
  const bool reads = reader.ReadFile();
  // Fetched whatever ReadFile returned, so commands from a rejected file are decoded too.
  const std::optional<TCustomPaletteData> commands = reader.Data();
  if (commands)
    DecodeCustomPaletteCommands(*commands);
  if (!reads || !commands)
    return 0;
  const QString fileName = dir.filePath(QStringLiteral("palette.xml"));
  // The writer is a temporary, gone at the end of this statement and so before the file is opened
  // for reading.
  TCustomPalettesXMLWriter(reader.Name(), reader.Id(), *commands).WriteFile(fileName, QStringLiteral("1.0"));
  TFileStream written(fileName, TFileMode::Read);
  TCustomPalettesXMLReader again(written);
  if (!again.ReadFile() || again.Id() != reader.Id() || again.Name() != reader.Name())
    FailCustomPaletteRoundTrip("A custom palette file read back with another UID or title");
  // Both sides are optionals, so a second read without any commands also counts as a difference.
  if (again.Data() != commands)
    FailCustomPaletteRoundTrip("A custom palette file read back with other commands");
  return 0;
}
