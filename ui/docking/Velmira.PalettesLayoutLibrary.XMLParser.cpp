#include "ui/docking/Velmira.PalettesLayoutLibrary.XMLParser.h"

namespace {
TXMLDefinition LayoutDefinition(const QString& shortVersion) {
  return {QStringLiteral("<!-- Velmira %1 Palettes Layout -->").arg(shortVersion), QStringLiteral("Velmira-Palettes-Layout")};
}
} // namespace

const QString TPalettesLayoutXMLParser::PropertiesEntry = QStringLiteral("Properties");
const QString TPalettesLayoutXMLParser::LayoutEntry = QStringLiteral("Layout");

TPalettesLayoutXMLParser::TPalettesLayoutXMLParser(const QString& shortVersion, const QString& fileName)
    : TCustomExtendedXMLParser(LayoutDefinition(shortVersion), fileName, false) {}

// Reading looks only for the root element, so the header's version does not matter here.
TPalettesLayoutXMLParser::TPalettesLayoutXMLParser(TStream& stream)
    : TCustomExtendedXMLParser(LayoutDefinition(QString()), stream, true) {}
