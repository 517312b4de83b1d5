#pragma once
// The settings store of custom palette files: header "<!-- Velmira <version> Custom Palette -->"
// and root element "Velmira-Custom-Palette", with the entry "Properties" (UID, Name) and one
// entry "Command-<n>" (Action, Value) per command, numbered from 1.

#include "core/Core.ExtendedXMLParser.h"

class TCustomPalettesXMLParser : public TCustomExtendedXMLParser {
public:
  static const QString PropertiesEntry;
  static const QString UIDItem;
  static const QString NameItem;
  static const QString ActionItem;
  static const QString ValueItem;
  // "Command-<number>".
  static QString CommandEntry(int32_t number);

  // A store for writing fileName; shortVersion is the program's "major.minor".
  TCustomPalettesXMLParser(const QString& shortVersion, const QString& fileName);
  // A store read from the stream; raises as the settings store does for what cannot be read.
  explicit TCustomPalettesXMLParser(TStream& stream);
};
