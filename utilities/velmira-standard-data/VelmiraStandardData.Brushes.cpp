/*
 * Turns JSON descriptions of brush variants into variant files, one folder for each JSON file.
 * WriteStandardBrushes walks the sources, and for each variant ReadSource writes the given items
 * into a variant file held in memory and has the normal variant reader parse it, which supplies
 * the rest of the settings. What the reader then holds goes to the variant writer. Item names are
 * resolved through a map built once, which also leads to the limits CheckValue applies. Mistakes
 * are raised as exceptions through Fail, so the first one ends the run, and files written before
 * it stay.
 */
#include "utilities/velmira-standard-data/VelmiraStandardData.Brushes.h"

#include "core/Core.Common.h"
#include "core/Core.MemoryStream.h"
#include "presets/Velmira.BrushLibrary.Variant.XMLReader.h"
#include "presets/Velmira.BrushLibrary.Variant.XMLWriter.h"
#include "presets/Velmira.PresetIds.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>
#include <set>

namespace {

// The where text is a file or folder, or a source file with the variant's name. Being noreturn, it
// lets callers go on as if the tested condition holds, for instance by using an iterator right
// after comparing it with end().
[[noreturn]] void Fail(const QString& where, const QString& what) {
  throw EVelmiraError(QStringLiteral("%1: %2").arg(where, what));
}

// The entry of every item a source may give, and its settings item when it is one.
struct TItemPlace {
  QString Entry;
  // Null for items without a settings item, whose values are then not checked. The map that holds
  // these pointers is static in ReadSource, so the items pointed to must live as long as the
  // program uses it.
  const TBrushVariantSettingItem* Setting = nullptr;
};

std::map<QString, TItemPlace> ItemPlaces() {
  // These names are placed by hand and have no settings item, so ReadSource passes their values on
  // unchecked.
  std::map<QString, TItemPlace> places{
      {QStringLiteral("spacing-continuousdraw"), {QStringLiteral("spacing-parameters")}},
      {QStringLiteral("spacing-continuousrate"), {QStringLiteral("spacing-parameters")}},
      {QStringLiteral("jitter-drift"), {QStringLiteral("jitter-parameters")}},
      {QStringLiteral("stroke-smoothing"), {QStringLiteral("stroke-parameters")}},
      {QStringLiteral("general-captureduid"), {QStringLiteral("general-parameters")}},
      {QStringLiteral("general-captured"), {QStringLiteral("general-parameters")}},
  };
  // Assignment replaces a name already listed above, so the settings table has the last word and
  // its checks then apply.
  for (const TBrushVariantSettingItem& item : BrushVariantSettingItems())
    places[QString::fromLatin1(item.Item)] = {QString::fromLatin1(item.Entry), &item};
  return places;
}

// A source value the reader would silently replace by its default is a mistake in the source.
void CheckValue(const QString& where, const TBrushVariantSettingItem& item, const QString& value) {
  // The number counts only for the Integer form; the other forms look at the text.
  bool isNumber = false;
  const int32_t number = value.toInt(&isNumber);
  bool fits = true;
  switch (item.Form) {
  case TBrushVariantItemForm::Integer:
    // isNumber is needed because toInt gives 0 for unreadable text: with a range of 0 to 100,
    // "abc" would otherwise pass as 0.
    fits = isNumber && number >= item.Min && number <= item.Max;
    break;
  case TBrushVariantItemForm::Boolean:
    // A JSON true or false arrives here as "1" or "0", see JsonText.
    fits = value == QStringLiteral("0") || value == QStringLiteral("1");
    break;
  case TBrushVariantItemForm::Enumeration:
    fits = item.Table().Read(value).has_value();
    break;
  case TBrushVariantItemForm::BrushType:
    // A name is accepted when turning it into its value and back gives the same name, letter case
    // aside. An unknown name cannot survive that round trip.
    fits = QString::compare(TBrushTypeXMLMapping::ToString(TBrushTypeXMLMapping::FromString(value, -1)), value,
                            Qt::CaseInsensitive) == 0;
    break;
  case TBrushVariantItemForm::BrushMethod:
    fits = QString::compare(TBrushMethodXMLMapping::ToString(TBrushMethodXMLMapping::FromString(value, -1)), value,
                            Qt::CaseInsensitive) == 0;
    break;
  case TBrushVariantItemForm::BrushCategory:
    break;  // checked against the method once the variant is read
  }
  if (!fits)
    Fail(where, QStringLiteral("\"%1\" is no value of %2").arg(value, QString::fromLatin1(item.Item)));
}

QString JsonText(const QJsonValue& value) {
  // Gives the text a variant file would hold: 12 becomes "12", true becomes "1" and a string stays
  // as it is. Null, an array or an object becomes empty text, which an integer or boolean item
  // then refuses.
  return value.isDouble() ? QString::number(value.toInteger()) : value.isBool() ? QString::number(int(value.toBool()))
                                                                                : value.toString();
}

// The variant as a file of the given items, read by the variant reader.
std::unique_ptr<TBrushVariantXMLReader> ReadSource(const QString& where, const QJsonObject& variant) {
  static const std::map<QString, TItemPlace> places = ItemPlaces();
  TBrushVariantXMLParser store{QString(), QString()};
  store.WriteString(QStringLiteral("variant-parameters"), QStringLiteral("variant-name"), variant[u"name"].toString());
  // The source carries no version of its own; it is stamped with the version the writer uses,
  // because its items are in that vocabulary.
  store.WriteInteger(QStringLiteral("variant-parameters"), QStringLiteral("variant-version"),
                     TBrushVariantXMLWriter::FormatVersion);
  const QJsonObject items = variant[u"items"].toObject();
  for (auto it = items.begin(); it != items.end(); ++it) {
    const auto place = places.find(it.key());
    // Without this test a misspelt item would leave its default in place and nobody would notice.
    if (place == places.end())
      Fail(where, QStringLiteral("unknown item %1").arg(it.key()));
    const QString value = JsonText(it.value());
    if (place->second.Setting)
      CheckValue(where, *place->second.Setting, value);
    store.WriteString(place->second.Entry, it.key(), value);
  }
  // The reader gets the same kind of text it would find in a file, so its own defaults and
  // conversions apply to the source as well.
  TMemoryStream stream(store.BuildLines().join(QStringLiteral("\r\n")).toUtf8());
  auto reader = std::make_unique<TBrushVariantXMLReader>(stream, PresetIdFromText(variant[u"id"].toString()));
  if (!reader->ReadFile())
    Fail(where, QStringLiteral("a variant without a name"));
  // Category names belong to a method, so the check has to wait until the reader has settled both.
  // If the category it holds has another name than the one given, the given one did not fit. A
  // variant without a category skips the check.
  const QString category = items[u"general-submethod"].toString();
  if (!category.isEmpty() &&
      TBrushCategoryXMLMapping::ToString(reader->Settings().General_BrushMethod, reader->Settings().General_BrushCategory)
              .compare(category, Qt::CaseInsensitive) != 0)
    Fail(where, QStringLiteral("\"%1\" is no category of its method").arg(category));
  return reader;
}

QJsonObject ReadJson(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    Fail(fileName, QStringLiteral("cannot be read"));
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
  // A text that fails to parse gives a null document, which is no object either, so one test
  // covers both cases.
  if (!document.isObject())
    Fail(fileName, error.errorString());
  return document.object();
}

} // namespace

