/*
 * Converts a welcome message with its filters, texts and drawn parts to and from JSON. The small
 * readers each fill one field and leave its default when the member is missing or unusable, so a
 * damaged file still gives a message. Only an unknown enumeration name is recorded, by clearing
 * FValid, which users of the message have to look at. ToJson and FromJson must agree on every
 * member name, and the name tables serve both directions.
 */
#include "app/welcome/Velmira.WelcomeMessage.Content.h"

#include "app/welcome/Velmira.WelcomeMessage.Helper.h"
#include "core/Core.TypesRegistry.h"

#include <QFile>
#include <QJsonArray>
#include <QUuid>

#include <array>
#include <cmath>
#include <limits>

namespace {

// Pictures larger than this are left out: the window never needs them, and a hostile file
// must not make us hold many copies of a huge buffer.
constexpr qsizetype WelcomeImageDataLimit = 4 * 1024 * 1024;

// The position in each table is the enumeration's value: reading casts the index and writing
// indexes with the value. Reordering a table or its enumeration alone would change the meaning of
// existing files, for example "Weekly" at index 2.
constexpr std::array<const char*, 5> WelcomeShowModeNames = {"Default", "Hideable", "HideableAfter3Times",
                                                             "Show3TimesOnly", "ShowOnlyOnce"};
constexpr std::array<const char*, 4> WelcomeIntervalNames = {"Everytime", "Daily", "Weekly", "Monthly"};
constexpr std::array<const char*, 14> WelcomeFilterKindNames = {
    "FileExists", "MinFileRevision", "MinOsVersion", "MinApiLevel", "OsType",    "Architecture", "MaxFileRevision",
    "MaxOsVersion", "ColorScheme",   "MinVersion",   "MaxVersion",  "OsPlatform", "Updated",     "Origin"};

// Reads the member as one of names; a missing member keeps the value, an unknown name clears valid.
template <class E, std::size_t N>
void ReadWelcomeEnum(const QJsonObject& object, const char* member, const std::array<const char*, N>& names, E& value,
                     bool& valid) {
  const QJsonValue json = object.value(QLatin1String(member));
  if (json.isUndefined() || json.isNull())
    return;
  // A member of another type, such as the number 2, gives an empty text here, matches no name and
  // so clears valid too.
  const QString text = json.toString();
  for (std::size_t i = 0; i < N; ++i)
    if (text.compare(QLatin1String(names[i]), Qt::CaseInsensitive) == 0) {
      value = static_cast<E>(i);
      return;
    }
  valid = false;
}

// Takes a whole number or a text holding one, so 12 and " 12 " both give 12, while 1.5, 3000000000
// and "abc" leave the value as it was. The range is tested before the cast because converting a
// double that does not fit is undefined in C++.
void ReadWelcomeInt(const QJsonObject& object, const char* member, int32_t& value) {
  const QJsonValue json = object.value(QLatin1String(member));
  if (json.isDouble()) {
    const double number = json.toDouble();
    if (std::isfinite(number) && number == std::trunc(number) && number >= std::numeric_limits<int32_t>::min() &&
        number <= std::numeric_limits<int32_t>::max())
      value = static_cast<int32_t>(number);
  } else if (json.isString()) {
    bool ok = false;
    const int32_t number = json.toString().trimmed().toInt(&ok);
    if (ok)
      value = number;
  }
}

// Takes numbers only, from 0 to 4294967295, the largest value of 32 bits; a negative or broken
// number keeps the default colour.
void ReadWelcomeColor(const QJsonObject& object, const char* member, uint32_t& value) {
  const QJsonValue json = object.value(QLatin1String(member));
  if (!json.isDouble())
    return;
  const double number = json.toDouble();
  if (std::isfinite(number) && number == std::trunc(number) && number >= 0 && number <= 4294967295.0)
    value = static_cast<uint32_t>(number);
}

void ReadWelcomeString(const QJsonObject& object, const char* member, QString& value) {
  const QJsonValue json = object.value(QLatin1String(member));
  if (json.isString())
    value = json.toString();
}

QJsonObject WriteWelcomeText(const TVMWelcomeMessageText& text) {
  QJsonObject json;
  if (!text.FEnglish.isEmpty())
    json.insert("english", text.FEnglish);
  if (!text.FGerman.isEmpty())
    json.insert("german", text.FGerman);
  // Written even when both texts are empty, unlike the texts.
  json.insert("size", text.FSize);
  return json;
}

TVMWelcomeMessageText ReadWelcomeText(const QJsonObject& object, const char* member) {
  TVMWelcomeMessageText text;
  // A missing member gives an empty object, from which the readers take nothing, so the text keeps
  // its defaults.
  const QJsonObject json = object.value(QLatin1String(member)).toObject();
  ReadWelcomeString(json, "english", text.FEnglish);
  ReadWelcomeString(json, "german", text.FGerman);
  ReadWelcomeInt(json, "size", text.FSize);
  return text;
}

// Empty arrays are left out; the readers treat a missing one as empty, so nothing is lost.
void InsertWelcomeArray(QJsonObject& json, const char* member, const QJsonArray& array) {
  if (!array.isEmpty())
    json.insert(QLatin1String(member), array);
}

QJsonObject WriteWelcomeButton(const TVMWelcomeMessageButton& button) {
  return QJsonObject{{"caption", WriteWelcomeText(button.FCaption)}, {"url", WriteWelcomeText(button.FUrl)},
                     {"top", button.FTop},       {"left", button.FLeft},
                     {"width", button.FWidth},   {"height", button.FHeight}};
}

// Buttons and labels have the same members in the file, so one reader fills either type.
template <class T>
T ReadWelcomeButton(const QJsonObject& json) {
  T button;
  button.FCaption = ReadWelcomeText(json, "caption");
  button.FUrl = ReadWelcomeText(json, "url");
  ReadWelcomeInt(json, "top", button.FTop);
  ReadWelcomeInt(json, "left", button.FLeft);
  ReadWelcomeInt(json, "width", button.FWidth);
  ReadWelcomeInt(json, "height", button.FHeight);
  return button;
}

QString WriteWelcomeDate(const QDateTime& date) {
  return date.isValid() ? date.toUTC().toString(Qt::ISODateWithMs) : QString();
}

QDateTime ReadWelcomeDate(const QJsonObject& json, const char* member) {
  // Dates are held in UTC: 12:00+02:00 becomes 10:00, and a text without an offset is taken as
  // local time. The year is tested after this shift, since it can carry a date past the end of a
  // year.
  const QDateTime date =
      QDateTime::fromString(json.value(QLatin1String(member)).toString(), Qt::ISODateWithMs).toUTC();
  // Years outside 1..9999 have no ISO 8601 text to write back.
  if (!date.isValid() || date.date().year() < 1 || date.date().year() > 9999)
    return {};
  return date;
}

QByteArray ReadWelcomeBytes(const QJsonArray& array) {
  // Tested before the reserve, so that an oversized array costs no second buffer.
  if (array.size() > WelcomeImageDataLimit)
    return {};
  QByteArray bytes;
  bytes.reserve(array.size());
  for (const QJsonValue& value : array) {
    // An entry that is not a number becomes -1 and fails the test below. One bad entry drops the
    // whole picture: [255, 256] gives no bytes, not one.
    const double number = value.toDouble(-1);
    if (number < 0 || number > 255 || number != std::trunc(number))
      return {};
    bytes.append(char(uint8_t(number)));
  }
  return bytes;
}

// With three items the indexes 0 to 2 are taken, and -1 or 3 raise EArgumentOutOfRange with the
// list unchanged. Later items move down by one, so indexes held by a caller shift.
template <class T>
void DeleteWelcomeItem(std::vector<T>& items, int index) {
  if (index < 0 || std::size_t(index) >= items.size())
    throw EArgumentOutOfRange(QStringLiteral("Index %1 is out of bounds").arg(index));
  items.erase(items.begin() + index);
}

// Visits the objects in file order; other entries are skipped and a missing member means no calls.
template <class F>
void ForEachWelcomeObject(const QJsonObject& json, const char* member, F each) {
  for (const QJsonValue& value : json.value(QLatin1String(member)).toArray())
    if (value.isObject())
      each(value.toObject());
}

}  // namespace

