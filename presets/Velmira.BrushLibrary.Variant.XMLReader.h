#pragma once
// Reads a brush variant file: its id, name and format version, its input options, its
// captured-brush reference and every brush setting, each clamped to its range or given its
// default when absent or unreadable.

#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"
#include "presets/Velmira.BrushLibrary.Variant.XMLParser.h"

#include <QString>
#include <QUuid>

#include <utility>

class TBrushVariantXMLReader {
public:
  // Parses the stream at once (the stream stays the caller's); raises EBrushVariantFileError or
  // the store's error for a stream that cannot be read. defaultId is the id of a file without one.
  explicit TBrushVariantXMLReader(TStream& stream, const QUuid& defaultId = QUuid());

  // Reads every property; false, changing none, for a file without a variant name.
  bool ReadFile();
  // The id and name stored in a file on disk; empty ones for a missing file, and, after a
  // warning, for one that cannot be read.
  static std::pair<QUuid, QString> ReadIdAndName(const QString& fileName);

  const QUuid& Id() const { return FId; }
  const QString& Name() const { return FName; }
  int32_t Version() const { return FVersion; }
  const TBrushVariantInput& Input() const { return FInput; }
  const TBrushVariantPresets& Presets() const { return FPresets; }
  const TPaintCoreBrushSettings& Settings() const { return FSettings; }

private:
  TBrushVariantXMLParser FParser;
  QUuid FId;
  QString FName;
  int32_t FVersion = 5;
  TBrushVariantInput FInput = BrushLibraryDefaultInput;
  TBrushVariantPresets FPresets = BrushVariantDefaultPresets();
  TPaintCoreBrushSettings FSettings = TPaintCoreBrushSettings::Default();
};
