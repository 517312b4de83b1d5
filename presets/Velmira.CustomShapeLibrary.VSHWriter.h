#pragma once
// Writes whole custom shape files of the current version: the header, then each entry with its
// id, name and figures.

#include "presets/Velmira.CustomShapeLibrary.VSHFileFormat.h"

#include <vector>

struct TCustomShapeVSHEntry {
  QUuid ID;
  QString Name;
  TVectorFigureGroup Data;
};

class TCustomShapeVSHWriter {
public:
  // Writes to stream, which the caller keeps and frees.
  explicit TCustomShapeVSHWriter(TStream* stream) : FStream(stream) {}

  // Raises EPresetFileError for an entry the readers would not list as written: an empty id,
  // a name that does not read back, more figures or path elements than they accept.
  void WriteFile(const std::vector<TCustomShapeVSHEntry>& entries);

  // The file written anew, atomically: on failure the old file stays.
  static void SaveToFile(const QString& fileName, const std::vector<TCustomShapeVSHEntry>& entries);

private:
  TStream* FStream;
};
