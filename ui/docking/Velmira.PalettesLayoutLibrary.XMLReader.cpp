/*
 * Parses the stream once, then serves the UID, name and values from the parser it keeps.
 */
#include "ui/docking/Velmira.PalettesLayoutLibrary.XMLReader.h"

#include "core/Core.Logging.h"

TPalettesLayoutXMLReader::TPalettesLayoutXMLReader(TStream& stream) : FStream(stream) {}

TPalettesLayoutXMLReader::~TPalettesLayoutXMLReader() = default;

bool TPalettesLayoutXMLReader::ReadFile() {
  if (FRead)
    return false;
  // Set before anything can fail, so a failed read is not tried again on a stream that may be
  // partly consumed.
  FRead = true;
  // Counts what is left from the current position: exactly 16777216 bytes still pass, one more is
  // refused.
  const int64_t size = FStream.Size() - FStream.Position();
  if (size <= 0 || size > MaxFileSize)
    return false;
  try {
    FParser = std::make_unique<TPalettesLayoutXMLParser>(FStream);
  } catch (const EVelmiraError& e) {
    TLog<TPalettesLayoutXMLReader>::Warning(e, "The palette layout file does not read");
    return false;
  }
  FId = FParser->ReadGUID(TPalettesLayoutXMLParser::PropertiesEntry, QStringLiteral("UID"), QUuid());
  FName = FParser->ReadString(TPalettesLayoutXMLParser::PropertiesEntry, QStringLiteral("Name"), QString());
  FValid = !FId.isNull();
  return FValid;
}

std::optional<TSessionValues> TPalettesLayoutXMLReader::GetData() const {
  if (!FValid)
    return std::nullopt;
  try {
    return FParser->ReadValues(TPalettesLayoutXMLParser::LayoutEntry);
  } catch (const EDuplicateNameError&) {
    return std::nullopt;
  }
}
