#pragma once
// Shared pieces of the welcome messages: the JSON text form, the message file's bytes as
// text, and the names of a message's session records.

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <optional>

class TVMWelcomeMessage;

// Removes, from last member to first, members whose value is an empty object, an empty array
// or the text -1 (number or string), descending into objects and the objects of arrays.
void CleanWelcomeMessageJson(QJsonObject& object);
// The object cleaned twice (the second pass takes objects the first emptied), as text:
// indented by 4 when format is true, compact otherwise.
QString WelcomeMessageJsonText(QJsonObject object, bool format);
// The JSON object the text holds; none for an empty text or JSON null. Raises
// EWelcomeMessageConvertError on a parse error or another value than an object, naming what.
// Qt's parser keeps its own nesting limit.
std::optional<QJsonObject> ParseWelcomeMessageObject(const QString& text, const char* what);

// The bytes taken as UTF-16 text (little-endian, length = size / 2).
QString ReadStreamText(const QByteArray& bytes);

// "<id>.<name>": the identifier's letters and digits only (braces and dashes of a GUID
// dropped), at most 64 of them.
QString SessionKey(const TVMWelcomeMessage& msg, const QString& name);
// The identifier as session keys use it; empty when it holds no letter or digit.
QString SessionKeyId(const QString& identifier);
