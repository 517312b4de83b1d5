#pragma once
// Writes a whole brush variant file in format version 10. An existing file is loaded first,
// so that entries and items of other vocabularies keep their places.

#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"
#include "presets/Velmira.BrushLibrary.Variant.XMLParser.h"

class TBrushVariantXMLWriter {
public:
  static constexpr int32_t FormatVersion = 10;

  // Loads fileName when it exists (raising as the parser does for one it refuses); shortVersion
  // is the program's "major.minor" for the header.
  TBrushVariantXMLWriter(const QString& fileName, const QString& shortVersion);

  // Sets every item of the variant and saves the file atomically; raises when it cannot be
  // written, leaving the old file whole. An empty captured name keeps the file's old one.
  void WriteFile(const QUuid& id, const QString& name, const TBrushVariantInput& input,
                 const TBrushVariantPresets& presets, const TPaintCoreBrushSettings& settings);
  // The same items set, and the bytes the file would receive answered instead of written.
  QByteArray WriteBytes(const QUuid& id, const QString& name, const TBrushVariantInput& input,
                        const TBrushVariantPresets& presets, const TPaintCoreBrushSettings& settings);
  // The lines the file receives, without writing it.
  QStringList BuildLines() const { return FParser.BuildLines(); }

private:
  void SetItems(const QUuid& id, const QString& name, const TBrushVariantInput& input,
                const TBrushVariantPresets& presets, const TPaintCoreBrushSettings& settings);

  TBrushVariantXMLParser FParser;
};