// Languages other than German get the English text. An empty German text is returned empty,
// without falling back to English.
const QString& TVMWelcomeMessageText::GetText(TVMWelcomeMessageLanguage language) const {
  return language == TVMWelcomeMessageLanguage::German ? FGerman : FEnglish;
}

TVMWelcomeMessageImage::TVMWelcomeMessageImage(const QString& fileName, int32_t top, int32_t left)
    : FTop(top), FLeft(left) {
  // A file that cannot be opened leaves both forms of the picture empty and raises nothing;
  // otherwise both hold the same bytes.
  QFile file(fileName);
  if (file.open(QIODevice::ReadOnly)) {
    FData = file.readAll();
    FDataBase64 = QString::fromLatin1(FData.toBase64());
  }
}

// " 42 " gives 42; an empty text or "10.2" gives -1, which callers cannot tell from a stored "-1".
int32_t TVMWelcomeMessageFilter::ValueInt() const {
  bool ok = false;
  const int32_t value = FValue.trimmed().toInt(&ok);
  return ok ? value : -1;
}

// Each newly made message gets its own random identifier, in braces and upper case.
TVMWelcomeMessage::TVMWelcomeMessage() : FIdentifier(QUuid::createUuid().toString(QUuid::WithBraces).toUpper()) {}

