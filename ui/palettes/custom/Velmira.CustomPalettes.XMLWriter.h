#pragma once
// Writes one custom palette file: its UID, its title and its commands in display order.

#include "ui/palettes/custom/Velmira.CustomPalettes.XMLReader.h"

#include <QUuid>

class TCustomPalettesXMLWriter {
public:
  // Without commands.
  TCustomPalettesXMLWriter(const QString& name, const QUuid& id);
  TCustomPalettesXMLWriter(const QString& name, const QUuid& id, const TCustomPaletteData& data);

  // Writes the whole file anew through a temporary file; shortVersion is the program's
  // "major.minor" for the header. Raises when the file cannot be written, leaving an old file
  // whole.
  void WriteFile(const QString& fileName, const QString& shortVersion) const;

private:
  QUuid FId;
  QString FName;
  const TCustomPaletteData* FData = nullptr;
};
