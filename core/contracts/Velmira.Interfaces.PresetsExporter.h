#pragma once
// Exporting one preset, chosen by kind and id, into a file the user names: brushes into
// preset packages, the other kinds into a library file of their kind.

#include <QString>
#include <QUuid>

#include <cstdint>

enum class TPresetsExporterPreset : int32_t { Brush, Paper, Imagestamp, Captured, Gradient };

class IPresetsExporter {
public:
  virtual ~IPresetsExporter() = default;
  // Whether the preset was written; false for an empty id or file name, a kind no format
  // takes, an unknown preset or a file of another kind. Raises EVelmiraError for errors of
  // the file system or the archive; an existing file then stays as it was.
  virtual bool Export(TPresetsExporterPreset preset, const QUuid& value, const QString& fileName) = 0;
};

// One export format; all of them are registered under this contract.
class IPresetsExporterFormat {
public:
  virtual ~IPresetsExporterFormat() = default;
  virtual bool CanExport(TPresetsExporterPreset preset) = 0;
  virtual bool Export(const QUuid& value, const QString& fileName) = 0;
};
