/*
 * Copies a palette's UID, title and commands into a settings store and has it update the file.
 */
#include "ui/palettes/custom/Velmira.CustomPalettes.XMLWriter.h"

TCustomPalettesXMLWriter::TCustomPalettesXMLWriter(const QString& name, const QUuid& id) : FId(id), FName(name) {}

// Only the address of data is kept, so the caller's vector must live until WriteFile has returned.
TCustomPalettesXMLWriter::TCustomPalettesXMLWriter(const QString& name, const QUuid& id, const TCustomPaletteData& data)
    : FId(id), FName(name), FData(&data) {}

void TCustomPalettesXMLWriter::WriteFile(const QString& fileName, const QString& shortVersion) const {
  TCustomPalettesXMLParser parser(shortVersion, fileName);
  parser.WriteGUID(TCustomPalettesXMLParser::PropertiesEntry, TCustomPalettesXMLParser::UIDItem, FId);
  parser.WriteString(TCustomPalettesXMLParser::PropertiesEntry, TCustomPalettesXMLParser::NameItem, FName);
  if (FData) {
    for (size_t i = 0; i < FData->size(); ++i) {
      // Index 0 becomes "Command-1", because the reader counts from 1 and stops at the first
      // missing number.
      const QString entry = TCustomPalettesXMLParser::CommandEntry(int32_t(i + 1));
      parser.WriteString(entry, TCustomPalettesXMLParser::ActionItem, (*FData)[i].first);
      parser.WriteString(entry, TCustomPalettesXMLParser::ValueItem, (*FData)[i].second);
    }
  }
  parser.UpdateFile();
}