void TVMWelcomeMessage::DeleteFilter(int index) { DeleteWelcomeItem(FFilters, index); }
void TVMWelcomeMessage::DeleteCard(int index) { DeleteWelcomeItem(FCards, index); }
void TVMWelcomeMessage::DeleteButton(int index) { DeleteWelcomeItem(FButtons, index); }
void TVMWelcomeMessage::DeleteImage(int index) { DeleteWelcomeItem(FImages, index); }
void TVMWelcomeMessage::DeleteLabel(int index) { DeleteWelcomeItem(FLabels, index); }
void TVMWelcomeMessage::DeleteShape(int index) { DeleteWelcomeItem(FShapes, index); }

QJsonObject TVMWelcomeMessage::ToJson() const {
  QJsonObject json;
  if (!FIdentifier.isEmpty())
    json.insert("identifier", FIdentifier);

  // The member "inverval" is spelled the same in FromJson; changing one side alone would make the
  // interval fall back to its default on reading.
  QJsonObject options{{"showMode", WelcomeMessageShowModeName(FShowOptions.FShowMode)},
                      {"inverval", WelcomeMessageIntervalName(FShowOptions.FInverval)}};
  if (FShowOptions.FBeginDate.isValid())
    options.insert("beginDate", WriteWelcomeDate(FShowOptions.FBeginDate));
  if (FShowOptions.FEndDate.isValid())
    options.insert("endDate", WriteWelcomeDate(FShowOptions.FEndDate));
  json.insert("showOptions", options);

  QJsonArray filters;
  for (const TVMWelcomeMessageFilter& filter : FFilters) {
    QJsonObject item{{"kind", WelcomeMessageFilterKindName(filter.FKind)}};
    if (!filter.FKey.isEmpty())
      item.insert("key", filter.FKey);
    if (!filter.FValue.isEmpty())
      item.insert("value", filter.FValue);
    filters.append(item);
  }
  InsertWelcomeArray(json, "filters", filters);
  json.insert("caption", WriteWelcomeText(FCaption));
  json.insert("title", WriteWelcomeText(FTitle));
  json.insert("text", WriteWelcomeText(FText));
  // The colour goes through double, which holds every 32-bit value exactly. As a signed int,
  // 4278190080 would become -16777216, which ReadWelcomeColor refuses.
  json.insert("background", QJsonObject{{"width", FBackground.FWidth},
                                        {"height", FBackground.FHeight},
                                        {"fill", double(FBackground.FFill)},
                                        {"header", FBackground.FHeader}});

  QJsonArray cards;
  for (const TVMWelcomeMessageCard& card : FCards)
    cards.append(QJsonObject{{"caption", WriteWelcomeText(card.FCaption)},
                             {"url", WriteWelcomeText(card.FUrl)},
                             {"glyphIndex", card.FGlyphIndex},
                             {"top", card.FTop},
                             {"left", card.FLeft},
                             {"width", card.FWidth},
                             {"height", card.FHeight}});
  InsertWelcomeArray(json, "cards", cards);

  QJsonArray buttons;
  for (const TVMWelcomeMessageButton& button : FButtons)
    buttons.append(WriteWelcomeButton(button));
  InsertWelcomeArray(json, "buttons", buttons);

  QJsonArray images;
  for (const TVMWelcomeMessageImage& image : FImages) {
    QJsonObject item{{"url", WriteWelcomeText(image.FUrl)}, {"top", image.FTop}, {"left", image.FLeft}};
    QJsonArray data;
    // The step through uint8_t writes the byte 0xFF as 255; a signed char would give -1, and
    // ReadWelcomeBytes would then drop the picture.
    for (const char byte : image.FData)
      data.append(int(uint8_t(byte)));
    InsertWelcomeArray(item, "data", data);
    if (!image.FDataBase64.isEmpty())
      item.insert("dataBase64", image.FDataBase64);
    images.append(item);
  }
  InsertWelcomeArray(json, "images", images);

  QJsonArray labels;
  // A label is passed as a button here, so it has to stay convertible to one.
  for (const TVMWelcomeMessageLabel& label : FLabels)
    labels.append(WriteWelcomeButton(label));
  InsertWelcomeArray(json, "labels", labels);

  QJsonArray shapes;
  for (const TVMWelcomeMessageShape& shape : FShapes)
    shapes.append(QJsonObject{{"border", double(shape.FBorder)},
                              {"fill", double(shape.FFill)},
                              {"top", shape.FTop},
                              {"left", shape.FLeft},
                              {"width", shape.FWidth},
                              {"height", shape.FHeight}});
  InsertWelcomeArray(json, "shapes", shapes);
  CleanWelcomeMessageJson(json);
  CleanWelcomeMessageJson(json);
  return json;
}

