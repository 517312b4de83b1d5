#pragma once
// Reads one custom palette file: its UID and title, and on demand its commands as the pairs of
// texts stored (action name, value), in display order.

#include "ui/palettes/custom/Velmira.CustomPalettes.XMLParser.h"

#include <QUuid>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

// (action name, value) per command.
using TCustomPaletteData = std::vector<std::pair<QString, QString>>;

class TCustomPalettesXMLReader {
public:
  // Palette files hold at most MaxCommands small entries; a larger file is not read at all.
  static constexpr int64_t MaxFileSize = int64_t(16) << 20;
  static constexpr int32_t MaxCommands = 9999;

  // The stream stays the caller's and must outlive ReadFile.
  explicit TCustomPalettesXMLReader(TStream& stream);
  ~TCustomPalettesXMLReader();

  // True when the file reads and carries a UID. False for an empty or too large stream, one
  // that does not read, one without a valid UID, and on a second call.
  bool ReadFile();
  QUuid Id() const { return FId; }
  QString Name() const { return FName; }
  // The entries "Command-1", "Command-2", ... up to the first missing number (at most
  // MaxCommands); missing items read as empty texts. Nothing until ReadFile has parsed the file.
  std::optional<TCustomPaletteData> Data() const;

private:
  TStream& FStream;
  std::unique_ptr<TCustomPalettesXMLParser> FParser;
  bool FRead = false;
  QUuid FId;
  QString FName;
};
