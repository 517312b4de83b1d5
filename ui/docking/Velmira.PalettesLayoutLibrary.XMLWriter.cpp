/*
 * Writes a named set of layout values to a file under a UID, either given or newly created, so two
 * writers made without one produce different layouts.
 */
#include "ui/docking/Velmira.PalettesLayoutLibrary.XMLWriter.h"

#include "ui/docking/Velmira.PalettesLayoutLibrary.XMLParser.h"

TPalettesLayoutXMLWriter::TPalettesLayoutXMLWriter(const QString& name, const TSessionValues& data)
    : TPalettesLayoutXMLWriter(name, QUuid::createUuid(), data) {}

TPalettesLayoutXMLWriter::TPalettesLayoutXMLWriter(const QString& name, const QUuid& id, const TSessionValues& data)
    : FId(id), FName(name), FData(data) {}

bool TPalettesLayoutXMLWriter::WriteFile(const QString& fileName, const QString& shortVersion) const {
  // Tested before the parser is made, so an empty set never reaches the file.
  if (FData.empty())
    return false;
  TPalettesLayoutXMLParser parser(shortVersion, fileName);
  // Layout keys tell letter case apart, so the store must not merge "A" and "a".
  parser.SetStrictMode(true);
  parser.WriteGUID(TPalettesLayoutXMLParser::PropertiesEntry, QStringLiteral("UID"), FId);
  parser.WriteString(TPalettesLayoutXMLParser::PropertiesEntry, QStringLiteral("Name"), FName);
  parser.WriteValues(TPalettesLayoutXMLParser::LayoutEntry, FData);
  // Comes last, once the properties and values are all in the store.
  parser.UpdateFile();
  return true;
}