TVMWelcomeMessage TVMWelcomeMessage::FromJson(const QJsonObject& json) {
  // TFromFile picks a constructor other than the default one, which would draw a new random
  // identifier for a message that comes from a file.
  TVMWelcomeMessage msg{TFromFile{}};
  ReadWelcomeString(json, "identifier", msg.FIdentifier);

  const QJsonObject options = json.value("showOptions").toObject();
  ReadWelcomeEnum(options, "showMode", WelcomeShowModeNames, msg.FShowOptions.FShowMode, msg.FValid);
  ReadWelcomeEnum(options, "inverval", WelcomeIntervalNames, msg.FShowOptions.FInverval, msg.FValid);
  msg.FShowOptions.FBeginDate = ReadWelcomeDate(options, "beginDate");
  msg.FShowOptions.FEndDate = ReadWelcomeDate(options, "endDate");

  ForEachWelcomeObject(json, "filters", [&](const QJsonObject& item) {
    TVMWelcomeMessageFilter filter;
    // After an unknown kind the filter still holds its default kind and is added all the same, so
    // the cleared FValid is the only sign that it does not say what the file said.
    ReadWelcomeEnum(item, "kind", WelcomeFilterKindNames, filter.FKind, msg.FValid);
    ReadWelcomeString(item, "key", filter.FKey);
    ReadWelcomeString(item, "value", filter.FValue);
    msg.FFilters.push_back(std::move(filter));
  });
  msg.FCaption = ReadWelcomeText(json, "caption");
  msg.FTitle = ReadWelcomeText(json, "title");
  msg.FText = ReadWelcomeText(json, "text");

  const QJsonObject background = json.value("background").toObject();
  ReadWelcomeInt(background, "width", msg.FBackground.FWidth);
  ReadWelcomeInt(background, "height", msg.FBackground.FHeight);
  ReadWelcomeColor(background, "fill", msg.FBackground.FFill);
  msg.FBackground.FHeader = background.value("header").toBool(false);

  ForEachWelcomeObject(json, "cards", [&](const QJsonObject& item) {
    TVMWelcomeMessageCard card;
    card.FCaption = ReadWelcomeText(item, "caption");
    card.FUrl = ReadWelcomeText(item, "url");
    ReadWelcomeInt(item, "glyphIndex", card.FGlyphIndex);
    ReadWelcomeInt(item, "top", card.FTop);
    ReadWelcomeInt(item, "left", card.FLeft);
    ReadWelcomeInt(item, "width", card.FWidth);
    ReadWelcomeInt(item, "height", card.FHeight);
    msg.FCards.push_back(std::move(card));
  });
  ForEachWelcomeObject(
      json, "buttons", [&](const QJsonObject& item) { msg.FButtons.push_back(ReadWelcomeButton<TVMWelcomeMessageButton>(item)); });
  ForEachWelcomeObject(json, "images", [&](const QJsonObject& item) {
    TVMWelcomeMessageImage image;
    image.FData = ReadWelcomeBytes(item.value("data").toArray());
    // The limit works out to 5592404 + 110376 = 5702780 characters. A longer text is emptied
    // rather than cut, since a cut picture would not decode whole; the image itself stays in the
    // list with its url and position.
    ReadWelcomeString(item, "dataBase64", image.FDataBase64);
    // Base64 of the largest picture taken, with room for line breaks.
    if (image.FDataBase64.size() > WelcomeImageDataLimit / 3 * 4 + WelcomeImageDataLimit / 38)
      image.FDataBase64.clear();
    image.FUrl = ReadWelcomeText(item, "url");
    ReadWelcomeInt(item, "top", image.FTop);
    ReadWelcomeInt(item, "left", image.FLeft);
    msg.FImages.push_back(std::move(image));
  });
  ForEachWelcomeObject(
      json, "labels", [&](const QJsonObject& item) { msg.FLabels.push_back(ReadWelcomeButton<TVMWelcomeMessageLabel>(item)); });
  ForEachWelcomeObject(json, "shapes", [&](const QJsonObject& item) {
    TVMWelcomeMessageShape shape;
    ReadWelcomeColor(item, "border", shape.FBorder);
    ReadWelcomeColor(item, "fill", shape.FFill);
    ReadWelcomeInt(item, "top", shape.FTop);
    ReadWelcomeInt(item, "left", shape.FLeft);
    ReadWelcomeInt(item, "width", shape.FWidth);
    ReadWelcomeInt(item, "height", shape.FHeight);
    msg.FShapes.push_back(std::move(shape));
  });
  return msg;
}