void WriteStandardBrushes(const QString& sourceFolder, const QString& standardFolder, const QString& shortVersion) {
  const QDir sources(QDir(sourceFolder).filePath(QStringLiteral("Brushes")));
  const QDir brushes(QDir(standardFolder).filePath(QStringLiteral("Brushes")));
  // Shared by all categories, so the same id in two different JSON files is found too.
  std::set<QUuid> ids;
  // Sorting by name keeps the order, and so the first mistake reported, the same from run to run.
  for (const QFileInfo& source : sources.entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
    // Only the last suffix is dropped: "A.B.json" gives the folder "A.B".
    const QDir category(brushes.filePath(source.completeBaseName()));
    if (!QDir().mkpath(category.path()))
      Fail(category.path(), QStringLiteral("cannot be created"));
    const QJsonArray variants = ReadJson(source.filePath())[u"variants"].toArray();
    // A file without a "variants" array yields an empty one, so just its folder is made.
    for (const QJsonValue& value : variants) {
      const QJsonObject variant = value.toObject();
      const QString where = source.fileName() + QStringLiteral(": ") + variant[u"name"].toString();
      const std::unique_ptr<TBrushVariantXMLReader> reader = ReadSource(where, variant);
      if (!ids.insert(reader->Id()).second)
        Fail(where, QStringLiteral("an id another variant has"));
      const QString fileName = category.filePath(ValidFileName(reader->Name()) + QStringLiteral(".xml"));
      // An existing file is removed first, so the writer starts without the contents of an earlier
      // run.
      if (QFile::exists(fileName) && !QFile::remove(fileName))
        Fail(fileName, QStringLiteral("cannot be replaced"));
      TBrushVariantXMLWriter(fileName, shortVersion)
          .WriteFile(reader->Id(), reader->Name(), reader->Input(), reader->Presets(), reader->Settings());
    }
  }
}
