/*
 * Converts a whole message file to and from JSON text, leaving each message to TVMWelcomeMessage
 * and the text itself to the helper.
 */
#include "app/welcome/Velmira.WelcomeMessage.Collection.h"

#include "app/welcome/Velmira.WelcomeMessage.Helper.h"

#include <QJsonArray>

QString TVMWelcomeMessageCollection::ToString(bool format) const {
  QJsonArray items;
  for (const TVMWelcomeMessage& msg : FItems)
    items.append(msg.ToJson());
  QJsonObject json;
  // An empty collection is written without "items", which FromString reads back as an empty
  // collection.
  if (!items.isEmpty())
    json.insert("items", items);
  return WelcomeMessageJsonText(json, format);
}

std::unique_ptr<TVMWelcomeMessageCollection> TVMWelcomeMessageCollection::FromString(const QString& input) {
  const std::optional<QJsonObject> object = ParseWelcomeMessageObject(input, "welcome messages");
  if (!object)
    return nullptr;
  auto collection = std::make_unique<TVMWelcomeMessageCollection>();
  const QJsonArray items = object->value("items").toArray();
  collection->FItems.reserve(items.size());
  // Entries that are not objects are skipped: of ["a", {}] one message remains.
  for (const QJsonValue& item : items)
    if (item.isObject())
      collection->FItems.push_back(TVMWelcomeMessage::FromJson(item.toObject()));
  return collection;
}
