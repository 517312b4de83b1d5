/*
 * Holds the names used inside custom palette files and sets up the settings store, by file name
 * for writing and by stream for reading. Reader and writer share these names, so changing one
 * would keep values in existing files from being found.
 */
#include "ui/palettes/custom/Velmira.CustomPalettes.XMLParser.h"

namespace {
TXMLDefinition CustomPaletteDefinition(const QString& shortVersion) {
  return {QStringLiteral("<!-- Velmira %1 Custom Palette -->").arg(shortVersion), QStringLiteral("Velmira-Custom-Palette")};
}
} // namespace

const QString TCustomPalettesXMLParser::PropertiesEntry = QStringLiteral("Properties");
const QString TCustomPalettesXMLParser::UIDItem = QStringLiteral("UID");
const QString TCustomPalettesXMLParser::NameItem = QStringLiteral("Name");
const QString TCustomPalettesXMLParser::ActionItem = QStringLiteral("Action");
const QString TCustomPalettesXMLParser::ValueItem = QStringLiteral("Value");

// The number is written without padding, so 12 gives "Command-12"; the reader's CommandNumberOf
// rejects a leading zero as in "Command-01".
QString TCustomPalettesXMLParser::CommandEntry(int32_t number) { return QStringLiteral("Command-%1").arg(number); }

TCustomPalettesXMLParser::TCustomPalettesXMLParser(const QString& shortVersion, const QString& fileName)
    : TCustomExtendedXMLParser(CustomPaletteDefinition(shortVersion), fileName, false) {}

// Reading looks only for the root element, so the header's version does not matter here.
TCustomPalettesXMLParser::TCustomPalettesXMLParser(TStream& stream)
    : TCustomExtendedXMLParser(CustomPaletteDefinition(QString()), stream, true) {}
