/*
 * Pulls one brush variant out of an XML store that the constructor has already parsed. ReadFile
 * makes one pass over that store and fills the members behind the accessors. The name comes first
 * because it decides whether the file counts at all, and the version comes before the settings
 * because some of their defaults depend on it. ReadIdAndName is a shortcut that parses a file for
 * two values and keeps nothing else.
 */
#include "presets/Velmira.BrushLibrary.Variant.XMLReader.h"

#include "core/Core.FileStream.h"
#include "core/Core.Logging.h"

#include <QFileInfo>

namespace {
const QString ReaderVariantEntry = QStringLiteral("variant-parameters");
const QString ReaderNameItem = QStringLiteral("variant-name");
const QString ReaderUidItem = QStringLiteral("variant-uid");
} // namespace

TBrushVariantXMLReader::TBrushVariantXMLReader(TStream& stream, const QUuid& defaultId)
    : FParser(stream), FId(defaultId) {}

bool TBrushVariantXMLReader::ReadFile() {
  const QString name = FParser.ReadString(ReaderVariantEntry, ReaderNameItem, QString());
  if (name.isEmpty())
    return false;
  FId = FParser.ReadGUID(ReaderVariantEntry, ReaderUidItem, FId);
  FName = name;
  // A file without a version keeps the initial 5, which puts it on the older side of both
  // version-dependent defaults, AtLeast10 and Below6.
  FVersion = FParser.ReadInteger(ReaderVariantEntry, QStringLiteral("variant-version"), FVersion);

  FInput.Continous = FParser.ReadBool(QStringLiteral("spacing-parameters"), QStringLiteral("spacing-continuousdraw"),
                                      FInput.Continous);
  // The range is applied before the cast to uint8_t, so a stored 300 becomes 180; a bare cast
  // would wrap it to 44.
  FInput.ContinousRate = uint8_t(FParser.ReadInteger(QStringLiteral("spacing-parameters"),
                                                     QStringLiteral("spacing-continuousrate"), FInput.ContinousRate, 20, 180));
  FInput.ContinousDrift =
      FParser.ReadBool(QStringLiteral("jitter-parameters"), QStringLiteral("jitter-drift"), FInput.ContinousDrift);
  FInput.Smoothing = uint8_t(
      FParser.ReadInteger(QStringLiteral("stroke-parameters"), QStringLiteral("stroke-smoothing"), FInput.Smoothing, 0, 100));

  const QString general = QStringLiteral("general-parameters");
  // The convert flag lets this reference be a 32-bit integer, as in older files; the variant's own
  // id above is read without it.
  FPresets.CapturedId = FParser.ReadGUID(general, QStringLiteral("general-captureduid"), FPresets.CapturedId, true);
  FPresets.CapturedName = FParser.ReadString(general, QStringLiteral("general-captured"), QString());

  const TBrushVariantXMLIndex index(FParser);
  for (const TBrushVariantSettingItem& item : BrushVariantSettingItems())
    TBrushVariantXMLParser::ApplySetting(item, index.Find(QLatin1StringView(item.Entry), QLatin1StringView(item.Item)),
                                         FSettings, FVersion);
  return true;
}

std::pair<QUuid, QString> TBrushVariantXMLReader::ReadIdAndName(const QString& fileName) {
  if (!QFileInfo(fileName).isFile())
    return {};
  try {
    TFileStream stream(fileName, TFileMode::Read);
    const TBrushVariantXMLParser parser(stream);
    return {parser.ReadGUID(ReaderVariantEntry, ReaderUidItem, QUuid()), parser.ReadString(ReaderVariantEntry, ReaderNameItem, QString())};
  } catch (const EVelmiraError& e) {
    TLog<TBrushVariantXMLReader>::Warning(e, QStringLiteral("Skipped the brush variant file ") + fileName);
    return {};
  }
}
