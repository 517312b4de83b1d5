#pragma once
// The settings store with typed values that several settings files share: colours as
// "R:%d G:%d B:%d", identifiers in braces, points as "X:%d Y:%d" and whole name/value sets.
// Malformed texts read as the caller's default; nothing is raised or logged for them.

#include "core/Core.Common.h"
#include "core/Core.XMLParser.h"
#include "engine/base/ZTK.ColorTypes.h"

#include <QString>
#include <QUuid>

#include <map>
#include <optional>

// An element's items by name; names are told apart with letter case.
using TXMLValues = std::map<QString, QString>;

// Raised by ReadValues for an element that names an item twice.
class EDuplicateNameError : public EVelmiraError {
public:
  using EVelmiraError::EVelmiraError;
};

class TCustomExtendedXMLParser : public TCustomXMLParser {
public:
  void WriteColor(const QString& entry, const QString& item, TColorRGB8 color);
  void WriteGUID(const QString& entry, const QString& item, const QUuid& id);
  void WritePoint(const QString& entry, const QString& item, TPoint point);
  // One item per pair.
  void WriteValues(const QString& entry, const TXMLValues& values);

  // The "R:%d G:%d B:%d" text of a value already looked up; nothing unless all three channels
  // are numbers (each keeps its low 8 bits).
  static std::optional<TColorRGB8> TextToColor(const QString& text);
  // A channel that is no number reads as the default's; each keeps its low 8 bits.
  TColorRGB8 ReadColor(const QString& entry, const QString& item, TColorRGB8 defaultColor) const;
  // Only the 38-character braced form is taken.
  QUuid ReadGUID(const QString& entry, const QString& item, const QUuid& defaultId) const;
  // Either coordinate failing gives the whole default.
  TPoint ReadPoint(const QString& entry, const QString& item, TPoint defaultPoint) const;
  // Every item of the element in file order; nothing when the element is missing.
  std::optional<TXMLValues> ReadValues(const QString& entry) const;

protected:
  using TCustomXMLParser::TCustomXMLParser;
};