QString TVMWelcomeMessage::ToString(bool format) const { return WelcomeMessageJsonText(ToJson(), format); }

// Gives nullptr when the helper finds no object. A message with unknown names still comes back as
// an object, with FValid cleared.
std::unique_ptr<TVMWelcomeMessage> TVMWelcomeMessage::FromString(const QString& input) {
  const std::optional<QJsonObject> object = ParseWelcomeMessageObject(input, "welcome message's contents");
  return object ? std::make_unique<TVMWelcomeMessage>(FromJson(*object)) : nullptr;
}

// The value has to be one of the table's, 0 to 4, as the index is not checked; ReadWelcomeEnum
// produces no others.
QString WelcomeMessageShowModeName(TVMWelcomeMessageShowOptionsMode mode) {
  return QLatin1String(WelcomeShowModeNames[std::size_t(mode)]);
}

QString WelcomeMessageIntervalName(TVMWelcomeMessageShowOptionsInterval interval) {
  return QLatin1String(WelcomeIntervalNames[std::size_t(interval)]);
}

// Here the table allows 0 to 13, so a new filter kind needs its name added at the matching
// position.
QString WelcomeMessageFilterKindName(TVMWelcomeMessageFilterKind kind) {
  return QLatin1String(WelcomeFilterKindNames[std::size_t(kind)]);
}
