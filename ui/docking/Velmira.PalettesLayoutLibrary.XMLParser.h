#pragma once
// The settings store of palette layout files: header "<!-- Velmira <version> Palettes Layout -->"
// and root element "Velmira-Palettes-Layout", with the entries "Properties" (UID, Name) and
// "Layout" (one item per layout value).

#include "core/Core.ExtendedXMLParser.h"

class TPalettesLayoutXMLParser : public TCustomExtendedXMLParser {
public:
  static const QString PropertiesEntry;
  static const QString LayoutEntry;

  // A store for writing fileName; shortVersion is the program's "major.minor".
  TPalettesLayoutXMLParser(const QString& shortVersion, const QString& fileName);
  // A store read from the stream; raises as the settings store does for what cannot be read.
  explicit TPalettesLayoutXMLParser(TStream& stream);
};
