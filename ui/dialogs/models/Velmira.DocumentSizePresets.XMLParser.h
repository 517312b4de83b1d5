#pragma once
// The settings store of the document size presets files: header
// "<!-- Velmira <version> New Document Presets -->" and root element
// "Velmira-NewDocument-Presets", one entry per preset named by its caption.

#include "core/Core.ExtendedXMLParser.h"

class TPresetFileXMLParser : public TCustomExtendedXMLParser {
public:
  // A new, empty store for writing fileName; shortVersion is the program's "major.minor".
  TPresetFileXMLParser(const QString& shortVersion, const QString& fileName);
  // A store read from the stream; raises as the settings store does for what cannot be read.
  explicit TPresetFileXMLParser(TStream& stream);
};
