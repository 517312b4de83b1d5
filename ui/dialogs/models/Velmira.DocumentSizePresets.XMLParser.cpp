#include "ui/dialogs/models/Velmira.DocumentSizePresets.XMLParser.h"

namespace {
TXMLDefinition SizePresetsDefinition(const QString& shortVersion) {
  return {QStringLiteral("<!-- Velmira %1 New Document Presets -->").arg(shortVersion),
          QStringLiteral("Velmira-NewDocument-Presets")};
}
} // namespace

TPresetFileXMLParser::TPresetFileXMLParser(const QString& shortVersion, const QString& fileName)
    : TCustomExtendedXMLParser(SizePresetsDefinition(shortVersion), fileName, false) {}

// Reading looks only for the root element, so the header's version does not matter here.
TPresetFileXMLParser::TPresetFileXMLParser(TStream& stream)
    : TCustomExtendedXMLParser(SizePresetsDefinition(QString()), stream, true) {}
