#pragma once
// Reads one palette layout file: its UID and name, and on demand its layout values.

#include "ui/docking/Velmira.PalettesLayoutLibrary.XMLParser.h"

#include "core/contracts/Velmira.Interfaces.SessionStore.h"

#include <memory>
#include <optional>

class TPalettesLayoutXMLReader {
public:
  // Layout files are small; a larger one is not read at all.
  static constexpr int64_t MaxFileSize = int64_t(16) << 20;

  // The stream stays the caller's and must outlive ReadFile.
  explicit TPalettesLayoutXMLReader(TStream& stream);
  ~TPalettesLayoutXMLReader();

  // True when the file reads and carries a UID. False for an empty or too large stream, one
  // that does not read, one without a valid UID, and on a second call.
  bool ReadFile();
  QUuid Id() const { return FId; }
  QString Name() const { return FName; }
  // The values of the "Layout" entry; nothing when it is missing or names an item twice, or
  // when ReadFile did not succeed.
  std::optional<TSessionValues> GetData() const;

private:
  TStream& FStream;
  std::unique_ptr<TPalettesLayoutXMLParser> FParser;
  bool FRead = false;
  bool FValid = false;
  QUuid FId;
  QString FName;
};
