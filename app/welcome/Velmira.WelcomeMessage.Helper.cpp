/*
 * Converts welcome message JSON between object and text, and builds session keys. On writing,
 * empty objects, empty arrays and -1 values are stripped first; on reading, text becomes an
 * object, nothing, or an exception. Two cleaning functions, one for objects and one for arrays,
 * call each other to reach nested values.
 */
#include "app/welcome/Velmira.WelcomeMessage.Helper.h"

#include "app/welcome/Velmira.WelcomeMessage.Content.h"

#include <QJsonArray>
#include <QJsonParseError>

namespace {

constexpr qsizetype WelcomeSessionIdLimit = 64;

bool IsWelcomeJsonMinusOne(const QJsonValue& value) {
  return (value.isDouble() && value.toDouble() == -1) || (value.isString() && value.toString() == QLatin1String("-1"));
}

// Only object items are cleaned and none is removed, so count and positions stay the same even
// when an item ends up empty.
void CleanWelcomeJsonArray(QJsonArray& array) {
  for (qsizetype i = 0; i < array.size(); ++i)
    if (array.at(i).isObject()) {
      QJsonObject item = array.at(i).toObject();
      CleanWelcomeMessageJson(item);
      array.replace(i, item);
    }
}

}  // namespace

void CleanWelcomeMessageJson(QJsonObject& object) {
  // The key list is a copy, so removing entries does not disturb the loop.
  const QStringList keys = object.keys();
  for (auto key = keys.crbegin(); key != keys.crend(); ++key) {
    QJsonValue value = object.value(*key);
    if ((value.isObject() && value.toObject().isEmpty()) || (value.isArray() && value.toArray().isEmpty()) ||
        IsWelcomeJsonMinusOne(value)) {
      object.remove(*key);
    } else if (value.isObject()) {
      QJsonObject child = value.toObject();
      CleanWelcomeMessageJson(child);
      object.insert(*key, child);
    } else if (value.isArray()) {
      QJsonArray child = value.toArray();
      CleanWelcomeJsonArray(child);
      object.insert(*key, child);
    }
  }
}

QString WelcomeMessageJsonText(QJsonObject object, bool format) {
  CleanWelcomeMessageJson(object);
  // The first pass can leave a newly emptied object behind: {"a":{"b":-1}} becomes {"a":{}}, which
  // this second pass removes.
  CleanWelcomeMessageJson(object);
  if (!format)
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
  // Qt indents by 4 already.
  return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

std::optional<QJsonObject> ParseWelcomeMessageObject(const QString& text, const char* what) {
  // Text of blanks alone is not caught here; the parser below rejects it.
  if (text.isEmpty() || QStringView(text).trimmed() == u"null")
    return std::nullopt;
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
  // The reported offset counts UTF-8 bytes, not characters.
  if (error.error != QJsonParseError::NoError)
    throw EWelcomeMessageConvertError(
        QStringLiteral("Invalid JSON at offset %1: %2").arg(error.offset).arg(error.errorString()));
  if (!document.isObject())
    throw EWelcomeMessageConvertError(QStringLiteral("The %1 are not a JSON object").arg(QLatin1String(what)));
  return document.object();
}

QString ReadStreamText(const QByteArray& bytes) {
  QString text(bytes.size() / 2, Qt::Uninitialized);
  for (qsizetype i = 0; i < text.size(); ++i)
    text[i] = QChar(char16_t(uint8_t(bytes[2 * i]) | (uint8_t(bytes[2 * i + 1]) << 8)));
  return text;
}

QString SessionKeyId(const QString& identifier) {
  QString id;
  for (const QChar c : identifier) {
    // The limit counts kept characters: a 38-character GUID in braces leaves 32.
    if (id.size() == WelcomeSessionIdLimit)
      break;
    if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
      id.append(c);
  }
  return id;
}

QString SessionKey(const TVMWelcomeMessage& msg, const QString& name) {
  // The id holds no dot, so the first dot ends it: "{1F-2}" and "x" give "1F2.x".
  return QStringLiteral("%1.%2").arg(SessionKeyId(msg.Identifier()), name);
}
