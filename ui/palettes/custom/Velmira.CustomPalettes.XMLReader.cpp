#include "ui/palettes/custom/Velmira.CustomPalettes.XMLReader.h"

#include "core/Core.Logging.h"

#include <algorithm>

TCustomPalettesXMLReader::TCustomPalettesXMLReader(TStream& stream) : FStream(stream) {}

TCustomPalettesXMLReader::~TCustomPalettesXMLReader() = default;

bool TCustomPalettesXMLReader::ReadFile() {
  if (FRead)
    return false;
  FRead = true;
  const int64_t size = FStream.Size() - FStream.Position();
  if (size <= 0)
    return false;
  if (size > MaxFileSize) {
    TLog<TCustomPalettesXMLReader>::Warning("A custom palette file of %lld bytes is too large to read", size);
    return false;
  }
  try {
    FParser = std::make_unique<TCustomPalettesXMLParser>(FStream);
  } catch (const EVelmiraError& e) {
    TLog<TCustomPalettesXMLReader>::Warning(e, "The custom palette file does not read");
    return false;
  }
  FId = FParser->ReadGUID(TCustomPalettesXMLParser::PropertiesEntry, TCustomPalettesXMLParser::UIDItem, QUuid());
  FName = FParser->ReadString(TCustomPalettesXMLParser::PropertiesEntry, TCustomPalettesXMLParser::NameItem, QString());
  return !FId.isNull();
}

namespace {
// The number of an entry named "Command-<n>" in any letter case, with n as "%d" writes it;
// 0 for any other name.
int32_t CommandNumberOf(const QString& name) {
  static const QString prefix = QStringLiteral("Command-");
  if (!name.startsWith(prefix, Qt::CaseInsensitive) || name.size() == prefix.size() ||
      name.size() > prefix.size() + 4 || name.at(prefix.size()) == u'0')
    return 0;
  int32_t number = 0;
  for (qsizetype i = prefix.size(); i < name.size(); ++i) {
    const QChar c = name.at(i);
    if (c < u'0' || c > u'9')
      return 0;
    number = number * 10 + (c.unicode() - u'0');
  }
  return number;
}

QString ItemText(const TCustomPalettesXMLParser& parser, const TXMLEntry& entry, const QString& item) {
  const int32_t index = parser.IndexOfItem(entry, item);
  return index >= 0 ? entry.Items()[size_t(index)].Value() : QString();
}
} // namespace

std::optional<TCustomPaletteData> TCustomPalettesXMLReader::Data() const {
  if (!FParser)
    return std::nullopt;
  // One pass over the entries instead of a search per number: a large file holds many. The
  // commands run from 1 without a gap, so n entries hold at most the numbers 1 to n.
  const int32_t last = std::min(MaxCommands, FParser->EntryCount());
  std::vector<const TXMLEntry*> commands(size_t(last) + 1, nullptr);
  for (int32_t i = 0; i < FParser->EntryCount(); ++i) {
    const TXMLEntry& entry = FParser->EntryAt(i);
    const int32_t number = CommandNumberOf(entry.Name());
    // The first entry of a name is the one a search by name finds.
    if (number > 0 && number <= last && !commands[size_t(number)])
      commands[size_t(number)] = &entry;
  }
  TCustomPaletteData data;
  data.reserve(size_t(last));
  for (int32_t number = 1; number <= last && commands[size_t(number)]; ++number) {
    const TXMLEntry& entry = *commands[size_t(number)];
    data.emplace_back(ItemText(*FParser, entry, TCustomPalettesXMLParser::ActionItem),
                      ItemText(*FParser, entry, TCustomPalettesXMLParser::ValueItem));
  }
  return data;
}
